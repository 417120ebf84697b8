#!/usr/bin/env bash
# The real window under a virtual X server: the mouse presses the box in the middle of the
# window, drags it 100 pixels right and lets go; the box's onPress, onDrag and onRelease run and
# it ends up about 1.85 units right (54 pixels a unit in a 960 × 540 window showing a 3:2 view).
# Usage: drag_test.sh FIXTURE_PROGRAM CONTENT_DIR WORK_DIR. Exit 77: skipped.
set -u
fixture=$1
content=$2
work=$3

skip() { echo "SKIPPED: $*"; exit 77; }
command -v Xvfb >/dev/null || skip "Xvfb is not installed (apt-get install xvfb)"
command -v xdotool >/dev/null || skip "xdotool is not installed (apt-get install xdotool)"

rm -rf "$work"
mkdir -p "$work"
display=""
for n in $(seq 90 190); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=$n; break; fi
done
[ -n "$display" ] || skip "no free X display number"

Xvfb ":$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
app=""
cleanup() {
    if [ -n "$app" ]; then kill "$app" 2>/dev/null; fi
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
[ -e "/tmp/.X11-unix/X$display" ] || { cat "$work/xvfb.log"; skip "Xvfb did not start"; }
export DISPLAY=":$display"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# Under the sanitizers, no leak check for this process: the display stack (the desktop bus, the
# GL driver's compiled code) keeps allocations until exit. The painter, input and sound are
# leak-checked by platform_tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
"$fixture" --content "$content" --window 960x540 --seconds 60 --trace "$work/trace" \
    --screenshot "$work/last.png" >"$work/out.txt" 2>&1 &
app=$!

wid=""
for _ in $(seq 150); do
    wid=$(xdotool search --name '^parkplay$' 2>/dev/null | head -1)
    [ -n "$wid" ] && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$wid" ]; then
    echo "no window appeared"
    cat "$work/out.txt"
    exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$wid")" # X, Y, WIDTH, HEIGHT
cx=$((X + WIDTH / 2))
cy=$((Y + HEIGHT / 2))
sleep 0.5 # the scene's first frames
xdotool mousemove "$cx" "$cy"
sleep 0.2
xdotool mousedown 1
sleep 0.3
for step in 1 2 3 4 5; do
    xdotool mousemove $((cx + step * 20)) "$cy"
    sleep 0.1
done
sleep 0.2
xdotool mouseup 1
sleep 0.5

# SDL turns SIGTERM into a quit: the window closes as if by its close button.
kill -TERM "$app"
for _ in $(seq 150); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then
    echo "FAIL: the window did not close on SIGTERM"
    kill -KILL "$app"
fi
wait "$app"
status=$?
app=""

logs="$work/out.txt"
[ -f "$work/trace/log.txt" ] || { echo "FAIL: the run wrote no trace"; exit 1; }
logs="$work/trace/log.txt"
fail=0
for hook in "onPress" "onDrag" "onRelease"; do
    if ! grep -q "probe Box: $hook" $logs; then
        echo "FAIL: the box got no $hook"
        fail=1
    fi
done
x=$(grep -o "onRelease at ([-0-9.]*" "$work/out.txt" | head -1 | sed 's/.*(//')
if [ -n "$x" ] && ! awk -v x="$x" 'BEGIN { exit !(x > 1.5 && x < 2.2) }'; then
    echo "FAIL: the box was let go at x = $x, not about 1.85"
    fail=1
fi
if [ "$status" -ne 0 ]; then
    echo "FAIL: the window exited with $status"
    fail=1
fi
[ -f "$work/last.png" ] || { echo "FAIL: no screenshot at the end"; fail=1; }
if [ "$fail" -ne 0 ]; then
    echo "--- output"
    cat "$work/out.txt"
    exit 1
fi
echo "window drag: onPress, onDrag and onRelease, let go at x = $x"
