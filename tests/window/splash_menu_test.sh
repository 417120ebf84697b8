#!/usr/bin/env bash
# The real game in a window under a virtual X server, from its start: the splash opens the main
# menu by itself, the app-open ad it shows is closed by its close control, the mouse clicks the
# menu's Play button and the loading screen leads into the park square.
# Where Play is comes from a headless state dump of the menu at the window's own size.
# Usage: splash_menu_test.sh PARKPLAY WORK_DIR. Exit 77: skipped.
set -u
parkplay=$1
work=$2

. "$(dirname "$0")/xvfb.sh"
need xdotool xdotool
need jq jq
rm -rf "$work"
mkdir -p "$work"

# until_in FILE PATTERN SECONDS: waits for a line of the window's trace FILE matching PATTERN.
until_in() {
    for _ in $(seq $(($3 * 10))); do
        grep -qE -- "$2" "$work/window/$1" 2>/dev/null && return 0
        kill -0 "$app" 2>/dev/null || fail "the window closed while waiting for \"$2\" in $1"
        sleep 0.1
    done
    fail "no \"$2\" in the window's $1 within $3 s"
}
until_logged() { until_in log.txt "$1" "$2"; }
# until_scene NAME SECONDS: NAME has become the active scene.
until_scene() { until_in scenes.txt "^[0-9]+ $1 [0-9]+\$" "$2"; }

# click X Y: a mouse click at a point of the window (pixels from its top left).
click() {
    xdotool mousemove $((X + $1)) $((Y + $2))
    sleep 0.2
    xdotool mousedown 1
    sleep 0.15
    xdotool mouseup 1
}

# A returning player: the privacy notice was accepted on an earlier start (its first showing
# has replays of its own), so the menu opens on Play.
printf '%s\n' 'start "Main Menu"' "wait 1" 'tap "Canvas/Privacy Notice/Yes"' "wait 0.5" \
    'expect active "Canvas/Privacy Notice" false' >"$work/accept.replay"
"$parkplay" --headless --replay "$work/accept.replay" --trace "$work/accept" \
    --data-dir "$work/data-window" >"$work/accept.txt" 2>&1 || fail "the notice can't be accepted"

start_xvfb "$work"
"$parkplay" --window 960x540 --seconds 100 --trace "$work/window" \
    --data-dir "$work/data-window" >"$work/window.txt" 2>&1 &
app=$!
wait_for_window "$work/window.txt"
eval "$(xdotool getwindowgeometry --shell "$wid")" # X, Y, WIDTH, HEIGHT
[ "${WIDTH}x${HEIGHT}" = "960x540" ] || fail "the window is ${WIDTH}x${HEIGHT}, not 960x540"

# The menu keeps its view at 3:2: on a wider window the game view is centred between bars, and
# the ad layer and the menu's canvas both lie on that view.
VW=$WIDTH
[ $((WIDTH * 2)) -gt $((HEIGHT * 3)) ] && VW=$((HEIGHT * 3 / 2))
OX=$(((WIDTH - VW) / 2))

# Play's centre on the screen: a centred child of a canvas scaled by its match.
printf '%s\n' "screen $VW $HEIGHT" 'start "Main Menu"' "wait 1" "dump menu.json" \
    >"$work/survey.replay"
"$parkplay" --headless --replay "$work/survey.replay" --trace "$work/survey" \
    --data-dir "$work/data-survey" >"$work/survey.txt" 2>&1 || fail "the headless survey failed"
play=$(jq -r --argjson w "$VW" --argjson h "$HEIGHT" '
    def obj($p): [.objects[] | select(.path == $p)][0];
    def comp($o; $t): [$o.components[] | select(.type == $t)][0].fields;
    obj("Canvas/Play") as $play | comp(obj("Canvas"); "Canvas") as $canvas
    | if $play == null then "error: there is no Canvas/Play"
      elif $play.parent != "Canvas" or comp($play; "UiRect").anchor != [0.5, 0.5] then
        "error: Play is not a centred child of the Canvas as this test reckons"
      else
        (if $canvas.match == "Height" then $h / $canvas.referenceResolution[1]
         else $w / $canvas.referenceResolution[0] end) as $k
        | "\($w / 2 + $play.position[0] * $k | round) \($h / 2 - $play.position[1] * $k | round)"
      end' "$work/survey/menu.json") || fail "the survey cannot be read"
case $play in error:*) fail "${play#error: }" ;; esac
read -r px py <<<"$play"
px=$((OX + px))

until_scene Splash 30
# The splash's 5 s of play, then the app-open ad over the menu.
until_scene "Main Menu" 20
until_logged "Showing app open ad\\." 5
# The ad layer's close control sits in its top-right corner: a square of a tenth of the
# window's shorter side, a quarter of its side in from the edges.
side=$((HEIGHT / 10))
[ "$side" -ge 32 ] || side=32
cx=$((OX + VW - side / 4 - side / 2))
cy=$((side / 4 + side / 2))
sleep 0.5
click "$cx" "$cy"
until_logged "App open ad full screen content closed\\." 5

sleep 0.5
click "$px" "$py"
until_scene LoadingScene 10
until_scene "Main Scene" 15

close_app
[ "$status" -eq 0 ] || fail "the window exited with $status"
[ "$(grep -c "Showing app open ad." "$work/window/log.txt")" -eq 1 ] ||
    fail "the app-open ad was shown $(grep -c "Showing app open ad." "$work/window/log.txt") times"
echo "window splash to park: the splash, the menu (Play at $play), the loading screen, the park"
