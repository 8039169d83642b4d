# Sourced by the windowed tests: starts an X server of their own in a fresh folder, $work, and sets
# DISPLAY to it; both go when the test ends. Skips the test (77) without Xvfb.
command -v Xvfb >/dev/null || { echo "skipped: Xvfb is not installed (the xvfb package)"; exit 77; }

work=$(mktemp -d)
# Xvfb picks a free display itself and writes its number, so tests side by side never collide.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
[[ -s "$work/display" ]] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
export DISPLAY=":$(cat "$work/display")" SDL_AUDIODRIVER=dummy
# The display's own libraries (D-Bus, the GL driver) keep allocations to the end, as leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
