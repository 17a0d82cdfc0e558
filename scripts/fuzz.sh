#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer), writes their
# seed corpora and runs each target for SECONDS (default 60), or until it has run N inputs when
# -runs N is given, whichever comes first. Prints a table of the targets: executions, CPU seconds,
# executions per CPU second (so that a shared machine does not skew the speed), corpus size and
# findings. Exits non-zero when any target found a crash, a leak, a hang, excess memory use or a
# sanitizer report; the input that showed it is kept in BUILD_DIR/fuzz-artifacts/<target>/.
#
# Usage: scripts/fuzz.sh [-runs N] [SECONDS] [TARGET ...]      (all targets when none is named)
# Environment: BUILD_DIR (default build-fuzz), FUZZ_PARALLEL (targets run side by side, default 1).
# The corpus each target grows stays in BUILD_DIR/fuzz-corpus/<target>/ for the next run.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    echo "Usage: scripts/fuzz.sh [-runs N] [SECONDS] [TARGET ...]" >&2
    exit 2
}

runs=
if [ "${1:-}" = -runs ]; then
    [ $# -ge 2 ] && [[ $2 =~ ^[1-9][0-9]*$ ]] || usage
    runs=$2
    shift 2
fi
seconds=${1:-60}
[ $# -gt 0 ] && shift
[[ $seconds =~ ^[1-9][0-9]*$ ]] || usage
parallel=${FUZZ_PARALLEL:-1}
build_dir=${BUILD_DIR:-build-fuzz}

bash scripts/setup.sh clang libclang-rt-14-dev

CC=clang CXX=clang++ cmake -S . -B "$build_dir" -DDELVEMARK_FUZZ=ON -DDELVEMARK_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j2 --target fuzz_targets

seeds="$build_dir/fuzz-seeds"
rm -rf "$seeds"
"$build_dir/bin/make-fuzz-seeds" "$seeds"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for program in "$build_dir"/bin/fuzz_*; do
        targets+=("$(basename "$program")")
    done
fi

# The targets write their inputs into files; keep those in memory and remove them afterwards.
scratch=$(mktemp -d /dev/shm/delvemark-fuzz.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export DELVEMARK_FUZZ_SCRATCH=$scratch

logs="$build_dir/fuzz-logs"
mkdir -p "$logs"

run_target() {
    local name=$1
    local corpus="$build_dir/fuzz-corpus/$name"
    local artifacts="$build_dir/fuzz-artifacts/$name"
    mkdir -p "$corpus" "$artifacts" "$seeds/$name"
    rm -f "$logs/$name.status" "$logs/$name.cpu"
    local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
                -artifact_prefix="$artifacts/")
    [ -n "$runs" ] && args+=(-runs="$runs")
    [ -f "fuzz/dictionaries/$name.dict" ] && args+=(-dict="fuzz/dictionaries/$name.dict")
    if [ -f "fuzz/options/$name.args" ]; then
        local extra
        read -r -a extra < "fuzz/options/$name.args"
        args+=("${extra[@]}")
    fi
    local status=0
    local TIMEFORMAT='%U %S'
    # At the ordinary priority: on a machine others keep busy, a lowered one left a target a
    # fraction of its core, too little to reach its runs within its time.
    { time "$build_dir/bin/$name" "${args[@]}" "$corpus" "$seeds/$name" \
        > "$logs/$name.log" 2>&1 || status=$?; } 2> "$logs/$name.cpu"
    echo "$status" > "$logs/$name.status"
}

# What the log says went wrong; empty when nothing did.
finding_in() {
    local log=$1 status=$2
    if grep -q "ERROR: LeakSanitizer" "$log"; then echo "leak"
    elif grep -q "ERROR: AddressSanitizer" "$log"; then echo "AddressSanitizer report"
    elif grep -q "runtime error:" "$log"; then echo "UndefinedBehaviorSanitizer report"
    elif grep -q "ALARM: working on the last Unit" "$log"; then echo "hang (over 10 s on one input)"
    elif grep -q "out-of-memory" "$log"; then echo "out of memory"
    elif grep -q "deadly signal" "$log"; then echo "crash"
    elif [ "$status" != 0 ]; then echo "exit status $status"
    fi
}

echo "Fuzzing ${#targets[@]} targets for $seconds s${runs:+ or $runs executions} each," \
     "$parallel at a time"
for name in "${targets[@]}"; do
    if [ ! -x "$build_dir/bin/$name" ]; then
        echo "No fuzz target $name in $build_dir/bin" >&2
        exit 2
    fi
    while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do
        wait -n || true
    done
    run_target "$name" &
done
wait

failed=0
row='%-24s %12s %8s %12s %8s  %s\n'
printf "$row" target executions "CPU s" "exec/CPU s" corpus findings
for name in "${targets[@]}"; do
    log="$logs/$name.log"
    status=$(cat "$logs/$name.status" 2>/dev/null || echo unknown)
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    cpu=$(awk 'NF == 2 { printf "%.1f", $1 + $2 }' "$logs/$name.cpu" 2>/dev/null || true)
    speed=$(awk -v runs="${executions:-0}" -v cpu="${cpu:-0}" \
        'BEGIN { if (runs > 0 && cpu > 0) printf "%d", runs / cpu; else print "?" }')
    corpus=$(find "$build_dir/fuzz-corpus/$name" -type f | wc -l)
    finding=$(finding_in "$log" "$status")
    if [ -z "$finding" ]; then
        findings="none"
    else
        failed=1
        artifact=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -1)
        findings="$finding${artifact:+, input in $artifact}; log $log"
    fi
    printf "$row" "$name" "${executions:-?}" "${cpu:-?}" "$speed" "$corpus" "$findings"
done
exit "$failed"
