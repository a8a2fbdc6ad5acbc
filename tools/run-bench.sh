#!/usr/bin/env bash
# Runs every benchmark binary of a build folder, one after the other, and exits
# non-zero when any of them missed a goal (each says which on its last lines).
# CORES (a taskset list, e.g. 5) pins them, which a busy machine wants.
set -euo pipefail
build=${1:-build}
pin=()
[[ -n "${CORES:-}" ]] && pin=(taskset -c "$CORES")
failed=()
ran=0
for b in "$build"/bench/bench_*; do
  [[ -x "$b" ]] || continue
  # The start-up bench's bare SDL probe is a program it starts, not a bench.
  [[ "$b" == *_probe ]] && continue
  echo "== $(basename "$b")"
  ran=$((ran + 1))
  "${pin[@]}" "$b" --benchmark_counters_tabular=true || failed+=("$(basename "$b")")
done
if ((ran == 0)); then
  echo "run-bench: no benchmarks in $build/bench (configure with -DTA_BUILD_BENCH=ON)" >&2
  exit 2
fi
if ((${#failed[@]})); then
  echo "run-bench: goals missed by ${failed[*]}"
  exit 1
fi
echo "run-bench: every goal met"
