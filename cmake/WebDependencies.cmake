# The browser build's libraries, built with emscripten from Debian's source packages into
# WORDWYRM_WEB_PREFIX by scripts/web.sh. They take the names the desktop build's targets link,
# so every library of the game is built and linked the same way for both.
set(WORDWYRM_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh installed the libraries built for the browser")
if(NOT WORDWYRM_WEB_PREFIX)
  message(FATAL_ERROR "The browser build needs WORDWYRM_WEB_PREFIX: build it with scripts/web.sh")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${WORDWYRM_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${WORDWYRM_WEB_PREFIX}")

# emscripten's own system folder has an SDL2 package of its own (its download of SDL): ours are
# taken from the prefix alone.
foreach(package SDL2 SDL2_ttf SDL2_mixer)
  find_package(${package} REQUIRED CONFIG PATHS "${WORDWYRM_WEB_PREFIX}/lib/cmake/${package}"
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
endforeach()
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)

foreach(pair "SDL2;SDL2::SDL2-static" "SDL2_TTF;SDL2_ttf::SDL2_ttf-static" "SDL2_MIXER;SDL2_mixer::SDL2_mixer-static")
  list(GET pair 0 name)
  list(GET pair 1 target)
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  target_link_libraries(PkgConfig::${name} INTERFACE ${target})
endforeach()

# The game throws and catches its own errors (content, store), so C++ exceptions stay on, as
# WebAssembly's own: emscripten's JavaScript ones send every call that may throw through a
# JavaScript wrapper, which cost the first visit about 30 ms of its start-up.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The C++ library's coroutine header under its standard name; the compiler, seeing where the names
# were first declared, would warn that they are the old ones.
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/src/engine/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Vector instructions (every current browser has them; the page checks) and float-to-integer
# conversions without traps: pictures turn into texture bytes four pixels at a time.
add_compile_options(-msimd128 -mnontrapping-fptoint)
add_link_options(-msimd128 -mnontrapping-fptoint)
