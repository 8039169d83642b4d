#!/usr/bin/env bash
# The game's real window on a virtual X screen: a frame limit ends the game also when the menu has
# come to rest and nothing happens. Usage: frame_limit.sh GAME. Skipped (77) without Xvfb.
set -euo pipefail
game=$1
command -v Xvfb >/dev/null || { echo "skipped: Xvfb is not installed (the xvfb package)"; exit 77; }

work=$(mktemp -d)
# Xvfb picks a free display itself and writes its number, so tests side by side never collide.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
[[ -s "$work/display" ]] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
export DISPLAY=":$(cat "$work/display")" SDL_AUDIODRIVER=dummy
# The display's own libraries (D-Bus, the GL driver) keep allocations to the end, as leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# The game comes to rest within its first ten frames; six hundred (ten seconds) run on long after.
# The timeout only guards against a hang.
for frames in 10 600; do
  status=0
  output=$(timeout 120 "$game" --data-dir "$work/data" --max-frames "$frames" 2>&1) || status=$?
  if [[ $status -eq 124 ]]; then
    echo "FAIL: --max-frames $frames never ended"
    exit 1
  elif [[ $status -ne 0 ]]; then
    echo "FAIL: --max-frames $frames exited with $status: $output"
    exit 1
  fi
done
echo "ok: --max-frames ends at rest"
