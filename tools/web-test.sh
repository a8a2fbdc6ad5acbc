#!/usr/bin/env bash
# The web_page test: builds the browser page (tools/web-build.sh, the SDL
# libraries cached in BUILD) and plays it in headless Chromium
# (tests/web/page_test.py). Screenshots and the page's console land in
# BUILD/web-test.
#
#   tools/web-test.sh BUILD
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
bash tools/web-build.sh "$build" >"$build/web-build.log" 2>&1 || { tail -n 40 "$build/web-build.log"; exit 1; }
exec python3 tests/web/page_test.py "$build/web/page" "$build/host/desktop/tankascent" "$build/web-test"
