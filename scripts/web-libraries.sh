# Sourced by scripts/web.sh and bench/web/: builds the libraries the browser build links (SDL2,
# FreeType, SDL2_ttf, SDL2_mixer, SQLite) from Debian's source packages with emscripten, into
# $web_prefix, once. Each library is rebuilt only when its source version, emscripten's version
# or its recipe here changes.
#
# The source packages come from the Debian archive this machine already uses: a deb-src entry for
# it lives in a private apt configuration inside the cache, so the machine's own sources are left
# as they are.

web_cache_home="${XDG_CACHE_HOME:-${HOME:+$HOME/.cache}}"
web_cache="${WORDWYRM_WEB_CACHE:-${web_cache_home:-$PWD/build}/wordwyrm/web}"
web_prefix="$web_cache/prefix"
web_cflags="-O2"

# web_apt apt-get|apt-cache ARGS...
web_apt() {
  local tool="$1"
  shift
  "$tool" -o Dir::Etc::SourceList="$web_cache/apt/sources/none.list" -o Dir::Etc::SourceParts="$web_cache/apt/sources" \
    -o Dir::State::Lists="$web_cache/apt/lists" -o Dir::Cache="$web_cache/apt/cache" \
    -o APT::Sandbox::User=root "$@"
}

# The deb-src twins of the machine's Debian deb entries (one-line and deb822 lists alike).
web_apt_sources() {
  mkdir -p "$web_cache/apt/sources" "$web_cache/apt/lists/partial" "$web_cache/apt/cache"
  local out="$web_cache/apt/sources/debian-src.sources" lists=()
  : >"$out"
  : >"$web_cache/apt/sources/debian-src.list"
  shopt -s nullglob
  lists=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list)
  for f in "${lists[@]}"; do
    [[ -f "$f" ]] || continue
    awk '$1 == "deb" && /debian/ { $1 = "deb-src"; print }' "$f" >>"$web_cache/apt/sources/debian-src.list"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*deb([ \t\n]|$)/ && /debian/ && !/(^|\n)Enabled: *no/ {
           sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" >>"$out"
  done
  shopt -u nullglob
}

# Unpacks the newest source package $1 into $web_cache/src, once, and sets the variable named $2
# to its folder. Once there, it is used as it is: the build stays offline (empty the cache to take
# newer sources).
web_source() {
  local name="$1" current="$web_cache/src/$1.current" folder version
  if [[ -f "$current" ]] && folder="$(cat "$current")" && [[ -f "$folder/.unpacked" ]]; then
    printf -v "$2" '%s' "$folder"
    return 0
  fi
  web_apt_update
  rm -rf "$web_cache/download"
  mkdir -p "$web_cache/download" "$web_cache/src"
  (cd "$web_cache/download" && web_apt apt-get source -qq --download-only "$name" >/dev/null) ||
    { echo "cannot fetch the source package $name from the Debian archive" >&2; return 1; }
  version="$(awk '/^Version:/ { print $2; exit }' "$web_cache"/download/*.dsc)"
  folder="$web_cache/src/$name-$version"
  rm -rf "$folder"
  (cd "$web_cache/download" && dpkg-source -x --no-check ./*.dsc "$folder" >/dev/null)
  # dpkg-source leaves the original tarballs beside what it unpacked.
  rm -rf "$web_cache/download" "$web_cache/src/"*.orig*.tar.*
  touch "$folder/.unpacked"
  echo "$folder" >"$current"
  printf -v "$2" '%s' "$folder"
}

# Reads the archive's source lists once a run, when a source package is needed.
web_apt_update() {
  [[ -n "${web_apt_updated:-}" ]] && return 0
  echo "Reading the Debian archive's source lists (kept in $web_cache/apt)" >&2
  web_apt_sources
  web_apt apt-get update -qq >/dev/null
  web_apt_updated=1
}

# Whether library $1 built from $2 with the recipe text $3 is in the prefix already.
web_fresh() {
  local stamp="$web_prefix/stamps/$1"
  [[ -f "$stamp" && "$(cat "$stamp")" == "$2|$3|$web_emcc" ]]
}

web_mark() {
  mkdir -p "$web_prefix/stamps"
  printf '%s' "$2|$3|$web_emcc" >"$web_prefix/stamps/$1"
}

# web_cmake_library NAME SOURCE CMAKE_ARGS...; what the files named in web_recipe_files hold is
# part of the recipe too.
web_cmake_library() {
  local name="$1" source="$2"
  shift 2
  local recipe="$*" file
  for file in ${web_recipe_files:-}; do recipe+="|$(cat "$file")"; done
  web_fresh "$name" "$source" "$recipe" && return 0
  echo "Building $name for the browser (once; kept in $web_cache)"
  local build="$web_cache/build/$name"
  rm -rf "$build" && mkdir -p "$build"
  emcmake cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS="$web_cflags" \
    -DCMAKE_INSTALL_PREFIX="$web_prefix" -DCMAKE_PREFIX_PATH="$web_prefix" -DCMAKE_FIND_ROOT_PATH="$web_prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$build.log" 2>&1 &&
    cmake --build "$build" -j "$(nproc)" >>"$build.log" 2>&1 &&
    cmake --install "$build" >>"$build.log" 2>&1 ||
    { tail -n 40 "$build.log" >&2; echo "building $name failed; the log is $build.log" >&2; return 1; }
  rm -rf "$build"
  web_mark "$name" "$source" "$recipe"
}

# SQLite's sources become the one-file amalgamation with the machine's compiler (its tools are
# C and Tcl), which emscripten then compiles. The store keeps rollback journals in the browser:
# a write-ahead log needs shared memory, which the browser's file system does not have. It is
# compiled for size: the browser compiles each function as it is first called, and opening the
# store on the way to the first frame calls much of SQLite (its parser above all) once, which
# takes about a third less time this way; the store's few queries do not notice.
web_sqlite() {
  local source="$1" recipe="-Os -DSQLITE_OMIT_WAL -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0"
  web_fresh sqlite "$source" "$recipe" && return 0
  echo "Building sqlite for the browser (once; kept in $web_cache)"
  local build="$web_cache/build/sqlite"
  rm -rf "$build" && mkdir -p "$build"
  (cd "$build" && "$source/configure" >"$build.log" 2>&1 && make sqlite3.c >>"$build.log" 2>&1 &&
    emcc $recipe -c sqlite3.c -o sqlite3.o >>"$build.log" 2>&1 &&
    mkdir -p "$web_prefix/lib" "$web_prefix/include" && rm -f "$web_prefix/lib/libsqlite3.a" &&
    emar rcs "$web_prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h sqlite3ext.h "$web_prefix/include/") ||
    { tail -n 40 "$build.log" >&2; echo "building sqlite failed; the log is $build.log" >&2; return 1; }
  rm -rf "$build"
  web_mark sqlite "$source" "$recipe"
}

build_web_libraries() {
  # The whole output first: a reader that stops at the first line would break emcc's pipe.
  web_emcc="$(emcc --version)"
  web_emcc="${web_emcc%%$'\n'*}"
  mkdir -p "$web_cache"
  local sdl ttf mixer freetype sqlite json
  web_source libsdl2 sdl
  web_source freetype freetype
  web_source libsdl2-ttf ttf
  web_source libsdl2-mixer mixer
  web_source sqlite3 sqlite
  web_source nlohmann-json3 json

  # SDL's own text conversions (UTF-8 and the like) are all it needs: the C library's iconv would
  # bring its tables of East Asian encodings along.
  web_cmake_library sdl2 "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_SYSTEM_ICONV=OFF
  # Only the modules a TrueType font needs as the game draws it (light hinting is the auto-hinter's;
  # the outline renderers); the other font formats' drivers would be carried for nothing.
  local modules="autofit_module_class:FT_Module_Class tt_driver_class:FT_Driver_ClassRec
    psnames_module_class:FT_Module_Class sfnt_module_class:FT_Module_Class
    ft_smooth_renderer_class:FT_Renderer_Class ft_raster1_renderer_class:FT_Renderer_Class" module
  mkdir -p "$web_cache/config/freetype"
  for module in $modules; do echo "FT_USE_MODULE( ${module#*:}, ${module%%:*} )"; done >"$web_cache/config/freetype/modules.h"
  web_recipe_files="$web_cache/config/freetype/modules.h" web_cmake_library freetype "$freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    -DCMAKE_C_FLAGS="$web_cflags -I$web_cache/config '-DFT_CONFIG_MODULES_H=<freetype/modules.h>'"
  web_cmake_library sdl2_ttf "$ttf" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2_DIR="$web_prefix/lib/cmake/SDL2" -Dfreetype_DIR="$web_prefix/lib/cmake/freetype"
  # The browser build's sounds are Ogg Vorbis clips, read by the decoder SDL2_mixer carries in its
  # source (stb_vorbis); every other format is left out.
  web_cmake_library sdl2_mixer "$mixer" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=OFF -DSDL2_DIR="$web_prefix/lib/cmake/SDL2"
  web_sqlite "$sqlite"
  web_cmake_library nlohmann_json "$json" -DJSON_BuildTests=OFF -DJSON_Install=ON
}

# What the browser build carries from others, each with the Debian copyright file of its sources
# (the libraries of the cache) or of its package (emscripten's C and C++ runtime, the font), after
# the game's own licence and the word list's notice: web_notices OUT FONT_FILE.
web_notices() {
  local out="$1" font="$2" entries=() entry name file
  entries=(
    "SDL2|$web_cache/src/libsdl2.current"
    "FreeType|$web_cache/src/freetype.current"
    "SDL2_ttf|$web_cache/src/libsdl2-ttf.current"
    "SDL2_mixer|$web_cache/src/libsdl2-mixer.current"
    "SQLite|$web_cache/src/sqlite3.current"
    "nlohmann/json|$web_cache/src/nlohmann-json3.current"
  )
  local font_package
  font_package="$(dpkg-query -S "$font" 2>/dev/null | sed 's/:.*//')" ||
    { echo "the font $font comes from no Debian package: its licence is unknown" >&2; return 1; }
  {
    echo "Wordwyrm, and the notices of what it is built with"
    echo
    cat LICENSE
    echo
    echo "== The word list (SCOWL) =="
    echo
    awk 'BEGIN { RS = ""; ORS = "\n\n" } /^Files: content\/Dictionary.txt/' desktop/copyright
    for entry in "${entries[@]}"; do
      name="${entry%%|*}"
      file="$(cat "${entry#*|}")/debian/copyright"
      [[ -f "$file" ]] || { echo "no copyright file for $name: $file" >&2; return 1; }
      printf '== %s ==\n\n' "$name"
      cat "$file"
      echo
    done
    # SDL2_mixer's copyright file names the Ogg Vorbis decoder it carries; its own notice in full.
    echo "== stb_vorbis, the Ogg Vorbis decoder inside SDL2_mixer =="
    echo
    awk '/^This software is available under 2 licenses/ { on = 1 } on && /^\*\/$/ { exit } on' \
      "$(cat "$web_cache/src/libsdl2-mixer.current")/src/codecs/stb_vorbis/stb_vorbis.h"
    echo
    printf '== The font: %s (%s) ==\n\n' "$(basename "$font")" "$font_package"
    cat "/usr/share/doc/$font_package/copyright"
    echo
    echo "== The C and C++ runtime (musl, libc++, libc++abi, compiler-rt), from emscripten =="
    echo
    cat /usr/share/doc/emscripten/copyright
  } >"$out"
}
