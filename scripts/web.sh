#!/usr/bin/env bash
# Builds the game for the browser into build/web/: index.html, wordwyrm.js, wordwyrm.wasm and
# wordwyrm.data (the font), with the page's icon and manifest, and notices.txt (the licences of
# the game and of everything it is built with). Sets up what is missing first:
# Debian's emscripten, and the libraries the game links (SDL2, SDL2_ttf with FreeType,
# SDL2_mixer, SQLite), built once from Debian's source packages into a cache folder and reused.
#
#   scripts/web.sh                 build
#   scripts/web.sh --serve [PORT]  build, then serve build/web on 127.0.0.1 (default port 8731)
#
# WORDWYRM_WEB_CACHE moves the library cache (default ~/.cache/wordwyrm/web).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

serve=0
port=8731
while [[ $# -gt 0 ]]; do
  case "$1" in
    --serve)
      serve=1
      if [[ "${2:-}" =~ ^[0-9]+$ ]]; then port="$2"; shift; fi
      ;;
    *) echo "usage: scripts/web.sh [--serve [PORT]]" >&2; exit 2 ;;
  esac
  shift
done

scripts/install-deps.sh --web
# Debian's emscripten finds its JavaScript helpers (acorn and the like) only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
source scripts/web-libraries.sh
build_web_libraries

echo "Building the game for the browser"
cmake --preset web -DWORDWYRM_WEB_PREFIX="$web_prefix" >/dev/null
cmake --build --preset web -j "$(nproc)"
rm -rf build/web
cp -r build/emscripten/src/app/web/page build/web
web_notices build/web/notices.txt "$(sed -n 's/^WORDWYRM_FONT_FILE:FILEPATH=//p' build/emscripten/CMakeCache.txt)"
echo "Built build/web/:"
(cd build/web && for f in *; do printf '  %-24s %8d bytes\n' "$f" "$(stat -c %s "$f")"; done)

if [[ $serve -eq 1 ]]; then
  echo "Ctrl-C stops the server."
  exec node scripts/web-serve.mjs build/web "$port"
fi
