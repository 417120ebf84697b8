#!/usr/bin/env bash
# The real window under a virtual X server: F11 twice gives back the window as it was, at its
# size and place, and the game's screen (the picture it paints) at the size it had.
# Usage: fullscreen_test.sh FIXTURE_PROGRAM CONTENT_DIR WORK_DIR. Exit 77: skipped.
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
sleep 0.5 # the scene's first frames
geometry() { xdotool getwindowgeometry "$wid" | tr -s ' ' | grep -E 'Position|Geometry' | sed 's/ (screen.*//'; }
before=$(geometry)
xdotool key --window "$wid" F11
sleep 0.8
xdotool key --window "$wid" F11
sleep 0.8
after=$(geometry)

kill -TERM "$app"
for _ in $(seq 150); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then kill -KILL "$app"; fi
wait "$app"
status=$?
app=""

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
