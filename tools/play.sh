#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the game and starts it: in this terminal, or in a window when
# started from a desktop. Options go to the game (--window, --terminal, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
packages="cmake ninja-build g++ pkg-config libncurses-dev libsdl2-dev libpng-dev libspeechd-dev speech-dispatcher speech-dispatcher-espeak-ng"
. tools/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEXIBRAVO_TESTS=OFF >/dev/null
cmake --build build/release --target lexibravo
exec build/release/src/app/lexibravo "$@"
