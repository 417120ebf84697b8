#!/usr/bin/env bash
# A replay's exit status: 2 for an unusable line or option, 1 for a failed expect, with the line
# named.
set -uo pipefail
parkplay="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
check() { # expected-status expected-text script
    printf '%s\n' "$3" > "$work/x.replay"
    out=$("$parkplay" --headless --replay "$work/x.replay" --data-dir "$work/data" 2>&1)
    status=$?
    if [ "$status" -ne "$1" ] || ! grep -qF -- "$2" <<<"$out"; then
        echo "for: $3"; echo "expected status $1 and \"$2\", got $status:"; echo "$out"; exit 1
    fi
}
check 2 "line 2: unknown command \"jump\"" $'wait 0.1\njump'
check 2 "line 1:" 'wait soon'
check 2 "line 3: a quote is not closed" $'wait 0.1\n\nexpect scene "Nowhere'
check 1 "line 2: expected scene \"Nowhere\", found \"Splash\"" $'frames 2\nexpect scene "Nowhere"'
check 0 "" $'frames 2\nexpect scene "Splash"'
check 2 "line 2: x: \"nan\" is not a finite number" $'frames 1\nexpect position "Camera" nan 0'
check 2 "line 1: the tolerance" 'expect position "Camera" 0 0 tolerance inf'
check 2 "line 1: the script plays more than 3600 seconds" 'wait 1e12'
check 2 "line 2: the script plays more than 3600 seconds" $'fps 60\nframes 1000000000'
check 2 "line 1: the frames per second are at most 1000" 'fps 1000000000'
check 2 "line 1: \"log.txt\" is a file of the trace itself" 'screenshot "log.txt"'
check 2 "line 1: a file name cannot hold a control character" $'dump "a\x01b"'
check 2 "line 2: no full-screen ad is showing to close" $'frames 1\nad close'
# Without a trace folder a screenshot would go nowhere.
check 2 "line 2: \"screenshot\" writes into the trace folder" $'frames 1\nscreenshot a.png'

# The whole command line, its exit status and what it says.
run() { # expected-status expected-text args...
    want="$1"
    text="$2"
    shift 2
    out=$("$parkplay" "$@" 2>&1)
    status=$?
    if [ "$status" -ne "$want" ] || ! grep -qF -- "$text" <<<"$out"; then
        echo "for: $*"; echo "expected status $want and \"$text\", got $status:"; echo "$out"
        exit 1
    fi
}
printf 'frames 2\n' > "$work/short.replay"
run 2 "--seconds" --headless --seconds nan --data-dir "$work/data"
run 2 "--seconds" --headless --seconds 1e300 --data-dir "$work/data"
run 2 "--seconds" --headless --replay "$work/short.replay" --seconds 1 --data-dir "$work/data"
run 2 "--data-dir" --headless --seconds 0.1 --data-dir ""
run 2 "larger than 1048576 bytes" --headless --replay /dev/zero --data-dir "$work/data"
run 0 "scenes are valid" validate --log-level error
# A replay's --screenshot is its last frame; a failed one fails the run.
run 0 "" --headless --replay "$work/short.replay" --screenshot "$work/last.png" \
    --data-dir "$work/data"
[ -s "$work/last.png" ] || { echo "no screenshot of the replay's last frame"; exit 1; }
mkdir -p "$work/trace/taken.png"
printf 'frames 1\nscreenshot taken.png\n' > "$work/shot.replay"
run 2 "line 2: the screenshot taken.png could not be written" --headless \
    --replay "$work/shot.replay" --trace "$work/trace" --data-dir "$work/data"
echo "exit-status: ok"
