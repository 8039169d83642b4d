#!/usr/bin/env bash
# Processor use of the game in its window while the player acts, from /proc (time on a processor, every thread):
#   levels_drag  the level select's list dragged up and down and let go, so that it also runs on by itself, over SECONDS
#   board_typing a level's board with one key pressed a second (a few letters of a chain, then Escape), over SECONDS
# Prints one "name value" line per figure. WINDOW_SIZE=WIDTHxHEIGHT gives the window that size once it is open (for
# another window shape than the one the game opens with).
# Usage: bench/sdl/interaction_cpu.sh [SECONDS]  (default 20; under 30, as the level's timer runs out after about 40 s)
set -euo pipefail
if [[ -z "${DISPLAY:-}" ]]; then exec xvfb-run -a -s "-screen 0 1080x1920x24" "$0" "$@"; fi
source "$(dirname "$0")/common.sh"
seconds="${1:-20}"
settle_seconds=3 # for the splash and the menu's first frames, and for a screen's first frames after a click
for tool in xdotool sqlite3; do
    command -v "$tool" >/dev/null || { echo "interaction_cpu.sh needs $tool: apt-get install -y $tool" >&2; exit 1; }
done

game_pid="" window=""
trap 'if [[ -n "$game_pid" ]]; then kill "$game_pid" 2>/dev/null || true; fi; rm -rf "$XDG_DATA_HOME"' EXIT
launch() {
    "$GAME" --seed 3 2>/dev/null &
    game_pid=$!
    window="$(xdotool search --sync --onlyvisible --pid "$game_pid")"
    window="${window%%$'\n'*}"
    sleep "$settle_seconds"
}
stop() {
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
}
# Sets WIDTH and HEIGHT to the window's inside.
window_size() { eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"; }
# Clicks at a point of the 1080 x 1920 design canvas, in the window the game opens with (its shape).
click_canvas() {
    window_size
    xdotool mousemove --window "$window" $(($1 * WIDTH / 1080)) $(($2 * HEIGHT / 1920)) click 1
    sleep "$settle_seconds"
}
resize() {
    if [[ -n "${WINDOW_SIZE:-}" ]]; then
        xdotool windowsize --sync "$window" "${WINDOW_SIZE%x*}" "${WINDOW_SIZE#*x}"
        sleep 1
    fi
}
cpu_ns() { cat /proc/"$game_pid"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }'; }
# Runs ACTION (a function taking the seconds left) until SECONDS are up, and prints "NAME PERCENT" for the
# processor time the game spent meanwhile.
measure() {
    local name="$1" action="$2" before after start end
    before="$(cpu_ns)" start="$(date +%s.%N)"
    while awk -v start="$start" -v now="$(date +%s.%N)" -v s="$seconds" 'BEGIN { exit !(now - start < s) }'; do
        "$action"
    done
    after="$(cpu_ns)" end="$(date +%s.%N)"
    awk -v name="$name" -v ns="$((after - before))" -v start="$start" -v end="$end" \
        'BEGIN { printf "%s_cpu_percent %.2f\n", name, 100 * ns / 1e9 / (end - start) }'
}

# A drag of a third of the window's height, about 0.3 s long, then a rest while the list runs on and settles.
drag() {
    local step from
    window_size
    step=$((HEIGHT / 60)) from=$((HEIGHT / 2 + 10 * $1 * HEIGHT / 60))
    xdotool mousemove --window "$window" $((WIDTH / 2)) "$from" mousedown 1
    for i in $(seq 1 20); do
        xdotool mousemove --window "$window" $((WIDTH / 2)) $((from - $1 * i * step))
        sleep 0.016
    done
    xdotool mouseup 1
    sleep 0.7
}
drag_up_and_down() {
    drag 1
    drag -1
}

launch
click_canvas 540 1205 # "Levels"
if ! grep -q '"screen":"LevelSelect"' "$XDG_DATA_HOME/wordwyrm/analytics.jsonl"; then
    echo "interaction_cpu.sh: the level select did not open after the click on \"Levels\"" >&2
    exit 1
fi
resize
measure levels_drag drag_up_and_down
stop

# Two levels passed, so "Play" opens the third: a level without a tutorial, whose board is dealt at once. With
# this seed its board reads EIAN / GSTL / HDYA / ROEW, so S, T, A, N make a chain.
sqlite3 "$XDG_DATA_HOME/wordwyrm/progress.sqlite3" \
    "INSERT OR REPLACE INTO store(key, text_value) VALUES('HighScores', '100,100')"
launch
click_canvas 540 860 # "Play"
if ! grep -q '"event":"LevelStart"' "$XDG_DATA_HOME/wordwyrm/analytics.jsonl"; then
    echo "interaction_cpu.sh: the level did not start after the click on \"Play\"" >&2
    exit 1
fi
resize
xdotool windowfocus --sync "$window"
keys=(s t a n Escape) typed=0
type_one() {
    xdotool key "${keys[typed % ${#keys[@]}]}"
    typed=$((typed + 1))
    sleep 1
}
measure board_typing type_one
stop
