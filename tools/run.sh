#!/usr/bin/env bash
# Installs what is needed, builds a Release build and starts Kambrel on its defaults:
# the window when there is a display, otherwise the default report on the terminal.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/deps.sh"
build="$root/build-release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAMBREL_BUILD_TESTS=OFF -DKAMBREL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target kambrel kambrel-cli
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/ui/kambrel" "$@"
else
  exec "$build/cli/kambrel-cli" calc "$@"
fi
