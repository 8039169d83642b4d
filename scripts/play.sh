#!/usr/bin/env bash
# Sets up, builds and starts the game. Extra arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --play
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target wordwyrm
exec build/release/src/app/wordwyrm "$@"
