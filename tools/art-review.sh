#!/usr/bin/env bash
# Renders the battlefield review pictures into OUT (BUILD/gallery/art unless given):
# maps.png (every map twice, stacked as the game stacks them, the seam between the copies)
# and units-on-maps.png (every unit family on every map's ground, at battle size).
#
#   tools/art-review.sh BUILD [OUT]
set -euo pipefail
build=${1:?usage: art-review.sh BUILD [OUT]}
out=${2:-$build/gallery/art}
gen="$build/asset-gen/asset_gen"
font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
[[ -x "$gen" ]] || { echo "art-review: no generator at $gen (build first)" >&2; exit 1; }
mkdir -p "$out"
"$gen" --review "$out" --font "$font"
echo "art-review: $out/maps.png $out/units-on-maps.png"
