#!/usr/bin/env bash
# Builds the libFuzzer targets with clang-14 (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a while.
#   tools/fuzz.sh [SECONDS_PER_TARGET]   (default 60)
# Findings are written to build-fuzz/findings/; a crash stops the script.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
"$root/tools/deps.sh"
command -v clang++-14 >/dev/null || {
  sudo_cmd=(); [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends clang-14 libclang-rt-14-dev
}
build="$root/build-fuzz"
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKAMBREL_SANITIZE=ON -DKAMBREL_FUZZ=ON -DKAMBREL_BUILD_UI=OFF -DKAMBREL_BUILD_TESTS=OFF \
  -DKAMBREL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_project_file fuzz_number_text fuzz_calculation
mkdir -p "$build/findings"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in fuzz_project_file fuzz_number_text fuzz_calculation; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  seeds=()
  [ "$target" = fuzz_project_file ] && seeds=("$root/examples")
  echo "== $target: ${seconds} s"
  "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$build/findings/$target-" -print_final_stats=1 "$corpus" "${seeds[@]}" 2>&1 |
    grep -E '^(#[0-9]+ +DONE|==|stat::number_of_executed_units|SUMMARY|artifact_prefix|Test unit)' || true
  if ls "$build/findings/$target-"* >/dev/null 2>&1; then
    echo "finding: $(ls "$build/findings/$target-"*)" >&2
    exit 1
  fi
done
echo "no findings"
