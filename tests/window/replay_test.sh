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

. "$(dirname "$0")/xvfb.sh"
rm -rf "$work"
mkdir -p "$work"
start_xvfb "$work"

"$parkplay" --headless --replay "$replay" --trace "$work/headless" --data-dir "$work/data-h" \
    >"$work/headless.txt" 2>&1 || { cat "$work/headless.txt"; echo "FAIL: headless"; exit 1; }

start=$(date +%s.%N)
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
