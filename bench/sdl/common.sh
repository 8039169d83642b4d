# Shared by the desktop benchmarks: where the programs are, and a display.
# BUILD names the build folder (default build/release); GAME overrides the
# program measured (default: the game if it is built, else the backend demo).

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${BUILD:-$root/build/release}"
empty_window="$build/bench/sdl/bench_sdl_empty_window"
uncapped_loop="$build/bench/sdl/bench_sdl_uncapped_loop"
if [[ -z "${GAME:-}" ]]; then
    if [[ -x "$build/src/app/wordwyrm" ]]; then GAME="$build/src/app/wordwyrm"; else GAME="$build/tools/sdl_demo/sdl_demo"; fi
fi
for program in "$empty_window" "$uncapped_loop" "$GAME"; do
    if [[ ! -x "$program" ]]; then
        echo "$program is not built; run: cmake --preset release && cmake --build build/release -j4" >&2
        exit 1
    fi
done
if [[ ! -x /usr/bin/time ]]; then
    echo "the desktop benchmarks need /usr/bin/time: apt-get install -y time" >&2
    exit 1
fi
# A store of its own, so a benchmark never touches a player's progress.
export XDG_DATA_HOME="$(mktemp -d)"
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
