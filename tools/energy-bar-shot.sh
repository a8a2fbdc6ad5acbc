#!/usr/bin/env bash
# Pictures of the stage select's energy gauge at 25 energy (the bar red) and
# at 60 (its own blue), headless, from a strong save with the energy set.
#   tools/energy-bar-shot.sh [BUILD] [OUT]   (defaults: build, build/energy)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=$(realpath -m "${2:-$build/energy}")
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
now=$(date +%s)
for energy in 25 60; do
  data="$work/data-$energy"
  mkdir -p "$data"
  # 7=1 opens the stage select; 103 is the energy, 104 when it was last restored.
  "$build/tests/write_save" strong "$data/settings.dat" 7=1 103=$energy "104=$now.0000000"
  shot="$out/energy-$energy.png"
  printf '60 tap 320 373\n150 shot %s\n' "energy-$energy.png" >"$work/play.txt"
  "$build/host/desktop/tankascent" --headless --frames 151 --data-dir "$data" \
    --script "$work/play.txt" --shots-dir "$out" >/dev/null
  echo "$shot"
done
