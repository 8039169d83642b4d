#!/usr/bin/env bash
# Start-up of the game to its first drawn frame (--max-frames 1) against an empty SDL window that presents one
# frame: the median wall time and the median peak resident memory (max RSS, from /usr/bin/time) of interleaved runs,
# and the game's ratios to the window. Prints one "name value" line per figure.
# Usage: bench/sdl/startup.sh [RUNS]  (default 20)
set -euo pipefail
if [[ -z "${DISPLAY:-}" ]]; then exec xvfb-run -a -s "-screen 0 1080x1920x24" "$0" "$@"; fi
source "$(dirname "$0")/common.sh"
runs="${1:-20}"

runs_file="$(mktemp)"
trap 'rm -rf "$XDG_DATA_HOME" "$runs_file" "$runs_file.rss"' EXIT
# Appends "NAME MILLISECONDS MAX_RSS_KIB" for one run of the rest of the arguments.
run_once() {
    local name="$1" start end
    shift
    start="$EPOCHREALTIME"
    /usr/bin/time -f %M -o "$runs_file.rss" "$@" >/dev/null 2>&1
    end="$EPOCHREALTIME"
    echo "$name $(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.2f", (e - s) * 1000 }') $(cat "$runs_file.rss")" \
        >>"$runs_file"
}

# One of each first, not counted: the game makes its store, and both find their libraries in the page cache.
run_once warmup "$empty_window"
run_once warmup "$GAME" --max-frames 1
for ((i = 0; i < runs; ++i)); do
    run_once empty "$empty_window"
    run_once game "$GAME" --max-frames 1
done

median() { awk -v name="$1" -v column="$2" '$1 == name { print $column }' "$runs_file" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
empty_ms="$(median empty 2)" game_ms="$(median game 2)"
empty_kib="$(median empty 3)" game_kib="$(median game 3)"
echo "empty_window_ms $empty_ms"
echo "game_first_frame_ms $game_ms"
awk -v g="$game_ms" -v e="$empty_ms" 'BEGIN { printf "startup_ratio %.2f\n", g / e }'
echo "empty_window_max_rss_kib $empty_kib"
echo "game_max_rss_kib $game_kib"
awk -v g="$game_kib" -v e="$empty_kib" 'BEGIN { printf "max_rss_ratio %.2f\n", g / e }'
