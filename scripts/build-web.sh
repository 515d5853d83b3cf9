#!/usr/bin/env bash
# Builds the browser version into build-web/: index.html, zorvane.js, zorvane.wasm and
# zorvane.data (the assets and the fonts the languages need).
# Everything comes from Debian: emscripten from apt, SDL2 and its satellite libraries
# built from Debian's source packages. Those builds are kept in build-web-deps/
# (ZV_WEB_CACHE), one folder per package version, so a second run only builds the game.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build-web"
cache="${ZV_WEB_CACHE:-$root/build-web-deps}"
prefix="$cache/prefix"
jobs="${ZV_WEB_JOBS:-$(nproc)}"

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

need=()
for p in emscripten dpkg-dev cmake make libsimpleini-dev fonts-dejavu-core fonts-wqy-microhei; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done

# apt-get source needs a deb-src entry; Debian 12 images ship without one.
src_list=/etc/apt/sources.list.d/zorvane-web-src.sources
fresh_src=0
if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "Adding a deb-src entry for bookworm ($src_list)"
  as_root tee "$src_list" >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  fresh_src=1
fi
if [ ${#need[@]} -gt 0 ] || [ $fresh_src -eq 1 ]; then
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  [ ${#need[@]} -gt 0 ] && as_root apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

# emcc's JavaScript tools need the Node modules Debian installs with it.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

# Debian's emscripten ships its libc and the other system libraries prebuilt in a frozen
# cache that emcc only reads, so a user who cannot write there builds all the same; a
# cache of our own would start empty and be refused.

mkdir -p "$cache/src" "$prefix"
flags="-O2"

# build_dep PACKAGE CMAKE-ARGS...: fetches the package's Debian source once per version
# and builds it into $prefix, unless that version is built already.
build_dep() {
  local pkg="$1"
  shift
  local version
  version="$(apt-cache showsrc "$pkg" | awk '/^Version:/ {print $2; exit}')"
  [ -n "$version" ] || { echo "build-web: no Debian source package $pkg" >&2; exit 1; }
  local stamp="$cache/$pkg-$version.built"
  if [ -f "$stamp" ]; then
    echo "$pkg $version: cached"
    return
  fi
  local started=$SECONDS
  local dir="$cache/src/$pkg-$version"
  rm -rf "$dir" && mkdir -p "$dir"
  (cd "$dir" && apt-get source -qq "$pkg=$version" >/dev/null 2>&1) ||
    (cd "$dir" && apt-get source "$pkg=$version")
  local tree
  tree="$(find "$dir" -mindepth 1 -maxdepth 1 -type d | head -1)"
  emcmake cmake -S "$tree" -B "$tree/web" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_C_FLAGS="$flags" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$tree/web.log" 2>&1 || { tail -30 "$tree/web.log"; exit 1; }
  cmake --build "$tree/web" -j"$jobs" >>"$tree/web.log" 2>&1 || { tail -30 "$tree/web.log"; exit 1; }
  cmake --install "$tree/web" >>"$tree/web.log" 2>&1 || { tail -30 "$tree/web.log"; exit 1; }
  touch "$stamp"
  echo "$pkg $version: built in $((SECONDS - started)) s"
}

build_dep libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build_dep freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_dep libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# The game's sounds are made in memory, so the mixer needs no decoder.
build_dep libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
# PNG only, through the decoder and encoder the source carries.
build_dep libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON

# SimpleIni is one header: the system's copy serves both builds.
mkdir -p "$prefix/include"
cp -u /usr/include/SimpleIni.h "$prefix/include/"

mkdir -p "$out"
started=$SECONDS
emcmake cmake -S "$root" -B "$out/cmake" -DCMAKE_BUILD_TYPE=Release -DZV_BUILD_TESTS=OFF -DZV_BUILD_BENCH=OFF \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DZV_WEB_OUT="$out" >"$out/cmake.log" 2>&1 ||
  { tail -30 "$out/cmake.log"; exit 1; }
cmake --build "$out/cmake" -j"$jobs" --target zorvane >>"$out/cmake.log" 2>&1 || { grep -m20 -A5 "error" "$out/cmake.log"; exit 1; }
echo "game built in $((SECONDS - started)) s"
ls -l "$out"/index.html "$out"/zorvane.js "$out"/zorvane.wasm "$out"/zorvane.data
