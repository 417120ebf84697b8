#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz build, each for SECONDS, on the seeds from seeds.sh and what
# earlier runs added. A crash, a sanitizer report, an input slower than FUZZ_TIMEOUT seconds or
# a run past FUZZ_RSS_MB fails the run; the input is left in <build>/artifacts/<target>/.
#   fuzz/run.sh [-b build/fuzz] [-s SECONDS] [-r RUNS] [-j PARALLEL] [-k] [target...]
# -r stops each target after RUNS inputs, with no time limit unless -s is given too.
# -k keeps going after a finding (fork mode) to gather every crash of the time given.
set -uo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz
seconds=${FUZZ_SECONDS:-}
runs=${FUZZ_RUNS:-}
parallel=${FUZZ_JOBS:-1}
keep_going=0
while getopts "b:s:r:j:k" opt; do
    case $opt in
    b) build=$OPTARG ;;
    s) seconds=$OPTARG ;;
    r) runs=$OPTARG ;;
    j) parallel=$OPTARG ;;
    k) keep_going=1 ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
# A count of runs alone is not cut short by the default time.
if [ -z "$seconds" ]; then
    if [ -n "$runs" ]; then seconds=0; else seconds=60; fi
fi
limits=(-max_total_time="$seconds")
[ -n "$runs" ] && limits+=(-runs="$runs")
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(scene template clip sprites sounds buildlist replay record)

./fuzz/seeds.sh "$build" >/dev/null
mkdir -p "$build/logs"
run_one() {
    local t=$1
    local exe="$build/fuzz/fuzz_$t"
    [ -x "$exe" ] || { echo "$t: no $exe (build the fuzz preset)"; return 1; }
    mkdir -p "$build/artifacts/$t"
    # Findings of this run only: those of earlier runs stay, but do not count again.
    local marker="$build/logs/$t.start"
    touch "$marker"
    local extra=()
    [ $keep_going -eq 1 ] && extra=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
    local start=$SECONDS
    "$exe" "$build/corpus/$t" -dict="${FUZZ_DICT_DIR:-fuzz/dict}/${t/template/scene}.dict" "${limits[@]}" \
        -timeout="${FUZZ_TIMEOUT:-10}" -rss_limit_mb="${FUZZ_RSS_MB:-2048}" \
        -malloc_limit_mb="${FUZZ_RSS_MB:-2048}" -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$t/" "${extra[@]}" >"$build/logs/$t.log" 2>&1
    local rc=$?
    local execs
    execs=$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$build/logs/$t.log" | tail -1 |
        grep -Eo '[0-9]+$')
    [ -n "$execs" ] || execs=$(grep -Eo '^#[0-9]+' "$build/logs/$t.log" | tail -1 | tr -d '#')
    local found
    found=$(find "$build/artifacts/$t" -type f -newer "$marker" | wc -l)
    echo "$t: status $rc, ${execs:-?} inputs in $((SECONDS - start))s, $found saved in $build/artifacts/$t"
    [ $rc -eq 0 ] && [ "$found" -eq 0 ]
}

failed=0
running=0
for t in "${targets[@]}"; do
    run_one "$t" &
    running=$((running + 1))
    if [ $running -ge "$parallel" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
done
while [ $running -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
[ $failed -eq 0 ] && echo "fuzz: no findings" || echo "fuzz: findings (see $build/logs)"
exit $failed
