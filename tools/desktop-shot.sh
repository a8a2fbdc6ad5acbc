#!/usr/bin/env bash
# The game's first window on a 1366x768 desktop with a window manager (twm,
# under Xvfb), the focus ring moved by two arrow presses, saved as OUT.png.
# Needs xvfb-run, twm with its fonts (twm xfonts-base xfonts-75dpi), xwd (x11-apps)
# and netpbm; not a make target, so tools/deps.sh leaves them out.
# Usage: desktop-shot.sh BUILD OUT.png
set -euo pipefail
build=${1:?usage: desktop-shot.sh BUILD OUT.png}
out=${2:?usage: desktop-shot.sh BUILD OUT.png}
for tool in xvfb-run twm xwd xwdtopnm pnmtopng; do
  command -v "$tool" >/dev/null || { echo "desktop-shot: $tool is missing" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '40 key down\n50 key down\n' >"$work/keys.txt"
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1366x768x24" bash -c '
  twm >/dev/null 2>&1 &
  sleep 1
  "$1" --lang en --seed 7 --frames 150 --data-dir "$2/data" --script "$2/keys.txt" >/dev/null 2>&1 &
  sleep 3.5
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$3"
  wait "$!" || true
' _ "$(cd "$build" && pwd)/host/desktop/tankascent" "$work" "$(realpath -m "$out")"
echo "desktop-shot: $out ($(cat "$work/data/window.txt" | head -1))"
