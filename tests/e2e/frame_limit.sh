#!/usr/bin/env bash
# The game's real window on a virtual X screen: a frame limit ends the game also when the menu has
# come to rest and nothing happens. Usage: frame_limit.sh GAME. Skipped (77) without Xvfb.
set -euo pipefail
game=$1
source "$(dirname "$0")/xvfb.sh"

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
