#!/usr/bin/env bash
# Opens the game's first window on a small and a large virtual display and
# checks it came up whole in sight, in the design's aspect, at most 90 % of the
# display's height; then that a remembered window too tall for the small display
# is not kept there. Skips (status 77) without xvfb-run.
# Usage: check-window-fit.sh BINARY
set -euo pipefail
game=$1
command -v xvfb-run >/dev/null || { echo "check-window-fit: no xvfb-run, skipped"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check-window-fit: $*" >&2; exit 1; }

# Prints window.txt after a short run on a WxH display.
run_on() {
  local screen=$1 dir=$2
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 ${screen}x24" \
    "$game" --frames 3 --seed 1 --data-dir "$dir" >/dev/null 2>&1 || fail "the run on $screen failed"
  cat "$dir/window.txt"
}

for screen in 1366x768 2560x1440; do
  read -r x y w h < <(run_on "$screen" "$scratch/$screen")
  sw=${screen%x*} sh=${screen#*x}
  echo "check-window-fit: $screen -> ${w}x${h} at $x,$y"
  ((x >= 0 && y >= 0 && x + w <= sw && y + h <= sh)) || fail "$screen: the window is not in sight"
  ((h * 10 <= sh * 9 && h * 10 >= sh * 8)) || fail "$screen: height $h is not about 90 % of $sh"
  ((w * 3 / 2 - h <= 2 && h - w * 3 / 2 <= 2)) || fail "$screen: ${w}x${h} is not 2:3"
done

# What the large display remembered does not fit the small one.
cp "$scratch/2560x1440/window.txt" "$scratch/1366x768/window.txt"
read -r x y w h < <(run_on 1366x768 "$scratch/1366x768")
((h <= 768 && y >= 0 && y + h <= 768)) || fail "a remembered ${w}x${h} was kept on 1366x768"
echo "check-window-fit: ok"
