#!/usr/bin/env bash
# Builds the benchmark suite in Release (build-bench/) and runs it. Every figure is the ratio of
# two times measured in the same run, repeated and interleaved so that a busy machine slows both
# alike; the table at the end gives both medians, their ratio, the goal and whether it is met.
# Exits non-zero when a measured figure misses its goal.
#
# Usage: scripts/bench.sh [Google Benchmark options, e.g. --benchmark_filter=Figure4]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

build_dir=${BUILD_DIR:-build-bench}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DDELVEMARK_BENCH=ON -DDELVEMARK_TESTS=OFF >/dev/null
cmake --build "$build_dir" -j2 --target delvemark-bench

"$build_dir/bin/delvemark-bench" \
    --benchmark_repetitions=5 \
    --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true \
    "$@"
