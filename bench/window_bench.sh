#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs bench/window_bench.cpp on a virtual X server (Xvfb) of its own.
# Usage: bench/window_bench.sh [seconds per run, default 5]
# Builds an optimised, unsanitised benchmark in build/window-bench (or $BENCH_BUILD).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-$root/build/window-bench}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DLEXIBRAVO_SANITIZE=OFF \
  -DLEXIBRAVO_TESTS=OFF -DLEXIBRAVO_BENCH=ON >/dev/null
cmake --build "$build" --target window_bench >/dev/null
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$build/bench/window_bench" "${1:-5}"
