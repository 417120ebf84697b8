#!/usr/bin/env bash
# The real window under a virtual X server: F11 twice gives back the window as it was, at its
# size and place, and the game's screen (the picture it paints) at the size it had.
# Usage: fullscreen_test.sh FIXTURE_PROGRAM CONTENT_DIR WORK_DIR. Exit 77: skipped.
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
sleep 0.5 # the scene's first frames
geometry() { xdotool getwindowgeometry "$wid" | tr -s ' ' | grep -E 'Position|Geometry' | sed 's/ (screen.*//'; }
before=$(geometry)
xdotool key --window "$wid" F11
sleep 0.8
xdotool key --window "$wid" F11
sleep 0.8
after=$(geometry)

close_app

fail=0
if ! grep -q "window: full screen" "$work/trace/log.txt"; then
    echo "FAIL: F11 did not make the window full screen"
    fail=1
fi
if [ "$after" != "$before" ]; then
    echo "FAIL: after F11 twice the window is $(echo $after), not $(echo $before)"
    fail=1
fi
# The screenshot is the game's screen: the 3:2 view fitted into a 960 x 540 window again
# (it stays 1080 x 720, fitted into the whole display, when the window keeps the full size).
size=$(od -An -tu1 -j16 -N8 "$work/last.png" 2>/dev/null | awk '{ print ($3 * 256 + $4) "x" ($7 * 256 + $8) }')
if [ "$size" != "810x540" ]; then
    echo "FAIL: the game's screen is $size after F11 twice, not 810x540"
    fail=1
fi
[ "$status" -eq 0 ] || { echo "FAIL: the window exited with $status"; fail=1; }
if [ "$fail" -ne 0 ]; then
    echo "--- output"
    cat "$work/out.txt"
    exit 1
fi
echo "window full screen: back to $(echo $before) and an 810x540 screen after F11 twice"
