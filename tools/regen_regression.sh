#!/usr/bin/env bash
# Writes the regression corpus tests/regression/expected/ anew from
# tests/regression/cases.txt, then runs the comparison once to show that a second
# run gives the same bytes.
#
# Usage: tools/regen_regression.sh [BUILD_DIR]
#   BUILD_DIR  a build of this source tree (default: build-test, configured as
#              tools/test.sh does when it is not there yet)
#
# The files are written by test_regression itself (KAMBREL_REGENERATE=1), through
# the same code that compares them, so the corpus is exactly what the test reads.
# Commit a regenerated corpus on its own, so that its diff shows what changed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath -m "${1:-$root/build-test}")"

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="-O1 -g1" \
    -DKAMBREL_SANITIZE=ON
fi
# The test writes into the source tree it was built from: refuse another tree's build.
source_dir="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")"
if [ "$(realpath "$source_dir")" != "$root" ]; then
  echo "regen_regression: $build is a build of $source_dir, not of $root" >&2
  exit 2
fi
cmake --build "$build" --target test_regression

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
rm -rf "$root/tests/regression/expected"
KAMBREL_REGENERATE=1 "$build/tests/test_regression" --gtest_brief=1
"$build/tests/test_regression" --gtest_brief=1
echo "regen_regression: $(find "$root/tests/regression/expected" -mindepth 1 -maxdepth 1 -type d | wc -l) cases," \
  "$(du -sh "$root/tests/regression/expected" | cut -f1) in tests/regression/expected"
