#!/usr/bin/env bash
# A replay's exit status: 2 for an unusable line, 1 for a failed expect, with the line named.
set -uo pipefail
parkplay="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
check() { # expected-status expected-text script
    printf '%s\n' "$3" > "$work/x.replay"
    out=$("$parkplay" --headless --replay "$work/x.replay" --data-dir "$work/data" 2>&1)
    status=$?
    if [ "$status" -ne "$1" ] || ! grep -qF -- "$2" <<<"$out"; then
        echo "for: $3"; echo "expected status $1 and \"$2\", got $status:"; echo "$out"; exit 1
    fi
}
check 2 "line 2: unknown command \"jump\"" $'wait 0.1\njump'
check 2 "line 1:" 'wait soon'
check 2 "line 3: a quote is not closed" $'wait 0.1\n\nexpect scene "Nowhere'
check 1 "line 2: expected scene \"Nowhere\", found \"Main Scene\"" $'frames 2\nexpect scene "Nowhere"'
check 0 "" $'frames 2\nexpect scene "Main Scene"'
echo "exit-status: ok"
