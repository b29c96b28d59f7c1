#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# runs every test, runs the fuzzers for a bounded time
# (tests/fuzz/run_fuzzers.sh), builds and checks the Debian package, then
# builds the browser page and plays it in Chromium (tests/web/run.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
packages="cmake ninja-build g++ pkg-config libncurses-dev libsdl2-dev libpng-dev libspeechd-dev libboost-context-dev libgtest-dev libvterm-dev tmux xvfb xdotool x11-apps clang libclang-rt-dev pulseaudio pulseaudio-utils speech-dispatcher speech-dispatcher-espeak-ng espeak-ng"
. tools/deps.sh
cmake -S . -B build/test -G Ninja -DLEXIBRAVO_SANITIZE=ON
cmake --build build/test -j"$(nproc)"
(cd build/test && ctest --output-on-failure -j"$(nproc)")
# The fuzzers: their own clang build, each run for a bounded number of inputs.
bash tests/fuzz/run_fuzzers.sh
# The Debian package, built and checked as a packager would.
bash tools/package_check.sh
# The browser page, compared with the headless console's pictures.
bash tools/web.sh build
bash tests/web/run.sh build/web build/test/tests/reference_picture
