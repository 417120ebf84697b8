#!/usr/bin/env bash
# Two runs with one data folder: the first accepts the privacy notice, the second starts with
# the notice already gone.
set -euo pipefail
parkplay="$1"
first="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/second.replay" <<'REPLAY'
start "Main Menu"
wait 1
expect pref "PrivacyPanelShownOnce" 1
expect active "Canvas/Privacy Notice" false
REPLAY
"$parkplay" --headless --replay "$first" --trace "$work/first" --data-dir "$work/data"
"$parkplay" --headless --replay "$work/second.replay" --trace "$work/second" --data-dir "$work/data"
echo "second run: the privacy notice was not asked again"
