#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the XDG layout: the
# binary, its assets, the desktop entry and its icons; then starts the
# installed binary from elsewhere and checks it found its assets.
# Usage: check-install.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix with space"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "check-install: $*" >&2; exit 1; }
for f in bin/tankascent share/applications/tankascent.desktop \
         share/tankascent/assets/manifest.txt share/tankascent/assets/img/allBt.plist; do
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

# `make install PREFIX=...` hands its prefix to cmake as one word, unexpanded.
source_dir=$(cd "$(dirname "$0")/.." && pwd)
wanted="$scratch/a b \$HOME 'q'"
line=$(MAKEFLAGS= make -s -n -C "$source_dir" configure PREFIX="$wanted" BUILD="$scratch/never" | grep '^cmake ')
line=${line%% >*}  # what cmake is given, without the redirection
given=$(cmake() { for a in "$@"; do [[ $a == -DCMAKE_INSTALL_PREFIX=* ]] && printf '%s' "${a#*=}"; done; }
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
echo "check-install: ok"
