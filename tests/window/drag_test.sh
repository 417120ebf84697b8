#!/usr/bin/env bash
# The real window under a virtual X server: the mouse presses the box in the middle of the
# window, drags it 100 pixels right and lets go; the box's onPress, onDrag and onRelease run and
# it ends up about 1.85 units right (54 pixels a unit in a 960 × 540 window showing a 3:2 view).
# Usage: drag_test.sh FIXTURE_PROGRAM CONTENT_DIR WORK_DIR. Exit 77: skipped.
set -u
fixture=$1
content=$2
work=$3

. "$(dirname "$0")/xvfb.sh"
need xdotool xdotool
rm -rf "$work"
mkdir -p "$work"
start_xvfb "$work"

"$fixture" --content "$content" --window 960x540 --seconds 60 --trace "$work/trace" \
    --screenshot "$work/last.png" >"$work/out.txt" 2>&1 &
app=$!
wait_for_window "$work/out.txt"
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

close_app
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
