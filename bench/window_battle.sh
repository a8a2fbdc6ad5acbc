#!/usr/bin/env bash
# A crowded window battle under Xvfb: stage 50 from a far-along save (every tank owned at
# the top level, special weapons held), autoplay, a fixed seed, FRAMES frames (60 s at 30
# per second), ROUNDS times at each size. Each round also starts the bare SDL probe
# (window, renderer, one present) of the same size on the same display. Prints every
# round, then per size the goals: in every round, frame work p99 <= 25 ms and
# present-to-present p99 <= 40 ms; as medians of at least 3 rounds, present-to-present
# p95 <= 34 ms and peak RSS within the probe + 64 MB. Exits 1 when a goal is missed.
# The frame work goal holds on a machine otherwise idle: say the load when you quote it.
#
# usage: bench/window_battle.sh [BUILD] [SIZES] [ROUNDS]
#   BUILD   build folder (build)
#   SIZES   window sizes (640x960 1080x1920)
#   ROUNDS  runs per size (3)
# FRAMES (1800) and CORES (a taskset list for the game and Xvfb, e.g. 10-12) from the
# environment.
set -euo pipefail
build=${1:-build}
sizes=${2:-640x960 1080x1920}
rounds=${3:-3}
frames=${FRAMES:-1800}
game="$build/host/desktop/tankascent"
probe="$build/bench/bench_startup"
save_tool="$build/tests/write_save"
pin=()
[[ -n "${CORES:-}" ]] && pin=(taskset -c "$CORES")
for tool in xvfb-run /usr/bin/time python3; do
  command -v "$tool" >/dev/null || { echo "window_battle: $tool is missing" >&2; exit 2; }
done
[[ -x "$game" && -x "$probe" && -x "$save_tool" ]] ||
  { echo "window_battle: build $build first" >&2; exit 2; }

results=$(mktemp)
trap 'rm -f "$results"' EXIT
for size in $sizes; do
  for round in $(seq "$rounds"); do
    dir=$(mktemp -d)
    "$save_tool" strong "$dir/settings.dat" >/dev/null
    "${pin[@]}" xvfb-run -a -s "-screen 0 1920x2048x24" bash -c '
      set -e
      "$1" --probe none "$2" 2>/dev/null | tail -1 > "$4/probe"
      /usr/bin/time -f %M -o "$4/rss" "$3" --data-dir "$4" --size "$2" --stage 50 \
        --autoplay --seed 3 --frames "$5" --report "$4/report.json" >/dev/null 2>&1
    ' _ "$probe" "$size" "$game" "$dir" "$frames"
    python3 - "$dir" "$size" "$round" >>"$results" <<'EOF'
import json, sys
d, size, rnd = sys.argv[1:]
probe = int(open(d + "/probe").read()) / 1024
rss = int(open(d + "/rss").read()) / 1024
t = json.load(open(d + "/report.json"))["frameTiming"]
p, w = t["presentToPresentMs"], t["workMs"]
print(json.dumps({"size": size, "probe": probe, "rss": rss, "p95": p["p95"], "p99": p["p99"],
                  "max": p["max"], "work95": w["p95"], "work99": w["p99"]}))
print(f"{size} run {rnd}: probe {probe:.1f} MB, battle {rss:.1f} MB, over {rss - probe:+.1f} MB"
      f" | present-to-present p95 {p['p95']:.2f} p99 {p['p99']:.2f} max {p['max']:.2f}"
      f" | work median {w['median']:.2f} p95 {w['p95']:.2f} p99 {w['p99']:.2f} ms", file=sys.stderr)
EOF
    rm -rf "$dir"
  done
done
python3 - "$results" <<'EOF'
import json, statistics, sys
RSS_OVER_MB, P95_MS, P99_MS, WORK99_MS, MIN_ROUNDS = 64, 34, 40, 25, 3
runs = [json.loads(line) for line in open(sys.argv[1])]
ok = True
for size in dict.fromkeys(r["size"] for r in runs):
    mine = [r for r in runs if r["size"] == size]
    med = lambda key: statistics.median(r[key] for r in mine)
    over = statistics.median(r["rss"] - r["probe"] for r in mine)
    worst = lambda key: max(r[key] for r in mine)
    met = (len(mine) >= MIN_ROUNDS and over <= RSS_OVER_MB and med("p95") <= P95_MS
           and worst("p99") <= P99_MS and worst("work99") <= WORK99_MS)
    ok = ok and met
    print(f"{size}, {len(mine)} rounds: worst present-to-present p99 {worst('p99'):.2f} ms"
          f" (goal {P99_MS}), worst work p99 {worst('work99'):.2f} ms (goal {WORK99_MS});"
          f" median present-to-present p95 {med('p95'):.2f} ms (goal {P95_MS}), peak RSS"
          f" over the probe {over:+.1f} MB (goal +{RSS_OVER_MB} MB):"
          f" {'met' if met else 'MISSED'}"
          + ("" if len(mine) >= MIN_ROUNDS else f" (fewer than {MIN_ROUNDS} rounds)"))
print("window battle goals:", "met" if ok else "NOT met")
sys.exit(0 if ok else 1)
EOF
