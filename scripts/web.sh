#!/usr/bin/env bash
# Builds the game for the browser into build/web/: index.html, wordwyrm.js, wordwyrm.wasm and
# wordwyrm.data (the font), with the page's icon, manifest and service worker, and notices.txt (the
# licences of the game and of everything it is built with). Sets up what is missing first:
# Debian's emscripten, and the libraries the game links (SDL2, SDL2_ttf with FreeType,
# SDL2_mixer, SQLite), built once from Debian's source packages into a cache folder and reused.
#
#   scripts/web.sh                 build
#   scripts/web.sh --serve [PORT]  build, then serve build/web on 127.0.0.1 (default port 8731)
#   scripts/web.sh --stamp FOLDER  only name a build folder's files anew in its service worker
#
# WORDWYRM_WEB_CACHE moves the library cache (default ~/.cache/wordwyrm/web).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

# The service worker (sw.js) keeps the files of the build beside it, in a cache named after
# them: the first 16 hex digits of the SHA-256 of what sha256sum prints for them, sorted by name.
# The manifest's screenshots are left out: only a browser's install prompt shows them, never the
# game, so a first visit need not fetch them (the prompt takes them from the server).
stamp() {
  local files version
  files="$(cd "$1" && find . -type f ! -name sw.js ! -name 'screenshot-*.png' -printf '%P\n' | LC_ALL=C sort)"
  version="$(cd "$1" && tr '\n' '\0' <<<"$files" | xargs -0 sha256sum | sha256sum | cut -c1-16)"
  local list
  list="$(sed "s/.*/'&'/" <<<"$files" | paste -sd, | sed 's/,/, /g')"
  sed -i "1,/^const build = /s|^const build = .*|const build = { version: '$version', files: [$list] };|" "$1/sw.js"
  echo "Build $version"
}

serve=0
port=8731
while [[ $# -gt 0 ]]; do
  case "$1" in
    --stamp)
      [[ -f "${2:-}/sw.js" ]] || { echo "scripts/web.sh --stamp: no sw.js in '${2:-}'" >&2; exit 2; }
      stamp "$2"
      exit 0
      ;;
    --serve)
      serve=1
      if [[ "${2:-}" =~ ^[0-9]+$ ]]; then port="$2"; shift; fi
      ;;
    *) echo "usage: scripts/web.sh [--serve [PORT] | --stamp FOLDER]" >&2; exit 2 ;;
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
stamp build/web
echo "Built build/web/:"
(cd build/web && for f in *; do printf '  %-24s %8d bytes\n' "$f" "$(stat -c %s "$f")"; done)

if [[ $serve -eq 1 ]]; then
  echo "Ctrl-C stops the server."
  exec node scripts/web-serve.mjs build/web "$port"
fi
