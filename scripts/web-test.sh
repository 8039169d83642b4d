#!/usr/bin/env bash
# The browser build's test: builds the game for the browser (scripts/web.sh), serves build/web on
# 127.0.0.1 and plays it in Debian's chromium, headless, as a phone by touch
# (tests/web/browser_test.mjs). Sets up what is missing: chromium, npm, and the test's one node
# package (puppeteer-core, which drives the installed chromium and downloads no browser).
# Screenshots go to build/web-test/. WORDWYRM_WEB_PORT picks the port (default: any free one).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/web.sh
# A build names only the pages its settings set: never a made-up .example address.
if found=$(grep -rlF '.example' build/web); then
  echo "FAILED: the browser build names made-up addresses in: $found" >&2
  exit 1
fi
scripts/install-deps.sh --browser
# Debian's nodejs comes without npm; a nodejs from elsewhere brings its own.
command -v npm >/dev/null || scripts/install-deps.sh --npm
export PUPPETEER_SKIP_DOWNLOAD=1
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)

log="$(mktemp)"
node scripts/web-serve.mjs build/web "${WORDWYRM_WEB_PORT:-0}" >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 50); do
  grep -q 'http://' "$log" && break
  sleep 0.1
done
url="$(grep -o 'http://[^ ]*' "$log")"
echo "Browser test on $url"
node tests/web/browser_test.mjs "$url" build/web-test
