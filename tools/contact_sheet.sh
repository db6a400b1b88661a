#!/usr/bin/env bash
# Renders the seven figures of the default beam of each kind with kambrel-cli
# and assembles the 21 into one contact sheet (ImageMagick montage): one row
# per figure, one column per kind.
#
# Usage: tools/contact_sheet.sh [KAMBREL_CLI] [OUTPUT.png]
#   KAMBREL_CLI  a built kambrel-cli (default: the first of build-release/,
#                build/, build-*/ under the repository that has one)
#   OUTPUT.png   default docs/figures.png
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

cli="${1:-}"
if [ -z "$cli" ]; then
  for candidate in "$root/build-release" "$root/build" "$root"/build-*; do
    if [ -x "$candidate/cli/kambrel-cli" ]; then
      cli="$candidate/cli/kambrel-cli"
      break
    fi
  done
fi
if [ -z "$cli" ] || [ ! -x "$cli" ]; then
  echo "contact_sheet: no built kambrel-cli found; pass its path as the first argument" >&2
  exit 2
fi
out="${2:-$root/docs/figures.png}"
command -v montage >/dev/null || { echo "contact_sheet: ImageMagick montage is missing" >&2; exit 2; }

font=/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
[ -r "$font" ] || font=DejaVu-Sans

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

kinds=("čelik-beton" "beton-beton" "drvo-beton")
titles=("Poprečni presjek" "Statički sustav i opterećenje" "Anvelopa momenata savijanja MEd (GSN)"
        "Anvelopa poprečnih sila VEd (GSN)" "Progibna linija (trenutni i konačni progib)"
        "Reakcije ležajeva" "Plan sprezanja")

for kind in 0 1 2; do
  # Exit status 1 only says that some check is not satisfied: the figures are written.
  status=0
  "$cli" figures --kind "$kind" --decimal , -o "$work/$kind" || status=$?
  if [ "$status" -gt 1 ]; then
    echo "contact_sheet: kambrel-cli figures --kind $kind failed (exit status $status)" >&2
    exit "$status"
  fi
done

tiles=()
for figure in 0 1 2 3 4 5 6; do
  for kind in 0 1 2; do
    tiles+=(-label "${kinds[$kind]} · $figure: ${titles[$figure]}" "$work/$kind/$figure.png")
  done
done

mkdir -p "$(dirname "$out")"
montage -font "$font" -pointsize 22 -background white -bordercolor "#c8c8c8" -border 1 \
  "${tiles[@]}" -tile 3x7 -geometry 900x400+12+10 -depth 8 "$out"
echo "contact_sheet: $out"
