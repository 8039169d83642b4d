#!/usr/bin/env bash
# Processor use of the game in its window, from /proc (time on a processor, every thread), while no input comes:
#   splash       the splash screen once its window is up, over up to half a second before the menu comes
#   menu         the main menu, once it has settled, over SECONDS
#   board        a level's board at rest, entered through the menu's "Play" button, over SECONDS
# then a loop that presents as fast as it can, for scale. Also the game's resident memory at the end of the board's
# stretch. Prints one "name value" line per figure.
# Usage: bench/sdl/idle_cpu.sh [SECONDS]  (default 20; under 30, as the level's timer runs out after about 40 s)
set -euo pipefail
if [[ -z "${DISPLAY:-}" ]]; then exec xvfb-run -a -s "-screen 0 1080x1920x24" "$0" "$@"; fi
source "$(dirname "$0")/common.sh"
seconds="${1:-20}"
splash_seconds=1   # the splash screen's delay
splash_measure=0.5 # at most, of it, once the window is up and drawn
splash_until=0.95  # seconds after launch: the menu's first paint comes after it
settle_seconds=2 # for the menu's first frames, and for the board to deal its tiles after "Get ready!"
for tool in xdotool sqlite3; do
    command -v "$tool" >/dev/null || { echo "idle_cpu.sh needs $tool: apt-get install -y $tool" >&2; exit 1; }
done

game_pid=""
trap 'if [[ -n "$game_pid" ]]; then kill "$game_pid" 2>/dev/null || true; fi; rm -rf "$XDG_DATA_HOME"' EXIT
launch() {
    "$GAME" --seed 3 2>/dev/null &
    game_pid=$!
}
stop() {
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
}
# Nanoseconds the game's threads have spent on a processor (schedstat: finer than clock ticks).
cpu_ns() { cat /proc/"$game_pid"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }'; }
# Prints "NAME PERCENT" for the processor time the game spends over the next SECONDS.
measure() {
    local before after
    before="$(cpu_ns)"
    sleep "$2"
    after="$(cpu_ns)"
    awk -v name="$1" -v ns="$((after - before))" -v s="$2" \
        'BEGIN { printf "%s_cpu_percent %.2f\n", name, 100 * ns / 1e9 / s }'
}

# The splash once its window shows (start-up is the start-up benchmark's), then the main menu.
# The splash shows from the game's start, a few tens of milliseconds after launch, for a second. What is
# measured ends before the menu's first paint (the menu's, not the splash's): up to half a second from
# once the window is up and drawn, ending by splash_until seconds after launch.
launched_ns="$(date +%s%N)"
launch
xdotool search --sync --onlyvisible --pid "$game_pid" >/dev/null
sleep 0.05
stretch="$(awk -v now="$(date +%s%N)" -v then="$launched_ns" -v most="$splash_measure" -v until="$splash_until" \
    'BEGIN { left = until - (now - then) / 1e9; printf "%.3f", (left < most ? left : most) }')"
if awk -v s="$stretch" 'BEGIN { exit !(s < 0.2) }'; then
    echo "idle_cpu.sh: the window showed late; the splash figure is over 0.2 s and may take in the menu" >&2
    stretch=0.2
fi
measure splash "$stretch"
sleep "$settle_seconds"
measure menu "$seconds"
stop

# Two levels passed, so "Play" opens the third: a level without a tutorial, whose board is dealt at once.
sqlite3 "$XDG_DATA_HOME/wordwyrm/progress.sqlite3" \
    "INSERT OR REPLACE INTO store(key, text_value) VALUES('HighScores', '100,100')"
launch
window="$(xdotool search --sync --pid "$game_pid")"
window="${window%%$'\n'*}"
sleep $((splash_seconds + settle_seconds))
xdotool mousemove --window "$window" 270 430 click 1
sleep $((2 * settle_seconds))
if ! grep -q '"event":"LevelStart"' "$XDG_DATA_HOME/wordwyrm/analytics.jsonl"; then
    echo "idle_cpu.sh: the level did not start after the click on \"Play\"" >&2
    exit 1
fi
measure board "$seconds"
awk '/^VmRSS:/ { print "board_rss_kib", $2 }' "/proc/$game_pid/status"
stop

# Busy: the whole run of the uncapped loop, from /usr/bin/time.
report="$(mktemp)"
/usr/bin/time -v -o "$report" "$uncapped_loop" "$seconds" >/dev/null 2>&1
awk -F': ' '/Percent of CPU/ { sub("%", "", $2); print "uncapped_cpu_percent", $2 }' "$report"
rm -f "$report"
