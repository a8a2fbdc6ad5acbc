#!/usr/bin/env bash
# Installs the Debian packages a target needs. Idempotent: asks apt only for
# what is missing, and updates the package lists only when something has to
# be installed.
#
#   tools/deps.sh run   what building and playing the game needs (`make run`)
#   tools/deps.sh       that and every tool the other targets use: the tests,
#                       the benchmarks, the soak, the fuzzers, the Android checks
set -euo pipefail

# The game: compiler, build system, libraries, the asset generator's, its fonts.
# Pictures are decoded by libpng and MP3s by libmpg123 directly; curl's headers
# only, the library is opened when a request goes out.
run_packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libpng-dev libmpg123-dev
  libcurl4-openssl-dev nlohmann-json3-dev
  libcairo2-dev libfreetype-dev libmp3lame-dev
  fonts-wqy-microhei fonts-play
)
# Everything else a target runs: tests and their local HTTPS server (libssl),
# a virtual display, format and include checks (git, clang-format), the Java
# and clang Android checks (clang-16 with libc++), the Android project check
# (aapt2, python3) and the certificate bundle the app packs, the fuzzers
# (clang and its runtime), the crash-state test (strace), the soak and the
# window benchmark (/usr/bin/time, python3), the install test's validators
# (desktop-file-utils, appstream, groff).
# SDL_image and SDL_mixer: the Android library's clang check links the phone's
# way of decoding (host/android/clang).
other_packages=(
  git libssl-dev libsdl2-image-dev libsdl2-mixer-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless
  xvfb xauth clang-format
  clang libclang-rt-14-dev strace
  clang-16 libc++-16-dev libc++abi-16-dev
  aapt ca-certificates
  time python3 desktop-file-utils appstream groff-base
  sox
  # The browser page: emscripten builds it (SDL2 from Debian's sources, fetched
  # by tools/web-deps.sh through a deb-src list of its own), Chromium plays it.
  emscripten chromium
)

packages=("${run_packages[@]}")
case "${1:-all}" in
  run) ;;
  all) packages+=("${other_packages[@]}") ;;
  *) echo "usage: deps.sh [run|all]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
