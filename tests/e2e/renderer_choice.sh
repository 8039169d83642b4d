#!/usr/bin/env bash
# Which renderer the game's window draws with on an X server without direct rendering, where OpenGL
# would run on the processor: SDL's software renderer, without loading OpenGL at all, unless the
# player chose one. Usage: renderer_choice.sh GAME. Skipped (77) without Xvfb.
set -euo pipefail
game=$1
source "$(dirname "$0")/xvfb.sh"

# Whether the game, run for a few frames with the environment given, loads OpenGL's library.
loads_opengl() {
  local output
  output=$(env "$@" LD_DEBUG=files timeout 120 "$game" --data-dir "$work/data" --max-frames 5 2>&1) ||
    { echo "FAIL: the game exited with an error under $*: $output"; exit 1; }
  grep -q 'file=libGL' <<<"$output"
}

failed=0
check() {
  local expected=$1
  shift
  local loaded=no
  if loads_opengl "$@"; then loaded=yes; fi
  if [[ $loaded != "$expected" ]]; then
    echo "FAIL: with ${*:-no choice} OpenGL loaded: $loaded, expected $expected"
    failed=1
  fi
}
check no
check yes SDL_RENDER_DRIVER=opengl
check yes SDL_FRAMEBUFFER_ACCELERATION=1
((failed == 0)) && echo "ok: software renderer where OpenGL runs on the processor, the player's choice stands"
exit "$failed"
