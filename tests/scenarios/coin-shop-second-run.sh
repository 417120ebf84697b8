#!/usr/bin/env bash
# Two runs with one data folder: the first buys the pirate boat, the second finds it unlocked
# (no padlock, no price, no purchase offered) with the balance as it was left.
set -euo pipefail
parkplay="$1"
first="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/second.replay" <<'REPLAY'
start "Coin Shop"
wait 1
expect pref "Coins" 0
expect field "Canvas/Coins Panel/Coins Text" "Text" "text" "0"
expect field "Pirate Boat" "UnlockingItems" "isItemUnlocked" true
expect active "Canvas/Locks/Pirate Boat" false
expect field "Roller Coaster" "UnlockingItems" "isItemUnlocked" false
tap "Pirate Boat"
frames 3
expect log "I Want Purchase This Item" 0
expect scene "LoadingScene"
wait 2
expect scene "Pirate Boat"
REPLAY
"$parkplay" --headless --replay "$first" --trace "$work/first" --data-dir "$work/data"
"$parkplay" --headless --replay "$work/second.replay" --trace "$work/second" --data-dir "$work/data"
echo "second run: the pirate boat stayed bought"
