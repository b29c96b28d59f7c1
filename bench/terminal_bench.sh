#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Measures the terminal console on a pseudo-terminal of 80 x 25 (util-linux
# `script`), with the platform's test card (tests/.../terminal_demo.cpp):
#   - CPU used per second while the program waits in a polling loop,
#   - time from start to the first full screen, and the bytes it took,
#   - bytes written to the terminal per second by a loop that redraws a line in
#     new colours as fast as it can,
#   - the worst error of DelayMs.
# Usage: bench/terminal_bench.sh [seconds per run, default 5]
# Builds an optimised, unsanitised terminal_demo in build/terminal-bench (or
# $BENCH_BUILD); BENCH_TERM chooses the terminal type (default xterm-256color).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-$root/build/terminal-bench}
term=${BENCH_TERM:-xterm-256color}
seconds=${1:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DLEXIBRAVO_SANITIZE=OFF \
  -DLEXIBRAVO_TESTS=ON >/dev/null
cmake --build "$build" --target terminal_demo >/dev/null
demo=$build/tests/terminal_demo

# Runs the test card in a fresh 80 x 25 pseudo-terminal: $1 names the run,
# the rest are the card's arguments. Leaves $work/$1.out (everything the
# terminal received) and $work/$1.timing (delay and size of each write).
run() {
  local name=$1
  shift
  # The keyboard: a FIFO held open for writing sends nothing, not even the end
  # of input that script would pass on to the card as Ctrl-D.
  rm -f "$work/keys"
  mkfifo "$work/keys"
  exec 3<>"$work/keys"
  TERM=$term LANG=C.UTF-8 script -q -e -T "$work/$name.timing" -O "$work/$name.out" \
    -c "stty rows 25 cols 80; '$demo' $*" <&3 >/dev/null
  exec 3<&-
}

# A figure the card prints after its run.
report() { grep -a -o "$2" "$work/$1.out" | head -n 1; }

# Bytes the terminal received between $2 and $3 seconds after the start.
bytes_between() {
  awk -v from="$2" -v to="$3" '{ t += $1; if (t >= from && t < to) sum += $2 } END { print sum + 0 }' \
    "$work/$1.timing"
}

# The first full screen is the first burst of output: every write before the
# first pause of 100 ms. Prints when it ended (ms) and its size (bytes).
first_screen() {
  awk '{ if (NR > 1 && $1 >= 0.1) exit; t += $1; sum += $2 } END { printf "%.1f %d\n", t * 1000, sum }' \
    "$work/$1.timing"
}

echo "terminal console benchmark: ${seconds} s per run, TERM=$term, $(nproc) cores"

run wait poll "$seconds"
echo "waiting in a polling loop:   $(report wait '[0-9.]*% of one core') ($(report wait '[0-9]* passes/s');" \
  "$(report wait 'whole process [0-9.]*%'), every thread)"

read -r first_ms first_bytes < <(first_screen wait)
echo "start to first full screen:  ${first_ms} ms (${first_bytes} bytes)"

run redraw redraw "$seconds"
rate=$(awk -v b="$(bytes_between redraw 1 "$seconds")" -v s="$seconds" 'BEGIN { printf "%.1f", b / (s - 1) / 1024 }')
echo "redrawing as fast as it can: ${rate} KB/s to the terminal ($(report redraw '[0-9]* passes/s'))"

run sleep sleep
echo "DelayMs of 1 to 100 ms:      $(report sleep 'median [0-9.]* ms, worst [0-9.]* ms') off"
