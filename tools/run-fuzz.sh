#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for FUZZ_SECONDS each (default
# 60), starting from the seed corpus and the kept regressions in tests/fuzz,
# and prints one summary line per target: executions, findings, peak memory.
# A finding is left in <build>/fuzz-findings/<target>/; copy it into
# tests/fuzz/regressions/<target>/ once fixed, and the ordinary build replays it.
# Exits 1 when anything was found.
set -uo pipefail

build=${1:?usage: run-fuzz.sh BUILD_DIR}
seconds=${FUZZ_SECONDS:-60}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
fuzz_dir=$source_dir/tests/fuzz
targets=(save_value settings_file json plist particle script command_line window_place
  settings_open status_reply)

# Seeds written as hex digits become the bytes they spell.
unhex() { sed 's/[^0-9a-fA-F]//g; s/../\\x&/g' "$1" | xargs -0 printf '%b'; }

total_findings=0
printf '%-14s %12s %9s %10s %8s\n' target executions findings peak_rss seconds
for target in "${targets[@]}"; do
  binary=$build/tests/fuzz/fuzz_$target
  corpus=$build/fuzz-corpus/$target
  findings=$build/fuzz-findings/$target
  log=$build/fuzz-logs/$target.log
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  for seed in "$fuzz_dir/corpus/$target"/* "$fuzz_dir/regressions/$target"/*; do
    [[ -f $seed ]] || continue
    name=$(basename "$seed")
    if [[ $name == *.hex ]]; then unhex "$seed" >"$corpus/seed-${name%.hex}"; else cp "$seed" "$corpus/seed-$name"; fi
  done
  # Memory per input is capped well under what a single reader should ever need.
  "$binary" "$corpus" -max_total_time="$seconds" -rss_limit_mb=1024 -malloc_limit_mb=512 \
    -timeout=10 -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" \
    >"$log" 2>&1
  status=$?
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  peak=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -1)
  found=$(find "$findings" -type f | wc -l)
  if ((status != 0 && found == 0)); then found=1; fi
  total_findings=$((total_findings + found))
  printf '%-14s %12s %9s %8sMB %8s\n' "$target" "${executions:-?}" "$found" "${peak:-?}" "$seconds"
done
echo "findings in all: $total_findings (logs in $build/fuzz-logs)"
((total_findings == 0))
