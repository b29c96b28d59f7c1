#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
packages="cmake ninja-build g++ pkg-config libncurses-dev libsdl2-dev libpng-dev libboost-context-dev libgtest-dev libvterm-dev tmux xvfb xdotool x11-apps"
. tools/deps.sh
cmake -S . -B build/test -G Ninja -DLEXIBRAVO_SANITIZE=ON
cmake --build build/test -j"$(nproc)"
cd build/test
ctest --output-on-failure -j"$(nproc)"
