#!/usr/bin/env bash
# A headless run writes the events it caused to analytics.jsonl in its data folder, as sent.
set -euo pipefail
parkplay="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$parkplay" --headless --scene "Main Scene" --seconds 1 --data-dir "$work/data" > "$work/out.txt" 2>&1
expected='{"frame":1,"name":"GamePlay","parameters":{"SceneStart":"Main Scene"}}'
if ! grep -qxF -- "$expected" "$work/data/analytics.jsonl"; then
    echo "expected the line $expected in analytics.jsonl, found:"
    cat "$work/data/analytics.jsonl" 2>/dev/null || echo "(no file)"
    exit 1
fi
echo "analytics-sink: ok"
