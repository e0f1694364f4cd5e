#!/usr/bin/env bash
# The web build: installs what is missing (scripts/web_deps.txt: Debian's emscripten, chromium,
# node), builds zlib, libpng, libogg, libvorbis, libopus, opusfile, freetype and SDL2 with SDL2_image, SDL2_ttf and
# SDL2_mixer from Debian's own source packages with emscripten (once, into
# build/web-deps/prefix), builds the page into build/web/ (with the content a native build has
# already made, when there is one) and serves it on a loopback port.
#   scripts/web.sh [--build-only] [--port N]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build_only=0
port=8631
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) build_only=1 ;;
    --port) port="$2"; shift ;;
    *) echo "usage: scripts/web.sh [--build-only] [--port N]" >&2; exit 2 ;;
  esac
  shift
done
jobs=${ZIB_WEB_JOBS:-5}
# Debian's emscripten runs its JavaScript tools with node and Debian's node modules (acorn).
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
deps="$root/build/web-deps"
prefix="$deps/prefix"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# --- what the build needs from Debian -----------------------------------------------------
scripts/setup.sh
missing=()
for p in $(grep -v '^#' scripts/web_deps.txt); do
  # node and npm may come from elsewhere (npm is part of NodeSource's nodejs): the commands count.
  case "$p" in
    nodejs) command -v node >/dev/null && continue ;;
    npm) command -v npm >/dev/null && continue ;;
  esac
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# --- the libraries, from Debian's source packages -------------------------------------------
sources=(zlib libpng1.6 libogg libvorbis opus opusfile freetype libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer)
need_src() {
  # A deb-src entry for the release's own archive, when none is there yet.
  if ! grep -rqs "deb-src\|Types:.*deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/; then
    echo "Adding a deb-src entry for Debian's sources"
    $sudo tee /etc/apt/sources.list.d/zibbleton-src.sources >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
    $sudo apt-get update -qq
  fi
}
srcdir() { ls -d "$deps/src/$1"-[0-9]*/ 2>/dev/null | head -n1; }
fetch_sources() {
  mkdir -p "$deps/src"
  local want=()
  for s in "${sources[@]}"; do [ -n "$(srcdir "$s")" ] || want+=("$s"); done
  [ ${#want[@]} -eq 0 ] && return
  need_src
  (cd "$deps/src" && apt-get source -qq "${want[@]}")
}

emcm() { # emcm NAME SRCDIR [cmake options...]: configure, build and install one library
  local name=$1 src=$2; shift 2
  [ -f "$deps/stamps/$name" ] && return
  echo "== building $name with emscripten"
  emcmake cmake -S "$src" -B "$deps/obj/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$deps/logs/$name.log" 2>&1 \
    || { tail -30 "$deps/logs/$name.log"; exit 1; }
  cmake --build "$deps/obj/$name" -j "$jobs" >>"$deps/logs/$name.log" 2>&1 || { tail -30 "$deps/logs/$name.log"; exit 1; }
  cmake --install "$deps/obj/$name" >>"$deps/logs/$name.log" 2>&1 || { tail -30 "$deps/logs/$name.log"; exit 1; }
  mkdir -p "$deps/stamps" && touch "$deps/stamps/$name"
}

emconf() { # emconf NAME SRCDIR [configure options...]: the same through the library's own configure
  local name=$1 src=$2; shift 2
  [ -f "$deps/stamps/$name" ] && return
  echo "== building $name with emscripten"
  rm -rf "$deps/obj/$name" && cp -a "$src" "$deps/obj/$name"
  (cd "$deps/obj/$name" && PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" emconfigure ./configure --host=wasm32-unknown-linux --prefix="$prefix" \
     --disable-shared --enable-static "$@" && emmake make -j "$jobs" && emmake make install) \
    >"$deps/logs/$name.log" 2>&1 || { tail -30 "$deps/logs/$name.log"; exit 1; }
  mkdir -p "$deps/stamps" && touch "$deps/stamps/$name"
}

build_deps() {
  mkdir -p "$deps/logs" "$deps/obj" "$prefix"
  fetch_sources
  if [ ! -f "$deps/stamps/zlib" ]; then
    # zlib's own configure (Debian's source has no Windows files the CMake list names).
    echo "== building zlib with emscripten"
    rm -rf "$deps/obj/zlib" && cp -a "$(srcdir zlib)" "$deps/obj/zlib"
    (cd "$deps/obj/zlib" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" libz.a \
      && emmake make install) >"$deps/logs/zlib.log" 2>&1 || { tail -30 "$deps/logs/zlib.log"; exit 1; }
    mkdir -p "$deps/stamps" && touch "$deps/stamps/zlib"
  fi
  emcm libpng "$(srcdir libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DPNG_HARDWARE_OPTIMIZATIONS=OFF
  emconf libogg "$(srcdir libogg)"
  emconf libvorbis "$(srcdir libvorbis)" --disable-docs --disable-examples --disable-oggtest
  # The voice lines are Opus: the codec without CPU detection (plain C in wasm) and opusfile
  # without its downloads (its configure is told where they are: emconfigure hides our
  # pkg-config folder).
  emconf opus "$(srcdir opus)" --disable-doc --disable-extra-programs --disable-rtcd --disable-intrinsics \
    --disable-asm --disable-hardening
  emconf opusfile "$(srcdir opusfile)" --disable-http --disable-examples --disable-doc \
    "DEPS_CFLAGS=-I$prefix/include -I$prefix/include/opus" "DEPS_LIBS=-L$prefix/lib -lopus -logg"
  emcm freetype "$(srcdir freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"
  if [ ! -f "$deps/stamps/nlohmann_json" ]; then
    # Header only: Debian's headers and CMake files, beside the other libraries (the build
    # must not see the rest of /usr/include).
    mkdir -p "$prefix/include" "$prefix/share/cmake"
    cp -r /usr/include/nlohmann "$prefix/include/"
    cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
    mkdir -p "$deps/stamps" && touch "$deps/stamps/nlohmann_json"
  fi
  emcm sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
  emcm sdl2_image "$(srcdir libsdl2-image)" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
  emcm sdl2_ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  # (named for its Opus decoding linked in, so a prefix built before builds it again; the page
  # cannot load a library at run time, so Opus must not be a shared dependency)
  emcm sdl2_mixer_opus_static "$(srcdir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=ON -DSDL2MIXER_OPUS_SHARED=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF
}

build_deps

# --- the page ---------------------------------------------------------------------------------
# The pictures and sounds: a native build's content when there is one (brought up to date, which
# takes seconds when nothing changed), else the web build makes its own.
content=()
for b in release debug; do
  if [ -f "build/$b/build.ninja" ] && [ -f "build/$b/content/.stamps.json" ]; then
    echo "Content: build/$b/content"
    cmake --build "build/$b" --target content >"$deps/logs/content.log" 2>&1 || { tail -30 "$deps/logs/content.log"; exit 1; }
    content=(-DZIB_BUILD_CONTENT=OFF "-DZIB_WEB_CONTENT_DIR=$root/build/$b/content")
    break
  fi
done
[ ${#content[@]} -eq 0 ] && content=(-DZIB_BUILD_CONTENT=ON -UZIB_WEB_CONTENT_DIR)
cmake --preset web "${content[@]}" >"$deps/logs/configure.log" 2>&1 || { tail -40 "$deps/logs/configure.log"; exit 1; }
cmake --build --preset web -j "$jobs"
echo "The page: build/web/ ($(du -ch build/web/index.html build/web/program-*.gz build/web/parts | tail -n1 | cut -f1) with its content parts, as served)"
# The page test's driver (tests/web): puppeteer-core from npm, with Debian's chromium.
if [ ! -d tests/web/node_modules/puppeteer-core ]; then
  (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent) || echo "puppeteer-core not installed; the page test is skipped"
fi
[ "$build_only" -eq 1 ] && exit 0

# --- serving it, on this machine only -----------------------------------------------------------
echo "Serving http://127.0.0.1:$port/ (Ctrl-C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
