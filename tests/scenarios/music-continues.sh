#!/usr/bin/env bash
# Music across scene changes, read from the trace's sounds: the square's tune starts once and
# plays on through the loading screen until the pool party's own tune takes over; that one
# starts once and is still playing in the changing room.
set -euo pipefail
parkplay="$1"
replay="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$parkplay" --headless --replay "$replay" --trace "$work/trace" --data-dir "$work/data"
sounds="$work/trace/sounds.jsonl"
entered() { awk -v scene="$1" '{ f = $1; $1 = ""; $NF = ""; gsub(/^ +| +$/, "");
    if ($0 == scene) { print f; exit } }' "$work/trace/scenes.txt"; }
loading=$(entered "LoadingScene")
pool=$(entered "Pool Party")
room=$(entered "Changing Room")
test -n "$loading" && test -n "$pool" && test -n "$room"
count() { jq -s --arg clip "$1" --arg event "$2" \
    '[.[] | select(.clip == $clip and .event == $event)] | length' "$sounds"; }
fail() { echo "music: $*" >&2; exit 1; }

[ "$(count music_park start)" -eq 1 ] || fail "the square's tune did not start exactly once"
park_stop=$(jq -s '[.[] | select(.clip == "music_park" and .event == "stop") | .frame] | min' \
    "$sounds")
[ "$park_stop" != null ] && [ "$park_stop" -ge "$pool" ] ||
    fail "the square's tune stopped at frame $park_stop, before the pool party ($pool)"
[ "$(count music_pool start)" -eq 1 ] || fail "the pool party's tune did not start exactly once"
pool_start=$(jq -s '[.[] | select(.clip == "music_pool" and .event == "start") | .frame][0]' \
    "$sounds")
[ "$pool_start" -ge "$pool" ] && [ "$pool_start" -lt "$room" ] ||
    fail "the pool party's tune started at frame $pool_start"
[ "$(count music_pool stop)" -eq 0 ] || fail "the pool party's tune stopped"
echo "music: one tune through the loading screen, one through the pool party and its room"
