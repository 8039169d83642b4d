#!/usr/bin/env bash
# CPU use of the game sitting idle, next to a loop that presents as fast as it
# can. Usage: bench/sdl/idle_cpu.sh [SECONDS]  (default 10)
set -euo pipefail
if [[ -z "${DISPLAY:-}" ]]; then exec xvfb-run -a -s "-screen 0 1080x1920x24" "$0" "$@"; fi
source "$(dirname "$0")/common.sh"
seconds="${1:-10}"
ticks_per_second="$(getconf CLK_TCK)"

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Idle: the game's own time after start-up has settled, from /proc.
"$GAME" 2>/dev/null &
game=$!
sleep 2
before="$(cpu_ticks "$game")"
sleep "$seconds"
after="$(cpu_ticks "$game")"
kill "$game"
wait "$game" 2>/dev/null || true
awk -v t="$((after - before))" -v hz="$ticks_per_second" -v s="$seconds" -v name="$(basename "$GAME")" \
    'BEGIN { printf "%s idle:      %5.1f %% of one core\n", name, 100 * t / hz / s }'

# Busy: the whole run of the uncapped loop, from /usr/bin/time.
report="$(mktemp)"
/usr/bin/time -v -o "$report" "$uncapped_loop" "$seconds" >/dev/null 2>&1
awk -F': ' '/Percent of CPU/ { sub("%", "", $2); printf "uncapped loop:    %5.1f %% of one core\n", $2 }' "$report"
rm -f "$report"
