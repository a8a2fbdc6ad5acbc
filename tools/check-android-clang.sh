#!/usr/bin/env bash
# Builds the Android library with clang and libc++, the compiler family the
# NDK uses, every warning an error, links it with nothing left undefined and
# checks its entries. The build folder is kept, so a rerun compiles only what
# changed. Usage: check-android-clang.sh BUILD_DIR JNI_INCLUDE_DIRS ENTRY...
# (JNI_INCLUDE_DIRS is one CMake list, folders joined by ';'.)
# The compilers are CLANG_CC and CLANG_CXX, clang-16 by default.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1 jni=$2
shift 2
cc=${CLANG_CC:-clang-16} cxx=${CLANG_CXX:-clang++-16}
for tool in "$cc" "$cxx"; do
  command -v "$tool" >/dev/null || { echo "no $tool (tools/deps.sh installs it)" >&2; exit 1; }
done
generator=() launcher=()
command -v ninja >/dev/null && [[ ! -f "$build/Makefile" ]] && generator=(-G Ninja)
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# No optimiser: what the compiler accepts and warns about does not depend on it.
cmake -S "$root/host/android/clang" -B "$build" "${generator[@]}" "${launcher[@]}" \
  -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DCMAKE_C_FLAGS_DEBUG=-O0 \
  "-DTA_JNI_INCLUDE_DIRS=$jni" >/dev/null
"$cxx" --version | head -1
cmake --build "$build" -j "${JOBS:-$(nproc)}"
library="$build/libtankascent.so"
# The C++ runtime it needs must be libc++ alone, as on the device.
needed=$(readelf -d "$library" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p')
grep -qx 'libc++.so.1' <<<"$needed" || { echo "$library does not need libc++" >&2; exit 1; }
if grep -q '^libstdc++' <<<"$needed"; then
  echo "$library needs libstdc++" >&2
  exit 1
fi
echo "C++ runtime: libc++ ($(grep -c . <<<"$needed") libraries needed, no libstdc++)"
# Loadable where pages are 16 KB: every LOAD segment aligned to at least that.
aligns=$(readelf -lW "$library" | awk '$1 == "LOAD" { print $NF }')
[[ -n "$aligns" ]] || { echo "$library has no LOAD segment" >&2; exit 1; }
while read -r align; do
  if (( align < 0x4000 )); then
    echo "$library has a LOAD segment aligned to $align, less than 16 KB" >&2
    exit 1
  fi
done <<<"$aligns"
echo "LOAD segments aligned to: $(sort -u <<<"$aligns" | tr '\n' ' ')"
bash "$root/tools/check-android-exports.sh" "$library" \
  engine/backend/sdl/AndroidStorageStandIn.cpp "$@"
