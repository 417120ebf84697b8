# Sourced by the window tests: a virtual X server of the test's own, the program's window in it,
# and the skip status (77) when the machine lacks what they need.

skip() {
    echo "SKIPPED: $*"
    exit 77
}

# need COMMAND PACKAGE
need() { command -v "$1" >/dev/null || skip "$1 is not installed (apt-get install $2)"; }

app=""
xvfb=""
cleanup() {
    if [ -n "$app" ]; then kill "$app" 2>/dev/null; fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null; fi
    wait 2>/dev/null
}
trap cleanup EXIT

# start_xvfb WORK_DIR: a server on a display number it picks itself (so that tests running at
# once never share one), DISPLAY set to it.
# fail WHY...: the test fails, showing the end of the window's output and log in $work.
fail() {
    echo "FAIL: $*"
    for f in window.txt window/log.txt; do
        [ -f "$work/$f" ] && { echo "--- $f"; tail -40 "$work/$f"; }
    done
    exit 1
}

start_xvfb() {
    need Xvfb xvfb
    local work=$1
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { cat "$work/xvfb.log"; skip "Xvfb did not start"; }
    export DISPLAY=":$(head -1 "$work/display")"
    unset WAYLAND_DISPLAY SDL_VIDEODRIVER
    # No sound device: a busy or missing one can hold the program up at start or quit.
    export SDL_AUDIODRIVER=dummy
    # Under the sanitizers, no leak check for the windowed program: the display stack (the
    # desktop bus, the GL driver's compiled code) keeps allocations until exit. The painter,
    # input and sound are leak-checked by platform_tests.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}

# wait_for_window OUTPUT_FILE: sets `wid` to the window of the program started as `app`.
wait_for_window() {
    wid=""
    # Up to 60 s: a sanitizer build on a busy machine starts slowly.
    for _ in $(seq 600); do
        wid=$(xdotool search --name '^parkplay$' 2>/dev/null | head -1)
        [ -n "$wid" ] || wid=$(xdotool search --pid "$app" 2>/dev/null | head -1)
        [ -n "$wid" ] && return 0
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    echo "no window appeared"
    cat "$1"
    exit 1
}

# close_app: SDL turns SIGTERM into a quit, as if by the close button; sets `status`.
close_app() {
    kill -TERM "$app"
    for _ in $(seq 150); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$app" 2>/dev/null; then
        echo "FAIL: the window did not close on SIGTERM"
        kill -KILL "$app"
    fi
    wait "$app"
    status=$?
    app=""
}
