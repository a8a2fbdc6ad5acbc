#!/usr/bin/env bash
# Builds SDL2, SDL2_image (PNG), SDL2_ttf (with freetype) and SDL2_mixer (MP3,
# Ogg) as static WebAssembly libraries from Debian's own source packages, with
# the system's emscripten, into DIR/prefix. Emscripten's ports would download
# them; these come from the same archive as every other package.
#
#   tools/web-deps.sh DIR
#
# Runs once: DIR/prefix/.done marks a finished build (remove DIR to redo it).
# A finished build is also kept in ~/.cache/tankascent (TA_WEB_DEPS_CACHE),
# under the hash of this script, so other build folders of the same user
# take a copy instead of building again.
# Sources come through a deb-src list kept in DIR, made from the system's own
# deb entries, so the machine's apt configuration is left as it is.
set -euo pipefail

dir=$(mkdir -p "$1" && cd "$1" && pwd)
prefix=$dir/prefix
[[ -f $prefix/.done ]] && exit 0

recipe=$(sha256sum "$0" | cut -c1-16)
shared=${TA_WEB_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tankascent}/web-deps-$recipe
if [[ -f $shared/.done ]]; then
  rm -rf "$prefix" "$prefix.tmp"
  cp -a "$shared" "$prefix.tmp" && mv "$prefix.tmp" "$prefix"
  echo "web-deps: libraries copied from $shared"
  exit 0
fi

for tool in emcmake emmake apt-get cmake; do
  command -v "$tool" >/dev/null || { echo "web-deps: $tool is missing (run tools/deps.sh)" >&2; exit 1; }
done

apt_dir=$dir/apt
src=$dir/src
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/cache" "$src"

# The deb-src twin of every deb entry the system has, in both source formats.
make_source_list() {
  local out=$apt_dir/sources.list
  : >"$out"
  if [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >>"$out"
  fi
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f $f ]] || continue
    # Only Debian's own archive: other repositories carry no sources.
    awk -v RS= '/deb\.debian\.org|snapshot\.debian\.org/ && /Types:.*deb/ {
      uris = suites = comps = ""
      n = split($0, lines, "\n")
      for (i = 1; i <= n; i++) {
        if (lines[i] ~ /^URIs:/) { uris = lines[i]; sub(/^URIs:[ \t]*/, "", uris) }
        if (lines[i] ~ /^Suites:/) { suites = lines[i]; sub(/^Suites:[ \t]*/, "", suites) }
        if (lines[i] ~ /^Components:/) { comps = lines[i]; sub(/^Components:[ \t]*/, "", comps) }
      }
      ns = split(suites, s, /[ \t]+/)
      for (j = 1; j <= ns; j++) print "deb-src " uris " " s[j] " " comps
    }' "$f" >>"$out"
  done
  grep -q . "$out" || { echo "web-deps: no Debian deb entry to derive a deb-src entry from" >&2; exit 1; }
}

apt_private=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  -o "Dir::Cache::Archives=$apt_dir/archives"
  -o "Debug::NoLocking=1" -o "APT::Sandbox::User=root")

packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype)
fetch_sources() {
  make_source_list
  echo "web-deps: fetching the sources of ${packages[*]}"
  apt-get -q "${apt_private[@]}" update >/dev/null
  (cd "$src" && apt-get -q "${apt_private[@]}" source --download-only "${packages[@]}" >/dev/null)
}

# Unpacks the upstream tarball of a package into src/<name>; prints the folder.
unpack() {
  local stem=$1 tarball
  tarball=$(ls "$src"/"${stem}"_*.orig.tar.* 2>/dev/null | grep -v '\.asc$' | head -n1)
  [[ -n $tarball ]] || { echo "web-deps: no source of $stem" >&2; exit 1; }
  local out=$src/$stem
  if [[ ! -d $out ]]; then
    mkdir -p "$out.tmp"
    tar -xf "$tarball" -C "$out.tmp" --strip-components=1
    mv "$out.tmp" "$out"
  fi
  echo "$out"
}

ls "$src"/libsdl2_*.orig.tar.* >/dev/null 2>&1 || fetch_sources

jobs=$(nproc)
build() {
  local name=$1 source=$2
  shift 2
  echo "web-deps: building $name"
  emcmake cmake -S "$source" -B "$dir/build/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$dir/build-$name.log" 2>&1 ||
    { tail -n 30 "$dir/build-$name.log" >&2; exit 1; }
  { cmake --build "$dir/build/$name" -j "$jobs" && cmake --install "$dir/build/$name"; } \
    >>"$dir/build-$name.log" 2>&1 || { tail -n 30 "$dir/build-$name.log" >&2; exit 1; }
}

build sdl2 "$(unpack libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
sdl=(-DSDL2_DIR="$prefix/lib/cmake/SDL2" -DBUILD_SHARED_LIBS=OFF)

# Its own inflate; the other codecs are not needed for the game's fonts.
build freetype "$(unpack freetype)" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=OFF

# PNG through the bundled stb decoder: no libpng or zlib to build.
build sdl2_image "$(unpack libsdl2-image)" "${sdl[@]}" -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_SAMPLES=OFF

# Emscripten's toolchain hides the prefix from find_package(Freetype): named here.
build sdl2_ttf "$(unpack libsdl2-ttf)" "${sdl[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"

# MP3 through dr_mp3 and Ogg through stb_vorbis, both inside the source.
build sdl2_mixer "$(unpack libsdl2-mixer)" "${sdl[@]}" -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_SAMPLES=OFF

touch "$prefix/.done"
echo "web-deps: libraries in $prefix"
# Shared only whole: a copy that fails half-way is never taken for a build.
if mkdir -p "$(dirname "$shared")" 2>/dev/null && cp -a "$prefix" "$shared.tmp.$$" 2>/dev/null; then
  mv -T "$shared.tmp.$$" "$shared" 2>/dev/null || rm -rf "$shared.tmp.$$"
fi
