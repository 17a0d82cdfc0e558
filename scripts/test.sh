#!/usr/bin/env bash
# Sets up what the build needs, builds the test configuration with AddressSanitizer and
# UndefinedBehaviorSanitizer and the programs and their libraries in Release as well (so that a
# warning only the optimiser sees cannot slip in; both builds treat warnings as errors), runs every
# test and checks an installation. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

build_dir=${BUILD_DIR:-build-test}
release_dir=${RELEASE_BUILD_DIR:-build-release}
# A new build directory gets Ninja, which starts a target's compiles before the libraries it links
# are made and so keeps both cores busy; a directory configured before keeps its generator.
generator_for() { [ -f "$1/CMakeCache.txt" ] || echo "-GNinja"; }

# Line tables are all the sanitizers' reports need; full debug information adds about a third to
# the compile time. Each target is compiled as one unit (a unity build), so the headers its files
# share are read once.
cmake -S . -B "$build_dir" $(generator_for "$build_dir") -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DDELVEMARK_SANITIZE=ON -DDELVEMARK_WERROR=ON \
    -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=0
cmake --build "$build_dir" -j2

# The Release build of what ships, file by file, so that a file missing an include of its own
# fails here; the tests are built and run once, in the build above.
cmake -S . -B "$release_dir" $(generator_for "$release_dir") -DCMAKE_BUILD_TYPE=Release \
    -DDELVEMARK_WERROR=ON -DDELVEMARK_TESTS=OFF
cmake --build "$release_dir" -j2

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen

# Install into a temporary prefix and check the installed programs (reuses this build).
BUILD_DIR="$build_dir" bash scripts/install_check.sh

ctest --test-dir "$build_dir" --output-on-failure -j2
