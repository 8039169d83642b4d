#!/usr/bin/env bash
# Time from start to the first drawn frame: an empty SDL window against the
# game with --max-frames 1. Usage: bench/sdl/startup.sh [RUNS]  (default 20)
set -euo pipefail
if [[ -z "${DISPLAY:-}" ]]; then exec xvfb-run -a -s "-screen 0 1080x1920x24" "$0" "$@"; fi
source "$(dirname "$0")/common.sh"
runs="${1:-20}"

csv="$(mktemp)"
hyperfine --shell=none --warmup 2 --runs "$runs" --style basic --export-csv "$csv" \
    --command-name "empty window" "$empty_window" \
    --command-name "$(basename "$GAME") --max-frames 1" "$GAME --max-frames 1" >&2
awk -F, 'NR == 2 { empty = $2 } NR == 3 { game = $2 }
    END {
        printf "empty window:         %.1f ms mean\n", empty * 1000
        printf "game to first frame:  %.1f ms mean\n", game * 1000
        printf "ratio:                %.2f\n", game / empty
    }' "$csv"
rm -f "$csv"
