#!/usr/bin/env bash
# Checks of the installed game, one per command (see CMakeLists.txt beside this file):
#   install BUILD PREFIX       installs the build into PREFIX afresh
#   files PREFIX ID            every file in its place, the icons at their sizes
#   runs PREFIX                the installed game runs with nothing but what was installed
#   manual PREFIX ID           the manual page lists exactly the options of --help; versions agree
#   desktop PREFIX ID          desktop-file-validate passes the desktop entry
#   metainfo PREFIX ID         appstreamcli passes the AppStream metadata, with the game's licence
#   copyright PREFIX LICENSE   the copyright file is machine-readable and gives the licence of LICENSE
#   package BUILD WORK ID      cpack builds the .deb, whose control fields and contents are checked
#   window-class PREFIX ID     the window's X11 class is the desktop entry's id and StartupWMClass
#   first-window PREFIX        with no saved place, the window fits a 1024x768 screen, portrait
#   placeholders PREFIX        no installed file, the program's strings included, names a made-up
#                              .example address
# Exits 77 (skipped) with the reason when a tool the check needs is not installed.
set -euo pipefail

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
skip_without() {
  local tool=$1 package=$2
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (apt-get install $package)"
    exit 77
  fi
}
finish() {
  [[ $failures -eq 0 ]] && echo "ok" || exit 1
}

# Width and height of a PNG file, from its IHDR chunk.
png_size() {
  local bytes
  bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' \n' ' ')
  read -r w0 w1 w2 w3 h0 h1 h2 h3 <<<"$bytes"
  echo "$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))x$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))"
}

# The long and short options named in a text, one a line, sorted.
options_in() {
  grep -oE '(^|[^A-Za-z0-9-])--?[a-z][a-z-]*' <<<"$1" | sed -E 's/^[^-]*//' | sort -u
}

check_files() {
  local prefix=$1 id=$2
  local expected=(
    bin/wordwyrm
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg"
    share/man/man6/wordwyrm.6.gz
    share/doc/wordwyrm/copyright
    share/doc/wordwyrm/changelog.gz
    share/doc/wordwyrm/automation.md
  )
  for file in "${expected[@]}"; do
    [[ -f "$prefix/$file" ]] || fail "$file is not installed"
  done
  [[ -x "$prefix/bin/wordwyrm" ]] || fail "bin/wordwyrm is not executable"
  for size in 16 22 24 32 48 64 128 256 512; do
    local png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    if [[ ! -f "$png" ]]; then
      fail "the ${size}x${size} icon is not installed"
    elif [[ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]]; then
      fail "$png is not a PNG file"
    elif [[ "$(png_size "$png")" != "${size}x${size}" ]]; then
      fail "$png is $(png_size "$png"), not ${size}x${size}"
    fi
  done
  local svg="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
  if [[ -f "$svg" ]]; then
    grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$svg" || fail "$svg has no svg element"
    [[ "$(tail -n 1 "$svg")" == "</svg>" ]] || fail "$svg does not end with </svg>"
  fi
  # Nothing but the game's own folders and files.
  local stray
  stray=$(cd "$prefix" && find . -type f | grep -vE '^\./(bin/wordwyrm|share/(applications|metainfo|icons|man|doc/wordwyrm|wordwyrm/fonts)/)' || true)
  [[ -z "$stray" ]] || fail "unexpected files installed: $stray"
  finish
}

check_runs() {
  local prefix=$1
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd /
  local help
  help=$("$prefix/bin/wordwyrm" --help) || fail "wordwyrm --help exits with $?"
  [[ "$help" == *"--data-dir"* ]] || fail "wordwyrm --help does not list the options: $help"
  # The built-in content: the headless game opens on its splash scene in an empty data folder.
  local state
  state=$(printf '{"cmd":"state"}\n{"cmd":"quit"}\n' | "$prefix/bin/wordwyrm" --headless --data-dir "$work/data") ||
    fail "the headless game exits with $?"
  [[ "$state" == *'"scene":"Splash"'* ]] || fail "the headless game does not start on its splash scene: ${state:0:300}"
  [[ -f "$work/data/progress.sqlite3" ]] || fail "the game keeps no progress in its data folder"
  # The settings screen's licences are the copyright file installed beside the program.
  local licences
  licences=$(printf '%s\n' '{"cmd":"advance","seconds":1.5}' '{"cmd":"click","handler":"GoToSettings"}' \
               '{"cmd":"advance","seconds":0.5}' '{"cmd":"click","handler":"OpenLicences"}' '{"cmd":"state"}' \
               '{"cmd":"quit"}' | "$prefix/bin/wordwyrm" --headless --data-dir "$work/data" | grep '"links"')
  [[ "$licences" == *"\"links\":[\"$(realpath "$prefix")/share/doc/wordwyrm/copyright\"]"* ]] ||
    fail "the settings screen's licences do not open the installed copyright file: ${licences:0:300}"
  # The window with its font, on SDL's display that draws nowhere.
  local output
  if ! output=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$prefix/bin/wordwyrm" --data-dir "$work/data" \
                --max-frames 3 2>&1); then
    fail "the game window does not open: $output"
  fi
  finish
}

# The manual page as text: groff's escapes of the hyphen and the fonts removed.
manual_text() {
  gzip -dc "$1" | sed -E 's/\\-/-/g; s/\\f[BIRP]//g; s/\\[(]mu/x/g'
}

check_manual() {
  local prefix=$1 id=$2
  local manual="$prefix/share/man/man6/wordwyrm.6.gz" text help
  text=$(manual_text "$manual")
  help=$("$prefix/bin/wordwyrm" --help)
  # Each option of --help has an item (the line after .TP) in OPTIONS, and the page names no other.
  local in_help items named
  in_help=$(options_in "$help")
  items=$(options_in "$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' <<<"$text" | sed -n '/^\.TP/{n;p}')")
  named=$(options_in "$text")
  local missing extra
  missing=$(comm -23 <(echo "$in_help") <(echo "$items"))
  extra=$(comm -13 <(echo "$in_help") <(echo "$named"))
  [[ -z "$missing" ]] || fail "options of --help without an item in the manual page's OPTIONS: $(echo $missing)"
  [[ -z "$extra" ]] || fail "options in the manual page that --help does not know: $(echo $extra)"
  grep -qE '^\.TH WORDWYRM 6 ' <<<"$text" || fail "the manual page is not wordwyrm(6)"

  local version
  version=$("$prefix/bin/wordwyrm" --version | awk '{print $2}')
  grep -qE "^\\.TH .*\"Wordwyrm $version\"" <<<"$text" || fail "the manual page is not of version $version"
  local release changelog
  release=$(grep -oE '<release version="[^"]*"' "$prefix/share/metainfo/$id.metainfo.xml")
  release=${release%%$'\n'*}
  release=${release#*\"}
  release=${release%\"}
  [[ "$release" == "$version" ]] || fail "the newest release in the metadata is $release, not $version"
  changelog=$(gzip -dc "$prefix/share/doc/wordwyrm/changelog.gz")
  changelog=${changelog%%$'\n'*}
  [[ "$changelog" == "wordwyrm ($version) "* ]] || fail "the changelog's newest entry is not $version: $changelog"
  finish
}

check_desktop() {
  local prefix=$1 id=$2
  skip_without desktop-file-validate desktop-file-utils
  local entry="$prefix/share/applications/$id.desktop"
  desktop-file-validate "$entry" || fail "desktop-file-validate: $entry"
  local exec icon
  exec=$(sed -n 's/^Exec=//p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [[ -x "$prefix/bin/${exec%% *}" ]] || fail "Exec=$exec is not an installed program"
  [[ -f "$prefix/share/icons/hicolor/48x48/apps/$icon.png" ]] || fail "Icon=$icon is not an installed icon"
  finish
}

check_metainfo() {
  local prefix=$1 id=$2
  skip_without appstreamcli appstream
  local metainfo="$prefix/share/metainfo/$id.metainfo.xml"
  appstreamcli validate --pedantic --no-net --explain "$metainfo" || fail "appstreamcli validate: $id.metainfo.xml"
  # Ours first, then what we ship from others; a licence of its own would be spelled LicenseRef-.
  local licence
  licence=$(sed -n 's:.*<project_license>\(.*\)</project_license>.*:\1:p' "$metainfo")
  [[ "$licence" == "MIT AND "* && "$licence" != *proprietary* ]] || fail "the project licence is $licence"
  if compgen -G "$prefix/share/wordwyrm/fonts/Quicksand-*.ttf" >/dev/null; then
    [[ "$licence" == *OFL-1.1* ]] || fail "Quicksand is installed but its licence is not named: $licence"
  fi
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metadata does not launch $id.desktop"
  finish
}

check_placeholders() {
  local prefix=$1 found
  skip_without strings binutils
  found=$(strings -a "$prefix/bin/wordwyrm" | grep -F '.example' || true)
  [[ -z "$found" ]] || fail "the program names made-up addresses: $found"
  found=$(find "$prefix" -type f ! -path "$prefix/bin/*" \( -name '*.gz' -exec zgrep -lF '.example' {} + -o \
    ! -name '*.gz' -exec grep -lF '.example' {} + \) || true)
  [[ -z "$found" ]] || fail "installed files name made-up addresses: $found"
  finish
}

check_copyright() {
  local prefix=$1 licence=$2
  skip_without /usr/bin/python3 python3
  /usr/bin/python3 -c 'import debian.copyright' 2>/dev/null ||
    { echo "SKIPPED: python3-debian is not installed (apt-get install python3-debian)"; exit 77; }
  /usr/bin/python3 "$(dirname "$0")/copyright_check.py" "$prefix/share/doc/wordwyrm/copyright" "$licence" ||
    fail "the copyright file"
  local font
  for font in "$prefix"/share/wordwyrm/fonts/*.ttf; do
    [[ -f "$font" ]] || continue
    [[ -s "$font.copyright" ]] || fail "the installed font $(basename "$font") has no licence beside it"
  done
  finish
}

check_package() {
  local build=$1 work=$2 id=$3
  skip_without cpack cmake
  skip_without dpkg-deb dpkg
  skip_without dpkg-shlibdeps dpkg-dev
  skip_without file file
  rm -rf "$work"
  mkdir -p "$work"
  cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    fail "cpack could not build the package"
    finish
  }
  local debs=("$work"/wordwyrm_*.deb)
  [[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || { fail "cpack made no single wordwyrm .deb: ${debs[*]}"; finish; }
  local deb=${debs[0]} info contents
  info=$(dpkg-deb -I "$deb")
  contents=$(dpkg-deb -c "$deb")
  echo "$info"

  field() { sed -n "s/^ $1: //p" <<<"$info"; }
  [[ "$(field Package)" == wordwyrm ]] || fail "Package is $(field Package)"
  [[ "$(field Section)" == games ]] || fail "Section is $(field Section)"
  [[ "$(field Architecture)" == "$(dpkg --print-architecture)" ]] || fail "Architecture is $(field Architecture)"
  [[ -n "$(field Maintainer)" ]] || fail "no Maintainer"
  ! grep -F '.example' <<<"$info" || fail "the control fields name made-up addresses"
  local depends
  depends=$(field Depends)
  for library in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0; do
    [[ ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]] ||
      fail "Depends does not name $library: $depends"
  done

  local paths
  paths=$(awk '{print $6}' <<<"$contents")
  # The game is in /usr/bin, or /usr/games as scripts/package.sh puts it.
  local program
  program=$(grep -xE '\./usr/(bin|games)/wordwyrm' <<<"$paths" || true)
  [[ -n "$program" ]] || fail "the package lacks usr/bin/wordwyrm (or usr/games/wordwyrm)"
  for file in "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
              "./usr/share/icons/hicolor/512x512/apps/$id.png" "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
              ./usr/share/man/man6/wordwyrm.6.gz ./usr/share/doc/wordwyrm/copyright \
              ./usr/share/doc/wordwyrm/changelog.gz; do
    grep -qxF "$file" <<<"$paths" || fail "the package lacks $file"
  done
  local outside not_root
  outside=$(grep -vE '^\./(usr/.*)?$' <<<"$paths" || true)
  [[ -z "$outside" ]] || fail "the package installs outside /usr: $outside"
  not_root=$(awk '$2 != "root/root"' <<<"$contents")
  [[ -z "$not_root" ]] || fail "files not owned by root: $not_root"

  # The packaged program runs from where the package puts it.
  dpkg-deb -x "$deb" "$work/root"
  if [[ -n "$program" ]]; then
    "$work/root/$program" --version >/dev/null || fail "the packaged wordwyrm does not run"
  fi
  finish
}

# Starts an X server of its own with one screen of SIZE (WIDTHxHEIGHT) and the installed game on it
# with an empty data folder in $work, and waits for the game's window (its process is $window_pid).
# The server and the game go when the check ends.
open_window() {
  local prefix=$1 size=$2
  skip_without Xvfb xvfb
  skip_without xwininfo x11-utils
  skip_without xprop x11-utils
  work=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  server_pid=$!
  window_pid=
  trap 'kill $window_pid $server_pid 2>/dev/null; rm -rf "$work"' EXIT
  for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
  done
  [[ -s "$work/display" ]] || { fail "Xvfb did not start: $(cat "$work/xvfb.log")"; finish; }
  export DISPLAY=":$(head -n 1 "$work/display")"
  # A sanitizer build's leak check stumbles over the X and GL libraries' threads: it is left out.
  XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/wordwyrm" \
    >"$work/game.log" 2>&1 &
  window_pid=$!
  for _ in $(seq 300); do
    xwininfo -name Wordwyrm >/dev/null 2>&1 && return 0
    kill -0 "$window_pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "the game window did not open: $(cat "$work/game.log")"
  finish
}

# Closes the game as a desktop would and checks that it ended well.
stop_window() {
  kill -TERM "$window_pid"
  local code=0
  wait "$window_pid" || code=$?
  [[ $code -eq 0 ]] || fail "the game exits with $code when closed: $(cat "$work/game.log")"
}

check_window_class() {
  local prefix=$1 id=$2
  open_window "$prefix" 1024x768
  local entry="$prefix/share/applications/$id.desktop" wm_class startup
  startup=$(sed -n 's/^StartupWMClass=//p' "$entry")
  wm_class=$(xprop -name Wordwyrm WM_CLASS)
  [[ "$startup" == "$id" ]] || fail "StartupWMClass=$startup in $id.desktop is not the entry's id"
  [[ "$wm_class" == "WM_CLASS(STRING) = \"$startup\", \"$startup\"" ]] ||
    fail "the window's class is not StartupWMClass=$startup: $wm_class"
  stop_window
  finish
}

check_first_window() {
  local prefix=$1
  open_window "$prefix" 1024x768
  local geometry x y width height
  geometry=$(xwininfo -name Wordwyrm)
  x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$geometry")
  y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$geometry")
  width=$(sed -n 's/^ *Width: *//p' <<<"$geometry")
  height=$(sed -n 's/^ *Height: *//p' <<<"$geometry")
  echo "the first window: ${width}x${height} at $x,$y on 1024x768"
  ((x >= 0 && y >= 0 && x + width <= 1024 && y + height <= 768)) || fail "the window is not on the screen"
  # Portrait 9:16, to the pixel, and room left around it but not much more.
  ((width * 16 <= height * 9 + 16 && width * 16 >= height * 9 - 16)) || fail "the window is not 9:16"
  ((height <= 768 - 40 && height >= 768 * 4 / 5)) || fail "the window is not as large as fits with a margin"
  stop_window
  finish
}

command=${1:-}
shift || true
case "$command" in
  install)
    rm -rf "$2"
    cmake --install "$1" --prefix "$2"
    ;;
  files) check_files "$@" ;;
  runs) check_runs "$@" ;;
  manual) check_manual "$@" ;;
  desktop) check_desktop "$@" ;;
  metainfo) check_metainfo "$@" ;;
  copyright) check_copyright "$@" ;;
  package) check_package "$@" ;;
  window-class) check_window_class "$@" ;;
  first-window) check_first_window "$@" ;;
  placeholders) check_placeholders "$@" ;;
  *)
    echo "usage: install_checks.sh install|files|runs|manual|desktop|metainfo|copyright|package|window-class|first-window|placeholders ARGS" >&2
    exit 2
    ;;
esac
