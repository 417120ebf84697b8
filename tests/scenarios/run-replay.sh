#!/usr/bin/env bash
# Plays one replay headless with a trace and a data folder of its own; its exit status is the
# test's (the game's log and the failed expect are printed by the game).
set -uo pipefail
parkplay="$1"
replay="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$parkplay" --headless --replay "$replay" --trace "$work/trace" --data-dir "$work/data"
