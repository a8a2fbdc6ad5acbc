#!/usr/bin/env bash
# Builds the browser page with emscripten: the SDL libraries from Debian's
# sources (tools/web-deps.sh, once, into BUILD/web-deps), then the game into
# BUILD/web, whose page lands in BUILD/web/page with BUILD's generated assets
# (BUILD must be built: make web sees to it). With OUT, the page is copied
# there as well.
#
#   tools/web-build.sh BUILD [OUT]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "$1" && pwd)
out=${2:-}
jobs=${JOBS:-$(nproc)}
# Emscripten's JavaScript optimizer needs Debian's acorn, which a node from
# outside Debian does not look for.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

bash tools/web-deps.sh "$build/web-deps"
[[ -f $build/assets/manifest.txt ]] || { echo "web: no assets in $build (make build first)" >&2; exit 1; }

flags=(-DCMAKE_BUILD_TYPE=Release -DTA_WEB_DEPS="$build/web-deps/prefix"
  -DTA_WEB_ASSETS="$build/assets")
[[ "${CI:-}" == true ]] && flags+=(-DTA_WERROR=ON)
[[ -n "${TA_STATUS_URL:-}" ]] && flags+=(-DTA_STATUS_URL="$TA_STATUS_URL")
emcmake cmake -S . -B "$build/web" "${flags[@]}" >/dev/null
cmake --build "$build/web" -j "$jobs"

if [[ -n "$out" ]]; then
  mkdir -p "$out"
  for f in index.html index.js index.wasm index.data; do
    cp "$build/web/page/$f" "$out/$f.tmp" && mv "$out/$f.tmp" "$out/$f"
  done
  echo "web: the page is in $out"
fi
