#!/usr/bin/env bash
# Sets up, builds and starts the game. Extra arguments go to the game (try --help). Only the game
# writes to stdout, so that with --headless it carries the protocol's replies alone: what the set-up
# and the build print goes to stderr.
set -euo pipefail
cd "$(dirname "$0")/.."
{
  scripts/install-deps.sh --play
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc)" --target wordwyrm
} >&2
exec build/release/src/app/wordwyrm "$@"
