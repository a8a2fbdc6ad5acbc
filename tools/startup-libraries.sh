#!/usr/bin/env bash
# Lists the shared libraries a start of the game loads, from the dynamic
# loader's own account (LD_DEBUG=files: every object it maps, those opened
# later with dlopen included; the loader itself is not one): a headless title run of a few
# frames, and a window run of the same under the display it is given (run it
# inside xvfb-run for a virtual one). Prints each list, sorted, with its count.
#
#   tools/startup-libraries.sh [BUILD] [FRAMES]     (build, 30)
set -euo pipefail
build=${1:-build}
frames=${2:-30}
game="$build/host/desktop/tankascent"
[[ -x "$game" ]] || { echo "startup-libraries: no $game (build it first)" >&2; exit 2; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

list() {
  local what=$1
  shift
  local log="$data/$what.log"
  LD_DEBUG=files LD_DEBUG_OUTPUT="$data/ld" "$game" --data-dir "$data/$what" --seed 7 \
    --frames "$frames" "$@" >/dev/null 2>&1 || true
  cat "$data"/ld.* 2>/dev/null | sed -n 's/.*file=\([^ ]*\) \[[0-9]*\];  generating link map/\1/p' |
    xargs -r -n1 basename | sort -u >"$log"
  rm -f "$data"/ld.*
  echo "== $what: $(wc -l <"$log") libraries"
  cat "$log"
}

list headless --headless
if [[ -n "${DISPLAY:-}" ]]; then
  list window
else
  echo "== window: skipped (no DISPLAY; run under xvfb-run -a)"
fi
