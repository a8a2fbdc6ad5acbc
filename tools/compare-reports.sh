#!/usr/bin/env bash
# Compares the five seeded reports of two builds, byte for byte: autoplay
# battles of stages 1, 12, 30 and 50 (3000 frames) and a title run (600
# frames), all with seed 7 on a fresh save. A side is a build folder (its
# host/desktop/tankascent is run) or a folder of reports recorded earlier.
#
#   tools/compare-reports.sh BUILD_A BUILD_B    prints each report's sha256 and
#                                               identical/different; exit 1 on a difference
#   tools/compare-reports.sh --record BUILD OUT writes BUILD's five reports into OUT
set -euo pipefail

RUNS=(stage1 stage12 stage30 stage50 title)

flags_of() {
    case "$1" in
        title) echo "--headless --seed 7 --frames 600" ;;
        stage*) echo "--headless --autoplay --seed 7 --stage ${1#stage} --frames 3000" ;;
    esac
}

# record BUILD OUT: the five reports of BUILD, each from its own fresh save.
record() {
    local bin="$1/host/desktop/tankascent" out="$2" run data
    [[ -x "$bin" ]] || { echo "compare-reports: no game at $bin" >&2; exit 2; }
    mkdir -p "$out"
    for run in "${RUNS[@]}"; do
        data=$(mktemp -d)
        # shellcheck disable=SC2046
        "$bin" $(flags_of "$run") --data-dir "$data" --report "$out/$run.json" >/dev/null 2>&1
        rm -rf "$data"
    done
}

# reports_of SIDE: the folder holding SIDE's reports (recorded now for a build).
reports_of() {
    if [[ -x "$1/host/desktop/tankascent" ]]; then
        local out
        out=$(mktemp -d)
        record "$1" "$out"
        echo "$out"
    elif [[ -f "$1/title.json" ]]; then
        echo "$1"
    else
        echo "compare-reports: $1 is neither a build nor a folder of reports" >&2
        exit 2
    fi
}

if [[ "${1:-}" == "--record" ]]; then
    [[ $# -eq 3 ]] || { echo "usage: $0 --record BUILD OUT" >&2; exit 2; }
    record "$2" "$3"
    exit 0
fi
[[ $# -eq 2 ]] || { echo "usage: $0 BUILD_A BUILD_B | --record BUILD OUT" >&2; exit 2; }

a=$(reports_of "$1")
b=$(reports_of "$2")
status=0
for run in "${RUNS[@]}"; do
    sha_a=$(sha256sum "$a/$run.json" | cut -c1-16)
    sha_b=$(sha256sum "$b/$run.json" | cut -c1-16)
    if cmp -s "$a/$run.json" "$b/$run.json"; then
        verdict=identical
    else
        verdict=different
        status=1
    fi
    printf '%-8s %s %s %s\n' "$run" "$sha_a" "$sha_b" "$verdict"
done
exit $status
