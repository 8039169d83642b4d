#!/usr/bin/env bash
# Builds the Debian package of the game, build/package/wordwyrm_VERSION_ARCH.deb: a release build
# with Debian's build flags (all hardening), installed by cpack under /usr (the game in /usr/games,
# as Debian has it), its library dependencies read from the binary by dpkg-shlibdeps, and the font
# taken from fonts-quicksand.
# It needs the maintainer and home page of build-settings.cmake. Then lintian checks it; an error
# fails the script, warnings are shown.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --package

build=build/package
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
export CFLAGS="$(flags CFLAGS) $(flags CPPFLAGS)"
export CXXFLAGS="$(flags CXXFLAGS) $(flags CPPFLAGS)"
export LDFLAGS="$(flags LDFLAGS)"
rm -rf "$build"
# The build type None takes the flags above as they are, as Debian's own packages do.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
  -DWORDWYRM_TESTS=OFF -DWORDWYRM_BENCHMARKS=OFF -DWORDWYRM_TOOLS=OFF -DWORDWYRM_INSTALL_FONT=OFF
cmake --build "$build" -j "$(nproc)"
# A package says who made it: the build's version line names what build-settings.cmake leaves unset.
version_line=$("$build/src/app/wordwyrm" --version)
if [[ "$version_line" == *" (no "* ]]; then
  echo "package.sh: $version_line: set WORDWYRM_MAINTAINER and WORDWYRM_HOMEPAGE_URL in build-settings.cmake" >&2
  exit 1
fi
(cd "$build" && cpack -G DEB)

deb=$(ls "$build"/wordwyrm_*.deb)
dpkg-deb -I "$deb"
lintian --fail-on error --display-info "$deb"
echo "package: $deb"
