#!/usr/bin/env bash
# How many times a crowded battle writes each screen pixel: stage 50 from a far-along
# save (every tank owned), autoplay, a fixed seed, FRAMES frames drawn headless through
# the software renderer and counted by --overdraw. Prints the overdraw's median, p95 and
# max over the frames, and per frame on average what the writes were (the clear, the
# letterbox borders, opaque pictures, blended draws, render targets) per screen pixel.
#
# usage: bench/overdraw.sh [BUILD] [SIZE]
#   BUILD  build folder (build)
#   SIZE   frame size (1080x1920)
# FRAMES (1800) and SEED (3) from the environment.
set -euo pipefail
build=${1:-build}
size=${2:-1080x1920}
frames=${FRAMES:-1800}
seed=${SEED:-3}
game="$build/host/desktop/tankascent"
save_tool="$build/tests/write_save"
[[ -x "$game" && -x "$save_tool" ]] || { echo "overdraw: build $build first" >&2; exit 2; }
command -v python3 >/dev/null || { echo "overdraw: python3 is missing" >&2; exit 2; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$save_tool" strong "$dir/settings.dat" >/dev/null
"$game" --headless --data-dir "$dir" --size "$size" --stage 50 --autoplay --seed "$seed" \
  --frames "$frames" --overdraw --report "$dir/report.json" >/dev/null 2>&1
python3 - "$dir/report.json" "$size" <<'PY'
import json, sys
o = json.load(open(sys.argv[1]))["overdraw"]
f = o["perFrame"]
print(f"{sys.argv[2]}, {o['frames']} frames: overdraw median {o['median']:.2f}, p95 {o['p95']:.2f},"
      f" max {o['max']:.2f} pixels written per screen pixel")
print(f"  per frame: clear {f['cleared']:.2f}, borders {f['borders']:.2f}, opaque {f['opaque']:.2f},"
      f" blended {f['blended']:.2f}; into render targets {f['intoTargets']:.2f};"
      f" {f['screenDraws']:.0f} draws to the screen")
PY
