#!/usr/bin/env bash
# Plays the whole campaign from a fresh save with the built-in player, once per
# seed, headless, and draws what happened: BUILD/campaign/seed-N.json (the
# run's report), campaign.svg (stage against attempts, gems earned and the
# tank levels owned) and summary.txt.
#
#   tools/campaign.sh BUILD                 seeds 7 and 8, up to stage 50
#   CAMPAIGN_SEEDS="3" CAMPAIGN_TO=10 tools/campaign.sh BUILD
set -euo pipefail
build=${1:?usage: campaign.sh BUILD}
game="$build/host/desktop/tankascent"
[[ -x "$game" ]] || { echo "campaign: no game at $game (build first)" >&2; exit 1; }
seeds=${CAMPAIGN_SEEDS:-7 8}
to=${CAMPAIGN_TO:-50}
out="$build/campaign"
rm -rf "$out"
mkdir -p "$out"
# The save is flushed at every point of energy restored, hours of them while the player
# waits: kept in memory where the system has a folder for that, the fsyncs cost nothing.
saves=$(mktemp -d "${CAMPAIGN_SAVES:-$( [[ -d /dev/shm ]] && echo /dev/shm || echo "${TMPDIR:-/tmp}")}/campaign.XXXXXX")
trap 'rm -rf "$saves"' EXIT

for seed in $seeds; do
    (
        start=$(date +%s.%N)
        # 300 million frames (about 116 days of game time) bound a run that could not end.
        "$game" --headless --campaign-to "$to" --seed "$seed" --frames 300000000 \
            --data-dir "$saves/$seed" --report "$out/seed-$seed.json" >"$out/seed-$seed.log" 2>&1
        echo "$(date +%s.%N) - $start" | bc >"$out/seed-$seed.seconds"
    ) &
done
wait
python3 "$(dirname "$0")/campaign-chart.py" "$out" $seeds
echo "campaign: $out/campaign.svg, $out/summary.txt"
cat "$out/summary.txt"
