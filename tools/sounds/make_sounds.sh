#!/usr/bin/env bash
# Builds every sound clip of the game from nothing: tones are synthesised with sox, the wyrm's
# voice is espeak-ng run through sox. Writes RIFF WAV, 16-bit PCM, mono into assets/sounds
# (or the folder given as the first argument). Reruns give the same files.
set -euo pipefail

readonly SFX_RATE=44100
readonly LOW_RATE=22050
readonly PEAK_DB=-3

out_dir=${1:-"$(cd "$(dirname "$0")/../.." && pwd)/assets/sounds"}
work=""

die() {
    echo "make_sounds: $*" >&2
    exit 1
}

require_tools() {
    local tool
    for tool in sox espeak-ng awk; do
        command -v "$tool" >/dev/null || die "'$tool' not found; install it with: apt-get install -y sox espeak-ng"
    done
}

# sox in repeatable mode (fixed seed for dither and noise), quiet; intermediates are float so
# nothing is rounded or clipped before the final normalisation.
sx() { sox -R -V1 "$@"; }
readonly FLOAT=(-e floating-point -b 32 -c 1)

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# Frequency in Hz of a note such as A4, C#5 or Bb3 (equal temperament, A4 = 440 Hz).
hz() {
    awk -v n="$1" 'BEGIN {
        split("C D E F G A B", names, " "); split("0 2 4 5 7 9 11", steps, " ")
        for (i = 1; i <= 7; i++) step[names[i]] = steps[i]
        s = step[substr(n, 1, 1)]; rest = substr(n, 2)
        if (substr(rest, 1, 1) == "#") { s++; rest = substr(rest, 2) }
        else if (substr(rest, 1, 1) == "b") { s--; rest = substr(rest, 2) }
        printf "%.4f", 440 * 2 ^ ((s - 9 + 12 * (rest - 4)) / 12)
    }'
}

# struck OUT RATE LENGTH DECAY_DB ATTACK GAIN_DB WAVE FREQ [EFFECT...]
# A struck sound of LENGTH seconds: WAVE at FREQ (a sweep such as 300/200 is allowed) rises over
# ATTACK, then falls from GAIN_DB by DECAY_DB (linear in dB) and fades out over its last few
# milliseconds. The envelope's period is a little longer than the sound so it never wraps back
# to full level at the end.
struck() {
    local out=$1 rate=$2 len=$3 decay=$4 attack=$5 gain=$6 wave=$7 freq=$8
    shift 8
    sx -n -r "$rate" "${FLOAT[@]}" "$out" synth "$len" "$wave" "$freq" \
        synth "$len" exp amod "$(calc "1 / ($len * 1.01)")" 0 0 0 "$(calc "$decay / 2")" \
        fade h "$attack" -0 0.004 gain "$gain" "$@"
}

# note OUT RATE FREQ LENGTH DECAY_DB [RATIO:GAIN_DB]...
# A struck note: a fundamental plus overtones at RATIO times its frequency; higher overtones
# die away faster, as on a real bell or glass. Overtones that the rate cannot hold are left out
# rather than folded back as noise. NOTE_ATTACK (seconds) softens the strike.
note() {
    local out=$1 rate=$2 freq=$3 len=$4 decay=$5
    shift 5
    local inputs=() entry ratio gain overtone i=0
    for entry in "1:0" "$@"; do
        ratio=${entry%%:*}
        gain=${entry#*:}
        overtone=$(calc "$freq * $ratio")
        awk "BEGIN { exit !($overtone < 0.45 * $rate) }" || continue
        struck "$out.$i.wav" "$rate" "$len" "$(calc "$decay * sqrt($ratio)")" "${NOTE_ATTACK:-0.003}" \
            "$(calc "$gain - 24")" sine "$overtone"
        inputs+=(-v 1 "$out.$i.wav")
        i=$((i + 1))
    done
    if ((i == 1)); then
        mv "$out.0.wav" "$out"
    else
        sx -m "${inputs[@]}" "${FLOAT[@]}" "$out"
    fi
}

# arrange OUT FILE@SECONDS...  -- mixes clips, each starting at its offset.
arrange() {
    local out=$1
    shift
    local inputs=() entry file start i=0
    for entry in "$@"; do
        file=${entry%@*}
        start=${entry##*@}
        sx "$file" "${FLOAT[@]}" "$out.at$i.wav" pad "$start" 0
        inputs+=(-v 1 "$out.at$i.wav")
        i=$((i + 1))
    done
    if ((i == 1)); then
        mv "$out.at0.wav" "$out"
    else
        sx -m "${inputs[@]}" "${FLOAT[@]}" "$out"
    fi
}

# finish IN NAME RATE PEAK_DB [EFFECT...]
# Applies the effects, trims what lies 55 dB below the peak at both ends, adds short fades so no
# clip starts or ends with a click, normalises the peak and writes the 16-bit clip.
finish() {
    local in=$1 name=$2 rate=$3 peak=$4
    shift 4
    sx "$in" "${FLOAT[@]}" "$work/$name.shaped.wav" "$@" gain -n \
        silence 1 0.0005 -55d reverse silence 1 0.0005 -55d reverse
    sx "$work/$name.shaped.wav" -r "$rate" -b 16 -c 1 -e signed-integer "$out_dir/$name.wav" \
        fade h 0.002 -0 0.02 gain -n "$peak"
}

# ---- tonal effects --------------------------------------------------------------------------

# Bright chime for an accepted word: three quick rising notes, the last one left to ring.
make_success() {
    local n=0 pitch start
    local parts=()
    for pitch in C6@0 E6@0.07 G6@0.14; do
        start=${pitch#*@}
        note "$work/success$n.wav" $SFX_RATE "$(hz "${pitch%@*}")" "$(calc "0.42 - $start")" 34 \
            2:-9 3:-17 4.2:-26
        parts+=("$work/success$n.wav@$start")
        n=$((n + 1))
    done
    arrange "$work/success.wav" "${parts[@]}"
    finish "$work/success.wav" SFX_Success $SFX_RATE $PEAK_DB
}

# Soft low "bonk-bonk" for a word that was not accepted: two short, falling, muffled tones.
bonk() {
    local out=$1 from=$2 to=$3 len=0.13
    struck "$out.body.wav" $SFX_RATE $len 24 0.004 -20 sine "$from/$to"
    struck "$out.buzz.wav" $SFX_RATE $len 32 0.006 -34 square "$from/$to" lowpass 700
    sx -m -v 1 "$out.body.wav" -v 1 "$out.buzz.wav" "${FLOAT[@]}" "$out"
}

make_failed() {
    bonk "$work/bonk0.wav" 235 170
    bonk "$work/bonk1.wav" 200 140
    arrange "$work/failed.wav" "$work/bonk0.wav@0" "$work/bonk1.wav@0.15"
    finish "$work/failed.wav" SFX_Failed $SFX_RATE $PEAK_DB highpass 60
}

# Mellow notes: a warm fundamental with quiet low overtones, so the phrase stays gentle.
mellow_phrase() {
    local out=$1 len=$2
    shift 2
    local entry pitch start n=0 parts=()
    for entry in "$@"; do
        pitch=${entry%@*}
        start=${entry#*@}
        note "$out.n$n.wav" $SFX_RATE "$(hz "$pitch")" "$(calc "$len - $start")" 30 2:-12 3:-22
        parts+=("$out.n$n.wav@$start")
        n=$((n + 1))
    done
    arrange "$out" "${parts[@]}"
}

# Gentle "oh well" for a level that ended without a new high score.
make_game_over() {
    mellow_phrase "$work/gameover.wav" 1.25 G5@0 E5@0.2 D5@0.4 C5@0.62 G4@0.62
    finish "$work/gameover.wav" SFX_GameOver $SFX_RATE $PEAK_DB reverb 30 60 40 0 0 -6
}

# Brass-like chord voice: a swelling note rich in harmonics that fall away gently.
brass() {
    local out=$1 freq=$2 len=$3
    NOTE_ATTACK=0.05 note "$out.raw.wav" $SFX_RATE "$freq" "$len" 18 2:-3 3:-6 4:-10 5:-14 6:-18 7:-23 8:-28
    sx "$out.raw.wav" "${FLOAT[@]}" "$out" gain -9
}

# Fanfare for a new high score: a rising arpeggio into a ringing, brassy major chord.
make_highscore() {
    local parts=() entry pitch start n=0
    for entry in C5@0 E5@0.09 G5@0.18 C6@0.27 E6@0.36; do
        pitch=${entry%@*}
        start=${entry#*@}
        note "$work/hs$n.wav" $SFX_RATE "$(hz "$pitch")" 0.5 30 2:-9 3:-16
        parts+=("$work/hs$n.wav@$start")
        n=$((n + 1))
    done
    for pitch in C5 E5 G5 C6; do
        note "$work/hs$n.wav" $SFX_RATE "$(hz "$pitch")" 1.0 26 2:-8 3:-15
        parts+=("$work/hs$n.wav@0.5")
        n=$((n + 1))
        brass "$work/hs$n.wav" "$(hz "$pitch")" 1.0
        parts+=("$work/hs$n.wav@0.5")
        n=$((n + 1))
    done
    arrange "$work/highscore.wav" "${parts[@]}"
    finish "$work/highscore.wav" SFX_Highscore $SFX_RATE $PEAK_DB pad 0 0.1 reverb 25 50 50 0 0 -7
}

# Crisp, soft UI click: a tiny falling pop with a breath of filtered noise on its edge.
make_button_click() {
    struck "$work/pop.wav" $SFX_RATE 0.085 40 0.001 -18 sine 1500/500
    struck "$work/tick.wav" $SFX_RATE 0.008 30 0 -30 whitenoise 0 bandpass 4000 1.5q
    arrange "$work/click.wav" "$work/pop.wav@0" "$work/tick.wav@0"
    finish "$work/click.wav" SFX_ButtonClick $SFX_RATE -9
}

# Sparkly glassy shimmer for collected gems: a shower of high glass-bar tones
# (the inharmonic overtones of a free bar) with a slight flutter.
make_gem_submit() {
    local parts=() entry pitch start n=0
    for entry in E6@0 B6@0.045 G#6@0.09 E7@0.13 B6@0.17 F#7@0.21 G#7@0.25 E7@0.29 B7@0.33; do
        pitch=${entry%@*}
        start=${entry#*@}
        note "$work/gem$n.wav" $SFX_RATE "$(hz "$pitch")" "$(calc "0.66 - $start")" 30 2.756:-12 5.404:-22
        parts+=("$work/gem$n.wav@$start")
        n=$((n + 1))
    done
    arrange "$work/gem.wav" "${parts[@]}"
    finish "$work/gem.wav" SFX_GemSubmit $SFX_RATE $PEAK_DB tremolo 14 30 reverb 20 40 30 0 0 -8
}

# ---- praise for long words -----------------------------------------------------------------

# A long word's chime, one for each step of praise (five, six, seven, eight letters and more). It
# plays over the word's own chime, so it starts high and quick: a run of bright bell notes in C
# major, longer and higher at each step, the last one with a swelling chord and room.
readonly PRAISE_RUNS=(
    "G6@0 C7@0.06"
    "E6@0 G6@0.06 C7@0.12"
    "C6@0 E6@0.055 G6@0.11 C7@0.165 E7@0.22"
    "C6@0 E6@0.05 G6@0.1 C7@0.15 E7@0.2 G7@0.25 C8@0.3"
)

make_praise() {
    local step parts entry pitch start n len
    for step in 0 1 2 3; do
        parts=()
        n=0
        len=$(calc "0.45 + 0.15 * $step")
        for entry in ${PRAISE_RUNS[$step]}; do
            pitch=${entry%@*}
            start=${entry#*@}
            note "$work/praise$step.$n.wav" $SFX_RATE "$(hz "$pitch")" "$(calc "$len - $start")" 30 \
                2:-10 3:-18 5.404:-28
            parts+=("$work/praise$step.$n.wav@$start")
            n=$((n + 1))
        done
        if ((step == 3)); then
            for pitch in C5 G5 E6; do
                brass "$work/praise$step.$n.wav" "$(hz "$pitch")" 0.6
                parts+=("$work/praise$step.$n.wav@0.3")
                n=$((n + 1))
            done
        fi
        arrange "$work/praise$step.wav" "${parts[@]}"
        finish "$work/praise$step.wav" "SFX_Praise_$step" $SFX_RATE $PEAK_DB \
            pad 0 0.1 reverb $((10 + 10 * step)) 40 40 0 0 -8
    done
}

# ---- the timer -------------------------------------------------------------------------------

# A soft wooden tick for each of the round's last seconds: a short, falling knock with a faint
# click of filtered noise on top, quiet since it repeats under play.
make_timer_tick() {
    struck "$work/knock.wav" $SFX_RATE 0.07 45 0.001 -16 sine 1300/900
    struck "$work/knock.click.wav" $SFX_RATE 0.006 30 0 -34 whitenoise 0 bandpass 3000 2q
    arrange "$work/timertick.wav" "$work/knock.wav@0" "$work/knock.click.wav@0"
    finish "$work/timertick.wav" SFX_TimerTick $SFX_RATE -12 lowpass 5000
}

# ---- the wyrm's voice -----------------------------------------------------------------------

# A bright, lively espeak-ng voice, spoken a little slow and then sped up by about a quarter:
# pitch and formants both rise, which reads as a small creature rather than a person. A slow,
# interpolated flanger stands in for chorus (sox's chorus steps its delay and clicks), and a
# gentle compressor and a short room make it less mechanical.
readonly VOICE=en+Annie
readonly VOICE_PITCH=55
readonly VOICE_WPM=120
readonly VOICE_SPEEDUP=1.28

voice() {
    local name=$1 text=$2
    espeak-ng -v "$VOICE" -p "$VOICE_PITCH" -s "$VOICE_WPM" -m -w "$work/$name.raw.wav" "$text"
    finish "$work/$name.raw.wav" "$name" $LOW_RATE $PEAK_DB \
        highpass 150 speed "$VOICE_SPEEDUP" rate $LOW_RATE lowpass 8000 \
        compand 0.01,0.2 6:-60,-60,-30,-20,0,-10 0 -90 0.01 \
        flanger 8 2.5 0 35 0.35 sine 25 quad \
        pad 0 0.15 reverb 18 50 25 0 0 -10 \
        equalizer 3000 1.2q 2
}

make_voices() {
    voice SFX_ZibboTimesUp "Time's <prosody pitch='+15%'>up!</prosody>"
    voice SFX_ZibboAhBoo "<prosody pitch='+10%'>Ah</prosody> <prosody pitch='-10%' rate='70%'>boo!</prosody>"
    voice SFX_ZibboOhMy "<prosody pitch='+25%' rate='85%'>Oh my!</prosody>"
    voice SFX_ZibboCongratulationMessages_0 "Well done!"
    voice SFX_ZibboCongratulationMessages_1 "<prosody pitch='+10%'>Brilliant!</prosody>"
    voice SFX_ZibboCongratulationMessages_2 "<prosody pitch='+15%'>Amazing!</prosody>"
    voice SFX_ZibboCongratulationMessages_3 "<prosody pitch='+10%'>Fantastic!</prosody>"
    voice SFX_ZibboCongratulationMessages_4 "<prosody pitch='+15%'>Superb!</prosody>"
}

# ---- music ----------------------------------------------------------------------------------

# A quiet 12-second loop at 80 beats a minute: four bars of C, Am, F and G, each a soft pad chord,
# a low root and a music-box figure in eighths.
readonly BAR=3
readonly EIGHTH=0.375
readonly MUSIC_LENGTH=12
readonly MUSIC_PEAK_DB=-10
readonly CHORDS=("C4 E4 G4" "A3 C4 E4" "F3 A3 C4" "G3 B3 D4")
readonly ROOTS=(C3 A2 F2 G2)
readonly FIGURES=(
    "C5 G5 E5 G5 C6 G5 E5 G5"
    "A4 E5 C5 E5 A5 E5 C5 E5"
    "F4 C5 A4 C5 F5 C5 A4 C5"
    "G4 D5 B4 D5 G5 F5 D5 B4"
)

# music_bar PREFIX BAR_INDEX  -- prints the FILE@START list of one bar's notes.
music_bar() {
    local prefix=$1 bar=$2 start pitch n=0
    start=$(calc "$bar * $BAR")
    for pitch in ${CHORDS[$bar]}; do
        NOTE_ATTACK=0.5 note "$prefix.pad$n.wav" $LOW_RATE "$(hz "$pitch")" 3.6 14 2:-16 3:-26
        echo "$prefix.pad$n.wav@$start"
        n=$((n + 1))
    done
    NOTE_ATTACK=0.02 note "$prefix.bass.wav" $LOW_RATE "$(hz "${ROOTS[$bar]}")" 3.2 20 2:-8 3:-20
    echo "$prefix.bass.wav@$start"
    n=0
    for pitch in ${FIGURES[$bar]}; do
        note "$prefix.box$n.wav" $LOW_RATE "$(hz "$pitch")" 1.2 36 2:-10 3:-22 4:-30
        sx "$prefix.box$n.wav" "${FLOAT[@]}" "$prefix.boxq$n.wav" gain -5
        echo "$prefix.boxq$n.wav@$(calc "$start + $n * $EIGHTH")"
        n=$((n + 1))
    done
}

# Notes ringing past the end of the loop are folded back onto its start, and the reverb is run
# over two passes with only the second kept, so the last sample leads straight into the first.
make_music() {
    local parts=() bar
    for bar in 0 1 2 3; do
        mapfile -t -O "${#parts[@]}" parts < <(music_bar "$work/music$bar" "$bar")
    done
    arrange "$work/music.wav" "${parts[@]}"
    sx "$work/music.wav" "${FLOAT[@]}" "$work/music.body.wav" trim 0 $MUSIC_LENGTH
    sx "$work/music.wav" "${FLOAT[@]}" "$work/music.tail.wav" trim $MUSIC_LENGTH
    sx -m -v 1 "$work/music.body.wav" -v 1 "$work/music.tail.wav" "${FLOAT[@]}" "$work/music.loop.wav"
    sx "$work/music.loop.wav" "${FLOAT[@]}" "$work/music.wet.wav" repeat 1 highpass 40 reverb 40 60 70 0 20 -4 \
        trim $MUSIC_LENGTH $MUSIC_LENGTH
    sx "$work/music.wet.wav" -r $LOW_RATE -b 16 -c 1 -e signed-integer "$out_dir/Music.wav" \
        gain -n $MUSIC_PEAK_DB
}

# Prints each clip's rate, length and levels, and the size of the whole folder.
report() {
    local file
    printf '%-36s %6s %8s %8s %8s\n' clip rate seconds "peak dB" "RMS dB"
    for file in "$out_dir"/*.wav; do
        sox "$file" -n stats 2>&1 | awk -v name="$(basename "$file" .wav)" -v rate="$(soxi -r "$file")" \
            '/^Pk lev dB/ { peak = $4 } /^RMS lev dB/ { rms = $4 } /^Length s/ { len = $3 }
             END { printf "%-36s %6d %8.3f %8.1f %8.1f\n", name, rate, len, peak, rms }'
    done
    echo "total size: $(du -ch "$out_dir"/*.wav | tail -n 1 | cut -f 1)"
}

main() {
    require_tools
    mkdir -p "$out_dir"
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    make_success
    make_failed
    make_game_over
    make_highscore
    make_button_click
    make_gem_submit
    make_praise
    make_timer_tick
    make_voices
    make_music
    report
}

main "$@"
