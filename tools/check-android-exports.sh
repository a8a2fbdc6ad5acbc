#!/usr/bin/env bash
# Checks that the Android library defines and exports each entry the app
# calls. Usage: check-android-exports.sh LIBRARY STAND_IN ENTRY...
# STAND_IN names the desktop stand-in linked in place of the Android-only call,
# so the log says what this check could not prove on a desktop.
set -euo pipefail
library=$1 stand_in=$2
shift 2
(( $# > 0 )) || { echo "no entries to check" >&2; exit 1; }
[[ -f "$library" ]] || { echo "no library at $library" >&2; exit 1; }
exported=$(nm -D --defined-only "$library" | awk '$2 == "T" { print $3 }')
status=0
for entry in "$@"; do
  if grep -qx "$entry" <<<"$exported"; then
    echo "exported: $entry"
  else
    echo "missing from $library: $entry" >&2
    status=1
  fi
done
echo "linked with the desktop stand-in $stand_in"
exit $status
