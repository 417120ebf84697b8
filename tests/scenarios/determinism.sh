#!/usr/bin/env bash
# The same replay with the same seed twice: the traces and state dumps must be identical.
set -euo pipefail
parkplay="$1"
replay="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each run has a data folder of its own at the same path, so that the paths in the log agree.
for run in a b; do
    rm -rf "$work/data"
    "$parkplay" --headless --replay "$replay" --trace "$work/$run" --data-dir "$work/data" \
        --seed 42 > "$work/$run.out" 2>&1 || { cat "$work/$run.out"; exit 1; }
done
diff -r "$work/a" "$work/b"
test -s "$work/a/state.json"
test -s "$work/a/scenes.txt"
test -s "$work/a/mid.json"
echo "determinism: traces of two runs are identical"
