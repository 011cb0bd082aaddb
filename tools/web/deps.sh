# The web build's toolchain and its SDL libraries, shared by ./web and ./test.
# Sourced after tools/deps.sh, not run.

WEB_PACKAGES=(emscripten dpkg-dev python3)

# Debian's sources, pinned: only the current bookworm versions stay
# downloadable, and the checksum of each source description pins its tarballs.
WEB_SOURCES=(
  "libsdl2=2.26.5+dfsg-1"
  "libsdl2-image=2.6.3+dfsg-1"
  "libsdl2-ttf=2.20.1+dfsg-2"
  "libsdl2-mixer=2.6.2+dfsg-2"
  "freetype=2.12.1+dfsg-5+deb12u4"
)
WEB_SOURCE_SHA256=(
  "95b9a18130d98164e7856eca8ac1a2eb65d822ac4872ef8862ceed2cb1662136  libsdl2_2.26.5+dfsg-1.dsc"
  "185eaaba97a90b71f2c951a60c61b7ea400129b0fefe5b9272cabd709ec0c7ed  libsdl2-image_2.6.3+dfsg-1.dsc"
  "46a54b380c3a81ddda5a62d31204621411276cafdebd97011b4ad2c0f085e64b  libsdl2-ttf_2.20.1+dfsg-2.dsc"
  "ef16e515917151751644bc9413383864527bbb58707803deb683e0c91b0aacc0  libsdl2-mixer_2.6.2+dfsg-2.dsc"
  "eead829b4bc79107e8e79c4da006110dffe264f9d48b3ba02f76cf7e84b64389  freetype_2.12.1+dfsg-5+deb12u4.dsc"
)
# Raise when the way the libraries are built changes, so caches rebuild.
WEB_DEPS_RECIPE=1
WEB_DEPS_DIR="build/webdeps"
WEB_DEPS_PREFIX="$WEB_DEPS_DIR/prefix"

# Emscripten needs its acorn from Debian's node modules when `node` is not Debian's.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

as_root() {
  if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi
}

# `apt-get source` needs a deb-src line; add one for bookworm when none is there.
ensure_deb_src() {
  if apt-get source --print-uris -qq "${WEB_SOURCES[0]}" >/dev/null 2>&1; then return 0; fi
  echo "Adding Debian's bookworm sources (deb-src) to apt"
  as_root tee /etc/apt/sources.list.d/rooms-deb-src.sources >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
}

# Fetches the pinned sources, checks them, and unpacks each once.
fetch_web_sources() {
  local src="$WEB_DEPS_DIR/src"
  mkdir -p "$src"
  (
    cd "$src"
    local missing=()
    local i
    for i in "${!WEB_SOURCES[@]}"; do
      local dsc="${WEB_SOURCE_SHA256[$i]##* }"
      [ -f "$dsc" ] || missing+=("${WEB_SOURCES[$i]}")
    done
    if [ ${#missing[@]} -gt 0 ]; then
      apt-get source --download-only -qq "${missing[@]}" 2>&1 | grep -v "^W: Download is performed unsandboxed" || true
    fi
    printf '%s\n' "${WEB_SOURCE_SHA256[@]}" | sha256sum --quiet -c - ||
      { echo "a web library's source does not match its pinned checksum" >&2; return 1; }
    for i in "${!WEB_SOURCES[@]}"; do
      local dsc="${WEB_SOURCE_SHA256[$i]##* }"
      local dir="${dsc%.dsc}"
      dir="${dir%-*}"
      dir="${dir/_/-}"
      # dpkg-source checks every tarball against the checksums in the .dsc
      if [ ! -d "$dir" ] && ! dpkg-source -x -q "$dsc" "$dir" >"$dir.log" 2>&1; then
        cat "$dir.log" >&2
        return 1
      fi
    done
  )
}

# Built libraries are also kept per user, keyed by what they were built
# from, so a fresh clone copies them instead of building them again.
# ROOMS_WEB_DEPS_CACHE=off keeps no such copy.
WEB_DEPS_CACHE="${ROOMS_WEB_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rooms/webdeps}"

# Copies the per-user copy of the libraries built from "$1" into the prefix; false when there is none.
restore_web_deps() {
  local want="$1" key
  [ "$WEB_DEPS_CACHE" != off ] || return 1
  key="$(printf '%s' "$want" | sha256sum | cut -c1-16)"
  local kept="$WEB_DEPS_CACHE/$key"
  [ -f "$kept/built-from" ] && [ "$(cat "$kept/built-from")" = "$want" ] || return 1
  rm -rf "$WEB_DEPS_PREFIX"
  mkdir -p "$(dirname "$WEB_DEPS_PREFIX")"
  cp -a "$kept" "$WEB_DEPS_PREFIX.part" && mv "$WEB_DEPS_PREFIX.part" "$WEB_DEPS_PREFIX" || return 1
  echo "SDL libraries for the web copied from $kept"
}

# Keeps a copy of the built prefix for other clones; a failed copy only costs a later rebuild.
keep_web_deps() {
  local want="$1" key
  [ "$WEB_DEPS_CACHE" != off ] || return 0
  key="$(printf '%s' "$want" | sha256sum | cut -c1-16)"
  local kept="$WEB_DEPS_CACHE/$key" part="$WEB_DEPS_CACHE/$key.part.$$"
  [ -f "$kept/built-from" ] && return 0
  mkdir -p "$WEB_DEPS_CACHE" && cp -a "$WEB_DEPS_PREFIX" "$part" && mv -T "$part" "$kept" 2>/dev/null ||
    rm -rf "$part"
  return 0
}

# Builds SDL2, SDL2_image, SDL2_ttf (with freetype) and SDL2_mixer for
# emscripten into build/webdeps/prefix, once: a stamp names what was built
# (the sources, the recipe and the compiler).
build_web_deps() {
  local jobs="${1:-4}"
  local stamp="$WEB_DEPS_PREFIX/built-from"
  local want
  want="$(printf '%s\n' "${WEB_SOURCE_SHA256[@]}" "recipe $WEB_DEPS_RECIPE" "$(emcc --version 2>/dev/null | head -1)")"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then return 0; fi
  restore_web_deps "$want" && return 0
  echo "Building the SDL libraries for the web (once; a few minutes)"
  rm -rf "$WEB_DEPS_PREFIX" "$WEB_DEPS_DIR/build"
  fetch_web_sources
  local root prefix
  root="$(pwd)/$WEB_DEPS_DIR"
  prefix="$(pwd)/$WEB_DEPS_PREFIX"
  local common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF)
  web_lib() {
    local name="$1" dir="$2"
    shift 2
    local log="$root/build/$name.log"
    mkdir -p "$root/build/$name"
    if ! { emcmake cmake -S "$root/src/$dir" -B "$root/build/$name" "${common[@]}" "$@" &&
      cmake --build "$root/build/$name" -j "$jobs" && cmake --install "$root/build/$name"; } >"$log" 2>&1; then
      tail -30 "$log" >&2
      echo "building $name for the web failed; the whole log: $log" >&2
      return 1
    fi
    echo "  built $name"
  }
  web_lib sdl2 libsdl2-2.26.5+dfsg -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF || return 1
  web_lib freetype freetype-2.12.1+dfsg -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON || return 1
  web_lib image libsdl2-image-2.6.3+dfsg -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF || return 1
  web_lib ttf libsdl2-ttf-2.20.1+dfsg -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF || return 1
  web_lib mixer libsdl2-mixer-2.6.2+dfsg -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=STB || return 1
  echo "$want" >"$stamp"
  keep_web_deps "$want"
}
