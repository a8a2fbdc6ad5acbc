#!/usr/bin/env bash
# Seeded autoplay sessions under ASan, UBSan and LSan: every stage SOAK_STAGES
# (default 1-50) with each seed of SOAK_SEEDS (default "1 2"), plus the same
# stages on a hostile but well-formed save (every count and level at the
# largest int) with the first seed. SOAK_FRAMES frames each (default 20000),
# SOAK_JOBS at a time (default 4).
#
# A session passes when it exits 0 with no sanitizer report and its memory is
# flat: the resident size when its battle's last wave begins is within
# SOAK_GROWTH_PERCENT (default 10) of the size when its first wave began, plus
# 8 MiB of slack for the atlases and sounds later waves use first. Prints one line per
# session and a summary; exits 1 if any session failed.
set -uo pipefail

build=${1:?usage: soak.sh BUILD_DIR}
stages=${SOAK_STAGES:-$(seq -s ' ' 1 50)}
seeds=${SOAK_SEEDS:-1 2}
frames=${SOAK_FRAMES:-20000}
jobs=${SOAK_JOBS:-4}
growth=${SOAK_GROWTH_PERCENT:-10}
binary=$build/host/desktop/tankascent
out=$build/soak
rm -rf "$out"
mkdir -p "$out"
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# ASan holds freed memory in a quarantine that fills over a run and would look
# like growth; a small one still catches a use soon after a free.
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=1:abort_on_error=0:exitcode=86
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=87
export LSAN_OPTIONS=suppressions=$source_dir/tools/lsan.supp:print_suppressions=0:exitcode=88
unset DISPLAY

# One session: NAME SAVE_KIND STAGE SEED. Writes NAME.result as
# "status firstWaveKb lastWaveKb peakKb waves outcome"; the battle logs its
# resident memory as each wave begins.
session() {
  local name=$1 kind=$2 stage=$3 seed=$4
  local dir=$out/$name
  mkdir -p "$dir"
  if [[ $kind == hostile ]]; then
    "$build/tests/write_hostile_save" "$dir/settings.dat" || { echo "99 0 0 0 0 no-save" >"$out/$name.result"; return; }
  fi
  /usr/bin/time -f '%M' -o "$dir/peak" "$binary" --headless --autoplay --stage "$stage" \
    --seed "$seed" --frames "$frames" --data-dir "$dir" --report "$dir/report.json" \
    >"$dir/stdout" 2>"$dir/stderr"
  local status=$?
  local waves first last outcome
  waves=$(grep -c 'begins: .* kB resident' "$dir/tankascent.log" 2>/dev/null)
  first=$(sed -n 's/.*begins: \([0-9]*\) kB resident.*/\1/p' "$dir/tankascent.log" 2>/dev/null | head -1)
  last=$(sed -n 's/.*begins: \([0-9]*\) kB resident.*/\1/p' "$dir/tankascent.log" 2>/dev/null | tail -1)
  outcome=$(tr -d ' \n' <"$dir/report.json" 2>/dev/null | sed -n 's/.*"outcome":"\([a-z]*\)".*/\1/p')
  echo "$status ${first:-0} ${last:-0} $(tail -1 "$dir/peak" 2>/dev/null || echo 0) ${waves:-0} ${outcome:--}" >"$out/$name.result"
}

list=()
for seed in $seeds; do
  for stage in $stages; do list+=("plain-s$seed-stage$stage plain $stage $seed"); done
done
first_seed=${seeds%% *}
for stage in $stages; do list+=("hostile-s$first_seed-stage$stage hostile $stage $first_seed"); done

running=0
for entry in "${list[@]}"; do
  # shellcheck disable=SC2086
  session $entry &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n
    running=$((running - 1))
  fi
done
wait

failed=0 reports=0 peak_max=0
printf '%-26s %6s %9s %9s %9s %5s %8s  %s\n' session exit first_kb last_kb peak_kb waves outcome verdict
for entry in "${list[@]}"; do
  name=${entry%% *}
  read -r status first last peak waves outcome <"$out/$name.result"
  verdict=ok
  if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$out/$name/stderr"; then
    verdict="sanitizer report"
    reports=$((reports + 1))
  elif ((status != 0)); then
    verdict="exit $status"
  elif ((waves > 1 && last * 100 > first * (100 + growth) + 8192 * 100)); then
    verdict="memory grew"
  fi
  [[ $verdict == ok ]] || failed=$((failed + 1))
  ((peak > peak_max)) && peak_max=$peak
  printf '%-26s %6s %9s %9s %9s %5s %8s  %s\n' "$name" "$status" "$first" "$last" "$peak" "$waves" "$outcome" "$verdict"
done
echo "sessions: ${#list[@]}, failed: $failed, sanitizer reports: $reports, peak memory: $((peak_max / 1024)) MiB, $frames frames each"
((failed == 0))
