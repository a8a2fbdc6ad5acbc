#!/usr/bin/env bash
# Whole-process time of a headless stage-50 autoplay battle (1,800 frames, seed 7)
# for two builds, run alternately (A B A B ...) so the machine's passing load falls
# on both alike: prints each side's median wall time and the median of the rounds'
# ratios A/B. Start-up, the dynamic loader and exit all count.
#
#   tools/compare-headless.sh BUILD_A BUILD_B [ROUNDS]     (31 rounds)
# CORES (a taskset list) pins both, e.g. CORES=11.
set -euo pipefail
a=$1 b=$2 rounds=${3:-31}
pin=()
[[ -n "${CORES:-}" ]] && pin=(taskset -c "$CORES")
for build in "$a" "$b"; do
  [[ -x "$build/host/desktop/tankascent" ]] || { echo "compare-headless: no $build/host/desktop/tankascent" >&2; exit 2; }
done
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Seconds for one run, from a clock read just around it.
one() {
  local start end
  rm -rf "$data/run"
  start=$(date +%s%N)
  "${pin[@]}" "$1/host/desktop/tankascent" --headless --autoplay --stage 50 --seed 7 --frames 1800 \
    --data-dir "$data/run" >/dev/null 2>&1 || { echo "compare-headless: $1 failed" >&2; exit 1; }
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

one "$a" >/dev/null
one "$b" >/dev/null
for _ in $(seq "$rounds"); do
  echo "$(one "$a") $(one "$b")"
done | python3 -c '
import statistics, sys
rows = [tuple(map(int, line.split())) for line in sys.stdin]
a = statistics.median(r[0] for r in rows) / 1000
b = statistics.median(r[1] for r in rows) / 1000
x = statistics.median(r[0] / r[1] for r in rows)
print(f"{len(rows)} rounds: A median {a:.1f} ms, B median {b:.1f} ms, A/B median of ratios {x:.2f}x")
'
