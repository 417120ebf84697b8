#!/usr/bin/env bash
# Plays the tour headless, then fails on any error line in its log; the trace (with a picture
# of every scene) is kept in the build folder to look at.
set -uo pipefail
parkplay="$1"
replay="$2"
trace="$(pwd)/tour-trace"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$trace"
"$parkplay" --headless --replay "$replay" --trace "$trace" --data-dir "$work/data" || exit $?
# No log would pass the check below unread.
[ -s "$trace/log.txt" ] || { echo "tour: no log in $trace" >&2; exit 1; }
# The lines the game writes at error level on purpose (a won burger, a locked entry asked for).
expected='^[0-9]+ error (Game Completed|I Want Purchase This Item)$'
if grep -E '^[0-9]+ error ' "$trace/log.txt" | grep -Ev "$expected"; then
    echo "tour: errors were logged (above)" >&2
    exit 1
fi
