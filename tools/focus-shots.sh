#!/usr/bin/env bash
# The focus ring on the title, the home base and the stage select, as the keys
# walk them: the pictures of the KeyFocusScenario test, kept in OUT.
# Usage: focus-shots.sh BUILD OUT
set -euo pipefail
build=${1:?usage: focus-shots.sh BUILD OUT}
out=${2:?usage: focus-shots.sh BUILD OUT}
mkdir -p "$out"
out=$(cd "$out" && pwd)
TA_CAPTURE_DIR="$out" "$build/tests/unit_tests" --gtest_filter='KeyFocusScenario.*' >/dev/null
ls "$out"/*.png
