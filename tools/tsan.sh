#!/usr/bin/env bash
# Builds the calculation libraries and test_calc with ThreadSanitizer in their
# own build folder and runs the calculations on several threads at once
# (tests/calc/parallel_test.cpp). Any data race stops the run with a report.
#   tools/tsan.sh [GTEST_FILTER]   (default ParallelCalculations.*)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
filter="${1:-ParallelCalculations.*}"
"$root/tools/deps.sh"
build="${KAMBREL_TSAN_BUILD:-$root/build-tsan}"
# ThreadSanitizer cannot be combined with AddressSanitizer, hence a build of
# its own; -O1 keeps the instrumented calculation quick enough to repeat.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-O1 -fsanitize=thread -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" \
  -DKAMBREL_SANITIZE=OFF -DKAMBREL_BUILD_UI=OFF -DKAMBREL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target test_calc
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
"$build/tests/test_calc" --gtest_filter="$filter"
