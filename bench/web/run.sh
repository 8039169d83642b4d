#!/usr/bin/env bash
# The browser build's figures: the download size of the page's files (raw, gzip, Brotli), the time
# from navigation to the game's first frame in headless chromium against a blank SDL page built
# the same way (same libraries, loader and data), and the browser's processor use and drawing
# with the menu idle, and the board's frame time. Usage: bench/web/run.sh [RUNS [BEFORE_FOLDER]]
# (RUNS default 5); BEFORE_FOLDER, another browser build of the game (scripts/web.sh's build/web
# of another tree), is measured in the same run beside this one.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs="${1:-5}"
before="${2:-}"

scripts/web.sh >/dev/null
scripts/install-deps.sh --browser
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
source scripts/web-libraries.sh

# The blank page: the game's page and font data, with a program that only clears the screen.
blank=build/web-blank
rm -rf "$blank" && mkdir -p "$blank"
cp build/web/index.html build/web/page.js build/web/*.png build/web/manifest.webmanifest "$blank/"
font="$(grep -o '^WORDWYRM_FONT_FILE:FILEPATH=.*' build/emscripten/CMakeCache.txt | cut -d= -f2)"
emcc -O3 -fwasm-exceptions -msimd128 -mnontrapping-fptoint bench/web/blank.c -o "$blank/wordwyrm.js" \
  -I"$web_prefix/include/SDL2" "$web_prefix/lib/libSDL2.a" -lGL -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 \
  -sINITIAL_MEMORY=64MB -sEXPORTED_RUNTIME_METHODS=[UTF8ToString] \
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@bench/web/../../src/engine/web/sdl-library-functions.json \
  --preload-file "$font@/fonts/$(basename "$font")"

(cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
node bench/web/bench.mjs build/web "$blank" "$runs" ${before:+"$before"}
