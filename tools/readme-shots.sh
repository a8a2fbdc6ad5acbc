#!/usr/bin/env bash
# The README's three pictures (title, home base, a battle), rendered by the
# gallery's seeded runs in English at 640x960 and copied to BUILD/readme-shots/,
# where the README links to them. Nothing binary is committed.
# Usage: readme-shots.sh BUILD
set -euo pipefail
build=${1:?usage: readme-shots.sh BUILD}
GALLERY_ONLY=en-640x960 GALLERY_SHOTS='^(01-title|13-home|18-battle)$' \
  bash "$(dirname "$0")/gallery.sh" "$build" >/dev/null
out="$build/readme-shots"
mkdir -p "$out"
from="$build/gallery/en-640x960"
cp "$from/01-title.png" "$out/title.png"
cp "$from/13-home.png" "$out/home.png"
cp "$from/18-battle.png" "$out/battle.png"
echo "readme-shots: $out/title.png, home.png, battle.png"
