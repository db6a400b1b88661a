#!/usr/bin/env bash
# Screenshots of the window after "Proračunaj" on the defaults of each kind,
# under a virtual X display: docs/window-kind0.png, -kind1.png, -kind2.png, and
# the sheet of the steel beam with its catalogues: docs/window-catalogues.png,
# and the sizing table of the default steel beam: docs/sizing-table.png.
# Needs xvfb-run (xvfb), xdotool and ImageMagick's import; builds kambrel first.
# Usage: tools/window_screenshots.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-release}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKAMBREL_BUILD_TESTS=OFF -DKAMBREL_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target kambrel >/dev/null

if [ -z "${KAMBREL_IN_XVFB:-}" ]; then
  export KAMBREL_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1120x780x24" "$0" "$build"
fi

# The Croatian setting the texts are written for: decimal comma.
export LANG=hr_HR.UTF-8
for kind in 0 1 2; do
  "$build/ui/kambrel" &
  pid=$!
  wid=""
  for _ in $(seq 50); do
    wid=$(xdotool search --name "Kambrel - spregnuti" 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.2
  done
  [ -n "$wid" ] || { kill "$pid"; echo "the window did not appear" >&2; exit 1; }
  xdotool windowmove "$wid" 0 0
  sleep 1
  if [ "$kind" != 0 ]; then
    # The kind's radio button, then "Yes" (the default button) to load its defaults.
    xdotool mousemove --window "$wid" $((28 + kind * 128)) 38 click 1
    sleep 1
    xdotool key Return
    sleep 1
  fi
  xdotool mousemove --window "$wid" 475 18 click 1   # "Proračunaj"
  xdotool mousemove --window "$wid" 700 400          # the pointer off the buttons
  sleep 3
  import -window root "$root/docs/window-kind$kind.png"
  if [ "$kind" = 0 ]; then
    # The sheet "Nosač i sprezanje" with the catalogues' drop-downs.
    xdotool mousemove --window "$wid" "${KAMBREL_BEAM_TAB_X:-225}" 78 click 1
    xdotool mousemove --window "$wid" 700 600
    sleep 1
    import -window root "$root/docs/window-catalogues.png"
    # "Dimenzioniraj..." with the series IPE: the table of candidates.
    xdotool mousemove --window "$wid" 880 44 click 1
    xdotool mousemove --window "$wid" 1110 770
    sleep 2
    import -window root "$root/docs/sizing-table.png"
    xdotool key Escape
    sleep 1
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
echo "docs/window-kind0.png docs/window-kind1.png docs/window-kind2.png docs/window-catalogues.png docs/sizing-table.png"
