#!/usr/bin/env bash
# Pictures of the out-of-service notice as a window shows it: a local status
# page says "gameswitch" "1", PLAY leads home, and the notice is drawn over the
# stage select. Needs a built tree (make build), Xvfb and python3.
#   tools/out-of-service-shot.sh [BUILD] [OUT]   (defaults: build, build/notice)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-$build/notice}
binary=$build/host/desktop/tankascent
mkdir -p "$out"
work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/www"
echo '[{"gameswitch":"1"}]' >"$work/www/GameSwitch.html"
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$work/www" >/dev/null 2>&1 &
server=$!
sleep 0.5
for lang in en zh; do
  # PLAY sits at 0.42 H, 30 lower: H is 960, or 1136 in a tall frame.
  for size_play in 640x960:373 1080x1920:447; do
    size=${size_play%:*}
    data="$work/data-$lang-$size"
    name=notice-$lang-$size.png
    shot="$(realpath "$out")/$name"
    printf '60 tap 320 %s\n160 shot %s\n170 quit\n' "${size_play#*:}" "$name" >"$work/play.txt"
    xvfb-run -a -s "-screen 0 1920x2160x24" "$binary" --data-dir "$data" --lang "$lang" \
      --size "$size" --status-url "http://127.0.0.1:$port/" --script "$work/play.txt" \
      --shots-dir "$out" >/dev/null 2>&1
    grep -q "out of service: notice" "$data/tankascent.log" ||
      { echo "no notice in the $lang $size run (no network interface?)" >&2; exit 1; }
    echo "$shot"
  done
done
