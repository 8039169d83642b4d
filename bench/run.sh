#!/usr/bin/env bash
# Runs every performance benchmark of the game on the release build and prints one table: benchmark, figure,
# baseline, ratio, goal and whether the goal is met. Builds nothing unless --build is given; the windowed
# benchmarks run under xvfb-run when no DISPLAY is set.
# Usage: bench/run.sh [--build] [--quick]
#   --build  configure and build the release build first (cmake --preset release && cmake --build build/release)
#   --quick  a short run (about a minute): 2 game-minutes of play, 5 s stretches, 5 start-ups, a smaller calibration,
#            30 words in the window
# BUILD names another build folder (default build/release); JOBS the build's parallel jobs (default 6). The exit code
# is 1 when a goal is missed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD:-$root/build/release}"
quick=0 build_first=0
for arg in "$@"; do
    case "$arg" in
        --build) build_first=1 ;;
        --quick) quick=1 ;;
        *) sed -n '2,11s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
    esac
done
if ((build_first)); then (cd "$root" && cmake --preset release && cmake --build "$build" -j "${JOBS:-6}") >&2; fi
if [[ -z "${DISPLAY:-}" ]]; then
    args=()
    if ((quick)); then args=(--quick); fi
    exec xvfb-run -a -s "-screen 0 1080x1920x24" "$0" "${args[@]}"
fi

if ((quick)); then
    minutes=2 sessions=3 seconds=5 startups=5 calibration_rounds=3 words=30
else
    minutes=5 sessions=5 seconds=20 startups=20 calibration_rounds=15 words=100
fi
figures="$(mktemp)" output="$(mktemp)"
trap 'rm -f "$figures" "$output"' EXIT
# Runs one benchmark, shows its output on stderr, and adds the "name value" lines that FILTER makes of it to the
# figures. Usage: step WHAT FILTER COMMAND...
step() {
    local what="$1" filter="$2"
    shift 2
    echo "== $what" >&2
    "$@" >"$output"
    cat "$output" >&2
    "$filter" <"$output" >>"$figures"
}
session_figures() { sed -n 's/^\([a-z0-9_]*\) /session_\1 /p'; }
frame_figures() {
    awk -F, '{ gsub("\"", "") }
        NR == 1 { for (i = 1; i <= NF; ++i) column[$i] = i; next }
        $1 ~ /_median$/ { split($1, name, "/"); sub("words:", "", name[2])
          print "frames_words" name[2] "_median_us", $(column["median_us"])
          print "frames_words" name[2] "_p99_us", $(column["p99_us"]) }'
}
window_figures() { sed -n "s/^start_rss_kib /window_start_rss_kib /p; s/^words${words}_rss_kib /window_words_rss_kib /p"; }
opengl_figures() { sed 's/^/opengl_/'; }
sound_figures() { sed -n 's/^board_rss_kib /sound_board_rss_kib /p'; }
calibrate_figures() { sed -n 's/.* \([0-9.]*\) rounds per second$/calibrate_rounds_per_second \1/p'; }
# The calibration's report is not needed, only its line on stderr that counts the rounds.
calibrate_one_job() { { "$build/tools/calibrate/calibrate" --part levels --rounds "$1" --jobs 1 >/dev/null; } 2>&1; }

step "a $minutes-minute session of play" session_figures "$build/bench/board/session_bench" --minutes "$minutes" --sessions "$sessions"
step "frames with all tiles moving" frame_figures "$build/bench/board/frame_bench" --benchmark_format=csv \
    --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
step "calibration with one job" calibrate_figures calibrate_one_job "$calibration_rounds"
step "processor use in the window" cat "$root/bench/sdl/idle_cpu.sh" "$seconds"
step "processor use while the player acts" cat "$root/bench/sdl/interaction_cpu.sh" "$seconds"
# Under Xvfb the game draws with SDL's software renderer; the same through OpenGL, as a graphics card would.
step "processor use while the player acts, through OpenGL" opengl_figures env SDL_RENDER_DRIVER=opengl \
    "$root/bench/sdl/interaction_cpu.sh" "$seconds"
# Xvfb's machines seldom have a sound card: the same board with SDL's dummy device, which decodes the sounds.
step "memory in a level, with sound" sound_figures env SDL_AUDIODRIVER=dummy "$root/bench/sdl/idle_cpu.sh" "$seconds"
step "start-up" cat "$root/bench/sdl/startup.sh" "$startups"
step "a round of $words words in the window" window_figures "$build/bench/sdl/bench_sdl_window_session" "$words"

# The table. A row: benchmark, figure, unit, baseline (or -), goal, and how the goal reads:
#   below LIMIT (figure < LIMIT), atmost LIMIT, ratio LIMIT (figure / baseline <= LIMIT), plus LIMIT
#   (figure <= baseline + LIMIT), none.
awk -v minutes="$minutes" -v seconds="$seconds" -v words="$words" '
    FNR == NR { value[$1] = $2; next }
    function row(what, figure, unit, baseline, kind, limit, goal,    ratio, ok, shown, base) {
        if (!(figure in value)) { printf "%-38s %14s\n", what, "missing"; failed = 1; return }
        f = value[figure]
        base = baseline == "" ? "" : value[baseline]
        ratio = base == "" || base == 0 ? "-" : sprintf("%.2f", f / base)
        if (kind == "below") ok = f < limit
        else if (kind == "atmost") ok = f <= limit
        else if (kind == "ratio") ok = f / base <= limit
        else if (kind == "plus") ok = f <= base + limit
        shown = kind == "none" ? "-" : (ok ? "pass" : "FAIL")
        if (kind != "none" && !ok) failed = 1
        printf "%-38s %14s %14s %6s %-20s %s\n", what, fmt(f, unit), base == "" ? "-" : fmt(base, unit), ratio, goal, shown
    }
    function fmt(v, unit) {
        if (unit == "KiB") return sprintf("%.1f MiB", v / 1024)
        return sprintf("%.*f %s", unit == "%" ? 2 : 1, v, unit)
    }
    END {
        printf "%-38s %14s %14s %6s %-20s %s\n", "benchmark", "figure", "baseline", "ratio", "goal", "result"
        row("frame logic, minute 1, median", "session_minute1_median_us", "us", "", "below", 100, "< 0.1 ms")
        row("frame logic, minute 1, p99", "session_minute1_p99_us", "us", "", "below", 1000, "< 1 ms")
        m = "session_minute" minutes
        row("frame logic, minute " minutes ", median", m "_median_us", "us", "session_minute1_median_us", "below", 100, "< 0.1 ms")
        row("frame logic, minute " minutes ", p99", m "_p99_us", "us", "session_minute1_p99_us", "below", 1000, "< 1 ms")
        row("memory in play, minute 1", "session_minute1_rss_kib", "KiB", "session_start_rss_kib", "plus", 10240, "<= start + 10 MiB")
        row("memory in play, minute " minutes, m "_rss_kib", "KiB", "session_start_rss_kib", "plus", 10240, "<= start + 10 MiB")
        row("frames all tiles moving, median", "frames_words0_median_us", "us", "", "below", 100, "< 0.1 ms")
        row("frames all tiles moving, p99", "frames_words0_p99_us", "us", "", "below", 1000, "< 1 ms")
        row("same after 100 words, median", "frames_words100_median_us", "us", "frames_words0_median_us", "below", 100, "< 0.1 ms")
        row("same after 100 words, p99", "frames_words100_p99_us", "us", "frames_words0_p99_us", "below", 1000, "< 1 ms")
        row("calibration, one job", "calibrate_rounds_per_second", "rounds/s", "", "none", 0, "-")
        row("CPU, splash (window up, to the menu)", "splash_cpu_percent", "%", "", "atmost", 1, "<= 1 %")
        row("CPU, main menu idle (" seconds " s)", "menu_cpu_percent", "%", "", "atmost", 0.3, "<= 0.3 %")
        row("CPU, board at rest (" seconds " s)", "board_cpu_percent", "%", "", "atmost", 1, "<= 1 %")
        row("CPU, level select dragged (" seconds " s)", "levels_drag_cpu_percent", "%", "", "atmost", 20, "<= 20 %")
        row("CPU, board, a key a second (" seconds " s)", "board_typing_cpu_percent", "%", "", "atmost", 10, "<= 10 %")
        row("CPU, level select dragged, OpenGL", "opengl_levels_drag_cpu_percent", "%", "", "none", 0, "- (SDL_RENDER_DRIVER)")
        row("CPU, board, a key a second, OpenGL", "opengl_board_typing_cpu_percent", "%", "", "none", 0, "- (SDL_RENDER_DRIVER)")
        row("CPU, uncapped present loop", "uncapped_cpu_percent", "%", "", "none", 0, "- (for scale)")
        row("start-up to first frame", "game_first_frame_ms", "ms", "empty_window_ms", "ratio", 1.1, "<= 1.1 x empty")
        row("peak memory at start", "game_max_rss_kib", "KiB", "empty_window_max_rss_kib", "ratio", 1.15, "<= 1.15 x empty")
        row("memory in a level, window", "board_rss_kib", "KiB", "game_max_rss_kib", "plus", 5120, "<= start + 5 MiB")
        row("same with sound", "sound_board_rss_kib", "KiB", "game_max_rss_kib", "none", 0, "- (SDL_AUDIODRIVER)")
        row("memory after " words " words, window", "window_words_rss_kib", "KiB", "window_start_rss_kib", "plus", 5120,
            "<= start + 5 MiB")
        print ""
        print "Frame logic: the world frame and collecting the draw list, as the desktop loop does each frame; the"
        print "session tops up the timer bar every frame to keep one round going. Memory after " words " words: the same"
        print "round painted into a window, against a second into it."
        exit failed
    }' "$figures" /dev/null
