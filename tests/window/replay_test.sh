#!/usr/bin/env bash
# A replay played in a window under a virtual X server: the window shows it at real speed, quits
# at the end of the script with the replay's status, and the run is the one headless plays.
# Usage: replay_test.sh PARKPLAY REPLAY SECONDS WORK_DIR, where SECONDS is how long the replay
# plays in game time. Exit 77: skipped.
set -u
parkplay=$1
replay=$2
seconds=$3
work=$4

skip() { echo "SKIPPED: $*"; exit 77; }
command -v Xvfb >/dev/null || skip "Xvfb is not installed (apt-get install xvfb)"

rm -rf "$work"
mkdir -p "$work"
display=""
for n in $(seq 191 290); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=$n; break; fi
done
[ -n "$display" ] || skip "no free X display number"

Xvfb ":$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait 2>/dev/null' EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
[ -e "/tmp/.X11-unix/X$display" ] || { cat "$work/xvfb.log"; skip "Xvfb did not start"; }

"$parkplay" --headless --replay "$replay" --trace "$work/headless" --data-dir "$work/data-h" \
    >"$work/headless.txt" 2>&1 || { cat "$work/headless.txt"; echo "FAIL: headless"; exit 1; }

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
start=$(date +%s.%N)
DISPLAY=":$display" SDL_VIDEODRIVER= SDL_AUDIODRIVER=dummy \
    "$parkplay" --replay "$replay" --trace "$work/window" --data-dir "$work/data-w" \
    >"$work/window.txt" 2>&1
status=$?
end=$(date +%s.%N)

fail=0
if [ "$status" -ne 0 ]; then echo "FAIL: the windowed replay exited with $status"; fail=1; fi
if ! grep -q "window: " "$work/window.txt"; then echo "FAIL: no window was opened"; fail=1; fi
if ! awk -v a="$start" -v b="$end" -v s="$seconds" 'BEGIN { exit !(b - a >= 0.9 * s) }'; then
    echo "FAIL: played in $(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }') s, not at real speed ($seconds s)"
    fail=1
fi
if ! cmp -s "$work/headless/state.json" "$work/window/state.json"; then
    echo "FAIL: the window's run ended unlike the headless one"
    diff <(tr ',' '\n' <"$work/headless/state.json") <(tr ',' '\n' <"$work/window/state.json") | head -20
    fail=1
fi
if [ "$fail" -ne 0 ]; then
    echo "--- output"
    cat "$work/window.txt"
    exit 1
fi
echo "window replay: $seconds s of play shown in $(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }') s, ending as headless"
