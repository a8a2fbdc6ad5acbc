#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the asset generator need.
# Idempotent: asks apt only for what is missing, and updates the package lists
# only when something has to be installed.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libcurl4-openssl-dev libssl-dev nlohmann-json3-dev
  libcairo2-dev libfreetype-dev libmp3lame-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei fonts-jetbrains-mono
  openjdk-17-jdk-headless
  xvfb xauth clang-format
  clang libclang-rt-14-dev strace
  clang-16 libc++-16-dev libc++abi-16-dev
  # The browser page: emscripten builds it (SDL2 from Debian's sources, fetched
  # by tools/web-deps.sh through a deb-src list of its own), Chromium plays it.
  emscripten chromium python3
)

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
