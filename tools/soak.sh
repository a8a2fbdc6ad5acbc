#!/usr/bin/env bash
# Seeded autoplay sessions under ASan, UBSan and LSan that fight real battles:
# every stage SOAK_STAGES (default 1-50) with each seed of SOAK_SEEDS (default
# "1 2") on a strong save (every tank owned at level 15, special weapons held,
# gold levels at the top), plus the same stages on a hostile but well-formed save
# (every count and level at the largest int) with the first seed. Every third
# session draws each frame offscreen through the software renderer, so texture
# and renderer leaks show too. A session ends SOAK_AFTER frames (default 600,
# 20 s) after its battle is decided, or at SOAK_FRAMES (default 20000); SOAK_JOBS
# at a time (default 4).
#
# A session passes when it exits 0 with no sanitizer report and its memory is
# flat: the resident size when its battle's last wave begins is at most
# SOAK_SLACK_MB (default 16) above the size when its first wave began. That
# slack is about three times the largest growth a healthy session showed when
# it was set (5.3 MiB from the first to the 36th wave of stage 30, drawn
# offscreen: the atlases and sounds later waves use first, and the allocator's
# caches under ASan); a leak of one kilobyte a frame passes it within 16000
# frames, a texture a wave within a few waves. Prints one line
# per session with its kills and the share of its frames spent off the battle
# (loading and result screens), and a summary; exits 1 if any session failed.
set -uo pipefail

build=${1:?usage: soak.sh BUILD_DIR}
stages=${SOAK_STAGES:-$(seq -s ' ' 1 50)}
seeds=${SOAK_SEEDS:-1 2}
frames=${SOAK_FRAMES:-20000}
after=${SOAK_AFTER:-600}
jobs=${SOAK_JOBS:-4}
slack_mb=${SOAK_SLACK_MB:-16}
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

# What a session's report says: kills, battle frames, outcome (python3 reads the JSON).
summarise() {
  python3 - "$1" <<'PY' 2>/dev/null || echo "0 0 0 -"
import json, sys
r = json.load(open(sys.argv[1]))
b = r.get("battles") or [{}]
print(sum(x.get("kills", 0) for x in b), r.get("frames", 0), sum(x.get("frames", 0) for x in b),
      b[-1].get("outcome", "-"))
PY
}

# One session: NAME SAVE_KIND STAGE SEED DRAW. Writes NAME.result as "status firstWaveKb
# lastWaveKb peakKb waves kills frames battleFrames outcome"; the battle logs its resident
# memory as each wave begins.
session() {
  local name=$1 kind=$2 stage=$3 seed=$4 draw=$5
  local dir=$out/$name
  mkdir -p "$dir"
  "$build/tests/write_save" "$kind" "$dir/settings.dat" ||
    { echo "99 0 0 0 0 0 0 0 no-save" >"$out/$name.result"; return; }
  local extra=()
  # A screenshot turns the software renderer on; every frame is then drawn with it.
  [[ $draw == offscreen ]] && extra=(--draw-every-frame --screenshot "1:$dir/first.png")
  /usr/bin/time -f '%M' -o "$dir/peak" "$binary" --headless --autoplay --stage "$stage" \
    --seed "$seed" --frames "$frames" --autoplay-quit "$after" --data-dir "$dir" \
    --report "$dir/report.json" "${extra[@]}" >"$dir/stdout" 2>"$dir/stderr"
  local status=$?
  local waves first last
  waves=$(grep -c 'begins: .* kB resident' "$dir/tankascent.log" 2>/dev/null)
  first=$(sed -n 's/.*begins: \([0-9]*\) kB resident.*/\1/p' "$dir/tankascent.log" 2>/dev/null | head -1)
  last=$(sed -n 's/.*begins: \([0-9]*\) kB resident.*/\1/p' "$dir/tankascent.log" 2>/dev/null | tail -1)
  echo "$status ${first:-0} ${last:-0} $(tail -1 "$dir/peak" 2>/dev/null || echo 0) ${waves:-0} $(summarise "$dir/report.json")" >"$out/$name.result"
}

list=()
n=0
for seed in $seeds; do
  for stage in $stages; do
    draw=null; ((n++ % 3 == 2)) && draw=offscreen
    list+=("strong-s$seed-stage$stage strong $stage $seed $draw")
  done
done
first_seed=${seeds%% *}
for stage in $stages; do
  draw=null; ((n++ % 3 == 2)) && draw=offscreen
  list+=("hostile-s$first_seed-stage$stage hostile $stage $first_seed $draw")
done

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

failed=0 reports=0 peak_max=0 all_frames=0 all_battle=0 all_kills=0
printf '%-24s %-9s %4s %8s %8s %8s %5s %5s %6s %5s %7s  %s\n' session draw exit first_kb last_kb \
  peak_kb waves kills frames off% outcome verdict
for entry in "${list[@]}"; do
  read -r name _ _ _ draw <<<"$entry"
  read -r status first last peak waves kills total battle outcome <"$out/$name.result"
  verdict=ok
  if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$out/$name/stderr"; then
    verdict="sanitizer report"
    reports=$((reports + 1))
  elif ((status != 0)); then
    verdict="exit $status"
  elif ((waves > 1 && last > first + slack_mb * 1024)); then
    verdict="memory grew"
  fi
  [[ $verdict == ok ]] || failed=$((failed + 1))
  ((peak > peak_max)) && peak_max=$peak
  all_frames=$((all_frames + total)) all_battle=$((all_battle + battle)) all_kills=$((all_kills + kills))
  off=$(( total > 0 ? (total - battle) * 100 / total : 0 ))
  printf '%-24s %-9s %4s %8s %8s %8s %5s %5s %6s %4s%% %7s  %s\n' "$name" "$draw" "$status" "$first" \
    "$last" "$peak" "$waves" "$kills" "$total" "$off" "$outcome" "$verdict"
done
off_all=$(( all_frames > 0 ? (all_frames - all_battle) * 100 / all_frames : 0 ))
echo "sessions: ${#list[@]}, failed: $failed, sanitizer reports: $reports, kills: $all_kills," \
  "frames: $all_frames, off the battle: $off_all%, peak memory: $((peak_max / 1024)) MiB"
((failed == 0))
