#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build for FUZZ_SECONDS (default 60), at
# most JOBS (default 4) at once, each from its corpus in fuzz/corpus/<target>
# (the inputs it finds go to build/fuzz/corpus/<target>), and prints one line
# per target: executions, coverage (edges), corpus size and findings. Every
# input that made a target fail is copied into fuzz/corpus/<target>, so that
# the replay in `make test` keeps it fixed; the script then exits 1.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-60}
jobs=${JOBS:-4}
[ "$jobs" -gt 4 ] && jobs=4
build=$root/build/fuzz
targets=(client server script text)

run_one() {
    local t=$1 work=$build/corpus/$t art=$build/findings/$t/
    mkdir -p "$work" "$art"
    "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$art" \
        -timeout=30 "$work" "$root/fuzz/corpus/$t" > "$build/fuzz-$t.log" 2>&1
}

pids=()
for t in "${targets[@]}"; do
    run_one "$t" &
    pids+=($!)
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
done
wait

status=0
printf '%-8s %12s %10s %8s %9s\n' target executions coverage corpus findings
for t in "${targets[@]}"; do
    log=$build/fuzz-$t.log
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    corp=$(grep -o 'corp: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    findings=0
    for f in "$build/findings/$t"/*; do
        [ -f "$f" ] || continue
        findings=$((findings + 1))
        cp "$f" "$root/fuzz/corpus/$t/$(basename "$f")"
    done
    rm -f "$build/findings/$t"/*
    [ "$findings" -gt 0 ] && status=1
    printf '%-8s %12s %10s %8s %9s\n' "$t" "${runs:-?}" "${cov:-?}" "${corp:-?}" "$findings"
done
[ $status -ne 0 ] && echo "findings copied into fuzz/corpus/<target>; logs in build/fuzz/fuzz-<target>.log"
exit $status
