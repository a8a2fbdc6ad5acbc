#!/usr/bin/env bash
# Removes what an install wrote, as listed one path a line in MANIFEST (CMake's
# install_manifest.txt), then every folder it leaves empty up to PREFIX, which
# itself stays. Paths may hold spaces. Usage: uninstall.sh MANIFEST PREFIX
set -euo pipefail
manifest=$1
prefix=${2%/}
[[ -f "$manifest" ]] || { echo "uninstall: nothing installed from this build ($manifest)" >&2; exit 1; }
removed=0
while IFS= read -r file || [[ -n "$file" ]]; do
  [[ -n "$file" ]] || continue
  if [[ -e "$file" || -L "$file" ]]; then
    rm -f -- "$file"
    removed=$((removed + 1))
  fi
  dir=$(dirname -- "$file")
  while [[ "$dir" == "$prefix"/* ]] && rmdir -- "$dir" 2>/dev/null; do
    dir=$(dirname -- "$dir")
  done
done <"$manifest"
rm -f -- "$manifest"
echo "uninstall: removed $removed files from $prefix"
