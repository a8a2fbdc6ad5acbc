#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the XDG layout: the
# binary, its assets, the desktop entry and its icons; then starts the
# installed binary from elsewhere and checks it found its assets.
# Usage: check-install.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
tools=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix with space"
cmake --install "$build" --prefix "$prefix" >/dev/null
# Ours, before anything else installing from this build writes its own.
cp "$build/install_manifest.txt" "$scratch/manifest.txt"

fail() { echo "check-install: $*" >&2; exit 1; }
for f in bin/tankascent share/applications/tankascent.desktop \
         share/tankascent/assets/manifest.txt share/tankascent/assets/img/allBt.plist \
         share/man/man6/tankascent.6 share/metainfo/com.vq.tank.metainfo.xml \
         share/doc/tankascent/LICENSE share/tankascent/assets/fonts/wqy-microhei-copyright.txt \
         share/tankascent/assets/font/DS-Digital-copyright.txt; do
  [[ -e "$prefix/$f" ]] || fail "missing $f"
done
for side in 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${side}x${side}/apps/tankascent.png"
  [[ -s "$icon" ]] || fail "missing the ${side}px icon"
done
[[ ! -e "$prefix/share/tankascent/assets/icons" ]] || fail "icons left among the game's assets"
entry="$prefix/share/applications/tankascent.desktop"
grep -qx 'Icon=tankascent' "$entry" || fail "the entry names no icon"
grep -q '^Exec=.*tankascent"\?$' "$entry" || fail "the entry starts no tankascent"
grep -q '^Name\[zh_CN\]=' "$entry" || fail "the entry has no Chinese name"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate refused the entry"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/com.vq.tank.metainfo.xml" >/dev/null ||
    fail "appstreamcli refused the metainfo"
fi
if command -v groff >/dev/null; then
  warnings=$(groff -man -ww -z "$prefix/share/man/man6/tankascent.6" 2>&1)
  [[ -z "$warnings" ]] || fail "the manual page: $warnings"
fi

# `make install PREFIX=...` hands its prefix to cmake as one word, unexpanded.
source_dir=$(cd "$(dirname "$0")/.." && pwd)
wanted="$scratch/a b \$HOME 'q'"
line=$(MAKEFLAGS= make -s -n -C "$source_dir" configure PREFIX="$wanted" BUILD="$scratch/never" | grep '^cmake ')
line=${line%% >*}  # what cmake is given, without the redirection
given=$(cmake() { for a in "$@"; do [[ $a != -DCMAKE_INSTALL_PREFIX=* ]] || printf '%s' "${a#*=}"; done; }
        eval "$line")
[[ $given == "$wanted" ]] || fail "make install PREFIX='$wanted' would install into '$given'"

cd "$scratch"
"$prefix/bin/tankascent" --headless --frames 90 --seed 1 --data-dir "$scratch/data" \
  --report "$scratch/report.json" 2>"$scratch/stderr.txt"
grep -q '"scene":"MainMenuScene"\|"scene": "MainMenuScene"' "$scratch/report.json" ||
  fail "the installed game did not reach its title: $(cat "$scratch/stderr.txt")"
if grep -qi "no assets\|cannot load\|cannot read\|missing" "$scratch/stderr.txt" "$scratch/data/tankascent.log"; then
  fail "the installed game missed assets: $(cat "$scratch/stderr.txt")"
fi

# Uninstalling takes back every file and the folders it made; the prefix stays, empty.
cd /
bash "$tools/uninstall.sh" "$scratch/manifest.txt" "$prefix" >/dev/null
left=$(find "$prefix" -mindepth 1 | head -5)
[[ -z "$left" ]] || fail "uninstall left: $left"
echo "check-install: ok"
