#!/usr/bin/env bash
# Builds the whole tree (game, tests, tools and benchmarks) from nothing with clang, in Release, and
# runs every test. The sanitizers already run in the g++ debug build (scripts/test.sh); this one
# keeps the code building warning-free with the second compiler, at the cost of an optimised build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --fuzz
rm -rf build/clang-release
cmake --preset clang-release
cmake --build --preset clang-release -j "$(nproc)"
ctest --preset clang-release -j "$(nproc)"
