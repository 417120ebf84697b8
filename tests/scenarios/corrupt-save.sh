#!/usr/bin/env bash
# A saved scene that can't be read: the replay plays the scene as on a first visit, and the
# file is kept aside, byte for byte, next to where it was.
set -euo pipefail
parkplay="$1"
replay="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
printf 'not a saved scene \x00\xff' > "$work/data/Main Scene.dat"
cp "$work/data/Main Scene.dat" "$work/original"
"$parkplay" --headless --replay "$replay" --trace "$work/trace" --data-dir "$work/data"
cmp "$work/original" "$work/data/Main Scene.dat.corrupt-1"
test "$(grep -c 'moved aside' "$work/trace/log.txt")" -eq 1
echo "corrupt save: kept aside, the scene started fresh"
