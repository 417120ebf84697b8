#!/usr/bin/env bash
# Gathers each fuzz target's seed inputs from the authored content, the test fixtures and the
# scenario replays into <build>/corpus/<target>/ (default build/fuzz). The copies stay in the
# build folder; what the fuzzer adds there is kept between runs.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/fuzz}/corpus"

seed() { # seed <target> <files...>
    local target=$1
    shift
    mkdir -p "$out/$target"
    for f in "$@"; do
        [ -f "$f" ] || continue
        # Named by content, so that seeding again adds no copies.
        cp "$f" "$out/$target/seed-$(sha1sum "$f" | cut -c1-16)"
    done
}

shopt -s nullglob
seed scene content/scenes/*.json tests/fixtures/*/scenes/*.json tests/fixtures/bad/*.json
seed template content/templates/*.json tests/fixtures/*/templates/*.json
seed clip content/clips/*.json
seed sprites content/sprites.json tests/fixtures/*/sprites.json tests/fixtures/art/*.json
seed sounds content/sounds.json
seed buildlist content/build.json tests/fixtures/*/build.json
seed replay tests/scenarios/*.replay
seed record tests/fixtures/records/*.dat
for t in "$out"/*/; do
    echo "$(basename "$t"): $(find "$t" -type f | wc -l) inputs"
done
