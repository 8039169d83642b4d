#!/usr/bin/env bash
# scripts/play.sh --headless as a tool drives it: its stdout carries the game's replies alone, while
# the installer and the build print their lines on stderr. Usage: play_script.sh SOURCE GAME. The
# script runs in a copy of the tree whose installer and cmake are stand-ins that print as apt and a
# build do; the game is the built one.
set -euo pipefail
source=$1 game=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/scripts" "$work/tree/build/release/src/app" "$work/bin"
cp "$source/scripts/play.sh" "$work/tree/scripts/"
ln -s "$game" "$work/tree/build/release/src/app/wordwyrm"
printf '#!/bin/sh\necho "Installing: xdg-utils"\necho "Setting up xdg-utils (1.1.3-4.1) ..."\n' \
  >"$work/tree/scripts/install-deps.sh"
printf '#!/bin/sh\necho "-- Build files have been written to: build/release"\necho "[  4%%] Built target wordwyrm"\n' \
  >"$work/bin/cmake"
chmod +x "$work/tree/scripts/install-deps.sh" "$work/bin/cmake"

out=$(printf '{"cmd":"state"}\n{"cmd":"quit"}\n' |
      PATH="$work/bin:$PATH" "$work/tree/scripts/play.sh" --headless --data-dir "$work/data" 2>"$work/err") ||
  { echo "FAILED: play.sh --headless exits with $?: $(cat "$work/err")"; exit 1; }
status=0
while IFS= read -r line; do
  [[ "$line" == "{"*"}" ]] || { echo "FAILED: not a reply on stdout: $line"; status=1; }
done <<<"$out"
[[ "$out" == *'"scene":"Splash"'* ]] || { echo "FAILED: no reply to the state command: $out"; status=1; }
for line in "Installing: xdg-utils" "Built target wordwyrm"; do
  grep -qF "$line" "$work/err" || { echo "FAILED: \"$line\" is not on stderr"; status=1; }
done
[[ $status -eq 0 ]] && echo ok
exit "$status"
