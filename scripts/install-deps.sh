#!/usr/bin/env bash
# Installs the Debian packages Wordwyrm needs to build, test and play (--play adds what opening
# web pages needs, --fuzz the clang compiler for the clang presets and the fuzz targets, --package
# lintian for scripts/package.sh, --web emscripten and the tools that unpack and prepare Debian's
# source packages for the browser build, --browser the browser that the browser build's test
# drives, --npm the node package manager that fetches that test's one node package). Only what is
# missing is installed; run as root or with sudo available.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libcli11-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-quicksand fonts-dejavu-core
  scowl
  libpng-dev
  # the encoder of the browser build's sounds (Ogg Vorbis), which the tests check against the WAVs
  sox libsox-fmt-base
  # the install tests: the validators of the desktop entry, the metadata and the copyright file
  # (python3-debian reads it as Debian does), and what cpack's Debian package needs
  # (dpkg-shlibdeps and file)
  desktop-file-utils appstream python3-debian dpkg-dev file
  # the tests that open the game's real window, on a virtual X screen of their own
  xvfb x11-utils
)
for flag in "$@"; do
  case "$flag" in
    --play) packages+=(xdg-utils) ;;
    # clang with its sanitizer and libFuzzer runtimes, for the clang presets and scripts/fuzz.sh
    --fuzz) packages+=(clang libclang-rt-dev) ;;
    --package) packages+=(lintian) ;;
    --web) packages+=(emscripten dpkg-dev xz-utils tcl) ;;
    --browser) packages+=(chromium) ;;
    --npm) packages+=(npm) ;;
    *) echo "usage: scripts/install-deps.sh [--play] [--fuzz] [--package] [--web] [--browser] [--npm]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  [[ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)" == *"install ok installed"* ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Please run as root, or install sudo, to install: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
