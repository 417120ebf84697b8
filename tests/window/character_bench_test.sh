#!/usr/bin/env bash
# The real game in a window under a virtual X server, on "Main Scene": the mouse clicks the
# character panel's button, presses a character standing in the opened panel, drags it onto the
# bench and lets go. When the window is closed its trace's state.json has that character seated
# on one of the bench's points, in the scene's "Default" sorting layer and out of the panel.
# Where to click comes from headless runs at the window's own size: one reads the button, the
# characters, the bench and the camera from state dumps, one plays the same clicks by pixels
# and must seat the character too, so a scene that moved things fails here with a clear reason
# rather than in the window.
# Usage: character_bench_test.sh PARKPLAY WORK_DIR. Exit 77: skipped.
set -u
parkplay=$1
work=$2

. "$(dirname "$0")/xvfb.sh"
need xdotool xdotool
need jq jq
rm -rf "$work"
mkdir -p "$work"

# headless NAME SCRIPT_LINES...: plays the lines as a replay headless, trace in $work/NAME.
headless() {
    local name=$1
    shift
    printf '%s\n' "$@" >"$work/$name.replay"
    "$parkplay" --headless --replay "$work/$name.replay" --trace "$work/$name" \
        --data-dir "$work/data-$name" >"$work/$name.txt" 2>&1
    local code=$?
    [ "$code" -eq 0 ] || { cat "$work/$name.txt"; fail "the headless $name run ended with $code"; }
}

# seated STATE NAME: empty when the character NAME sits on the bench in STATE, else why not.
seated() {
    jq -r --arg name "$2" '
        [.objects[] | select(.name == $name and any(.components[]; .type == "CharacterManager"))]
        as $found
        | if ($found | length) != 1 then "there are \($found | length) characters named \($name)"
          else $found[0] as $c
            | [.objects[] | select(.path | startswith($c.path + "/")) | .renderers[].layer]
              as $layers
            | ($c.components[] | select(.type == "CharacterManager") | .fields.isInCharacterBar)
              as $inBar
            | if ($c.parent // "" | test("^Bench/Sitting/Point(\\[[0-9]+\\])?$") | not) then
                "\($name) is a child of \($c.parent // "nothing"), at \($c.position[0:2]), not of a bench seat point"
              elif ($layers | length) == 0 then "\($name) draws nothing"
              elif any($layers[]; . != "Default") then
                "\($name) draws in the sorting layers \($layers | unique), not only \"Default\""
              elif $inBar != false then "\($name) has isInCharacterBar \($inBar)"
              else empty end
          end' "$1"
}

start_xvfb "$work"
"$parkplay" --scene "Main Scene" --window 960x540 --seconds 100 --trace "$work/window" \
    --data-dir "$work/data-window" >"$work/window.txt" 2>&1 &
app=$!
wait_for_window "$work/window.txt"
eval "$(xdotool getwindowgeometry --shell "$wid")" # X, Y, WIDTH, HEIGHT
[ "${WIDTH}x${HEIGHT}" = "960x540" ] || fail "the window is ${WIDTH}x${HEIGHT}, not 960x540"

# The scene at the window's size, before and after the panel slides up.
headless survey "screen $WIDTH $HEIGHT" 'start "Main Scene"' "wait 1" "dump closed.json" \
    'tap "Canvas/Character Button"' "wait 2" "dump open.json"

# Screen points (pixels from the window's top left) of the button, a character in the panel
# near the middle of the view, and the middle of the bench's sitting area.
plan=$(jq -r -s --argjson w "$WIDTH" --argjson h "$HEIGHT" '
    def obj($s; $p): [$s.objects[] | select(.path == $p)][0];
    def comp($o; $t): [$o.components[] | select(.type == $t)][0].fields;
    def pix($x; $y): "\($x | round) \($h - $y | round)";
    .[0] as $closed | .[1] as $open | $open.camera as $cam
    | def toScreen($p):
        ($cam.orthographicSize * $cam.aspect) as $hw | $cam.orthographicSize as $hh
        | pix(($p[0] - $cam.position[0] + $hw) / (2 * $hw) * $w;
              ($p[1] - $cam.position[1] + $hh) / (2 * $hh) * $h);
      def colliderCentre($o):
        comp($o; "BoxCollider") as $b
        | [$o.position[0] + $b.offset[0] * $o.localScale[0],
           $o.position[1] + $b.offset[1] * $o.localScale[1]];
    obj($closed; "Canvas/Character Button") as $button
    | comp(obj($closed; "Canvas"); "Canvas") as $canvas
    | comp($button; "UiRect") as $rect
    | if $button == null then "error: there is no Canvas/Character Button"
      elif $button.parent != "Canvas" or $rect.anchor != [0.5, 0.5] or $rect.pivot != [0.5, 0.5]
      then "error: the button is not a centred child of the Canvas as this test reckons"
      else
        (if $canvas.match == "Height" then $h / $canvas.referenceResolution[1]
         else $w / $canvas.referenceResolution[0] end) as $k
        | [$open.objects[]
           | select(any(.components[]; .type == "CharacterManager" and .fields.isInCharacterBar))
           | {name, at: colliderCentre(.)}
           | . + {x: (((.at[0] - $cam.position[0]) / ($cam.orthographicSize * $cam.aspect)))}
           | select(.x > -0.6 and .x < 0.6)]
        | sort_by(if .x < 0 then -.x else .x end) as $standing
        | obj($open; "Bench/Sitting") as $bench
        | if ($standing | length) == 0 then "error: no character stands in the open panel in view"
          elif $bench == null or comp($bench; "BoxCollider") == null then
            "error: there is no Bench/Sitting area"
          else
            "name=\($standing[0].name | @sh)",
            "button=\(pix($w / 2 + $button.position[0] * $k; $h / 2 + $button.position[1] * $k) | @sh)",
            "character=\(toScreen($standing[0].at) | @sh)",
            "bench=\(toScreen(colliderCentre($bench)) | @sh)"
          end
      end' "$work/survey/closed.json" "$work/survey/open.json") || fail "the survey cannot be read"
case $plan in error:*) fail "${plan#error: }" ;; esac
eval "$plan"
read -r bx by <<<"$button"
read -r cx cy <<<"$character"
read -r sx sy <<<"$bench"
for p in "$bx $by" "$cx $cy" "$sx $sy"; do
    read -r x y <<<"$p"
    [ "$x" -gt 0 ] && [ "$x" -lt "$WIDTH" ] && [ "$y" -gt 0 ] && [ "$y" -lt "$HEIGHT" ] ||
        fail "a point of the plan is off the window: $p (button $button, $name at $character, bench $bench)"
done

# The same clicks by pixels (the replay's y is up) must seat the character headless.
headless plan "screen $WIDTH $HEIGHT" 'start "Main Scene"' "wait 1" \
    "tap $bx $((HEIGHT - by))" "wait 2" "down $cx $((HEIGHT - cy))" "frames 2" \
    "move $sx $((HEIGHT - sy)) over 0.6" "up" "wait 1.5"
why=$(seated "$work/plan/state.json" "$name")
[ -z "$why" ] || fail "played headless by pixels, the plan does not seat $name: $why"

# The window: its scene started, the button clicked, then the drag, tried again while the
# panel is still sliding up (a press on a sliding panel does nothing) until the character
# lands in an area.
for _ in $(seq 300); do
    grep -q "Active Scene : Main Scene" "$work/window/log.txt" 2>/dev/null && break
    kill -0 "$app" 2>/dev/null || fail "the window closed before its scene started"
    sleep 0.1
done
grep -q "Active Scene : Main Scene" "$work/window/log.txt" || fail "the window never started Main Scene"
sleep 1
xdotool mousemove $((X + bx)) $((Y + by))
sleep 0.2
xdotool mousedown 1
sleep 0.15
xdotool mouseup 1

landed() { grep -c "Object is dragged inside an area" "$work/window/log.txt"; }
before=$(landed)
attempt=0
while [ "$(landed)" -eq "$before" ] && [ "$attempt" -lt 4 ]; do
    attempt=$((attempt + 1))
    sleep $((attempt + 1)) # the slide takes 0.8 s of play
    xdotool mousemove $((X + cx)) $((Y + cy))
    sleep 0.2
    xdotool mousedown 1
    sleep 0.3
    for step in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove $((X + cx + (sx - cx) * step / 10)) $((Y + cy + (sy - cy) * step / 10))
        sleep 0.06
    done
    sleep 0.3
    xdotool mouseup 1
    for _ in $(seq 30); do
        [ "$(landed)" -eq "$before" ] || break
        sleep 0.1
    done
done
sleep 1 # the slide onto the seat

close_app
[ "$status" -eq 0 ] || fail "the window exited with $status"
[ -f "$work/window/state.json" ] || fail "the window's trace has no state.json"
why=$(seated "$work/window/state.json" "$name")
[ -z "$why" ] || fail "in the window, after $attempt drag(s) from ($character) to ($bench): $why"
echo "window character to bench: $name from the panel at ($character) onto the bench at" \
    "($bench), seated on $(jq -r --arg n "$name" '.objects[] | select(.name == $n) | .parent' \
        "$work/window/state.json" | head -1) after $attempt drag(s)"
