#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the browser page into build/web and serves it on 127.0.0.1
# (port 8000, or $PORT). `bash tools/web.sh build` only builds.
set -euo pipefail
cd "$(dirname "$0")/.."
# The native build draws the page's icons (make_icons) for the wasm build.
packages="cmake ninja-build g++ pkg-config libncurses-dev libsdl2-dev libpng-dev libspeechd-dev emscripten python3"
. tools/deps.sh
# Debian's emscripten runs its tools with the system's Node.js modules.
export NODE_PATH=/usr/share/nodejs
# Emscripten builds the system libraries it lacks into its cache: a user who
# cannot write the system's cache gets a copy of it under build/.
if [ ! -w /usr/share/emscripten/cache ]; then
  export EM_CACHE="$PWD/build/emscripten-cache"
  [ -d "$EM_CACHE" ] || cp -a /usr/share/emscripten/cache "$EM_CACHE"
fi
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEXIBRAVO_TESTS=OFF >/dev/null
cmake --build build/release --target make_icons
site="$PWD/build/web"
emcmake cmake -S . -B build/wasm -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEXIBRAVO_WEB_OUTPUT="$site" \
  -DLEXIBRAVO_MAKE_ICONS="$PWD/build/release/packaging/make_icons" >/dev/null
cmake --build build/wasm --target lexibravo_site
echo "The page is in $site"
if [ "${1:-}" = build ]; then exit 0; fi
exec python3 tools/serve_site.py "$site" "${PORT:-8000}"
