#!/usr/bin/env bash
# Screenshots of the browser page in headless Chromium (tools/web_shots.py):
# the title, a battle and the result panel in English and Chinese, into
# BUILD/web-shots. Builds the page first (tools/web-build.sh; BUILD must be
# built).
#
#   tools/web-shots.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bash tools/web-build.sh "$build" >/dev/null
exec python3 tools/web_shots.py "$build/web/page" "$build/host/desktop/tankascent" "$build/web-shots"
