#!/bin/bash
# Measures the terminal console on a pseudo-terminal of 80 x 25 (util-linux
# `script`), with the platform's test card (tests/.../terminal_demo.cpp):
#   - CPU used per second while the program waits in a polling loop,
#   - bytes written to the terminal per second by a loop that redraws a line in
#     new colours as fast as it can,
#   - time from start to the first full screen, and the bytes it took,
#   - the worst error of DelayMs.
# Usage: bench/terminal_bench.sh [seconds per run, default 5]
# Builds an optimised, unsanitised terminal_demo in build/bench (or $BENCH_BUILD).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-$root/build/bench}
seconds=${1:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DLEXIBRAVO_SANITIZE=OFF >/dev/null
cmake --build "$build" --target terminal_demo >/dev/null
demo=$build/tests/terminal_demo

# Runs the test card in a fresh 80 x 25 pseudo-terminal: $1 names the run,
# the rest are the card's arguments. Leaves $work/$1.out (what the terminal
# received), $1.timing (delay and size of each write) and $1.cpu (the card's
# user and system seconds).
run() {
  local name=$1
  shift
  TERM=${BENCH_TERM:-xterm-256color} LANG=C.UTF-8 script -q -e -T "$work/$name.timing" -O "$work/$name.out" \
    -c "stty rows 25 cols 80; /usr/bin/time -f '%U %S' -o '$work/$name.cpu' '$demo' $*" </dev/null >/dev/null
}

cpu_seconds() { awk '{ print $1 + $2 }' "$work/$1.cpu"; }

# Bytes the terminal received between $2 and $3 seconds after the start.
bytes_between() {
  awk -v from="$2" -v to="$3" '{ t += $1; if (t >= from && t < to) sum += $2 } END { print sum + 0 }' "$work/$1.timing"
}

# The first full screen is the first burst of output: every write until the
# first pause of 100 ms. Prints its end time in ms and its size in bytes.
first_screen() {
  awk '{ if (NR > 1 && $1 >= 0.1) exit; t += $1; sum += $2 } END { printf "%.1f %d\n", t * 1000, sum }' "$work/$1.timing"
}

echo "terminal console benchmark: ${seconds}s per run, TERM=${BENCH_TERM:-xterm-256color}, $(nproc) cores"

run start 0
run wait "$seconds"
idle=$(awk -v a="$(cpu_seconds wait)" -v b="$(cpu_seconds start)" -v s="$seconds" \
  'BEGIN { printf "%.2f", (a - b) / s * 100 }')
echo "waiting in a polling loop:      ${idle}% of one core"

run redraw redraw "$seconds"
rate=$(awk -v b="$(bytes_between redraw 1 "$seconds")" -v s="$seconds" 'BEGIN { printf "%.1f", b / (s - 1) / 1024 }')
echo "redrawing as fast as it can:    ${rate} KB/s to the terminal"

read -r first_ms first_bytes < <(first_screen start)
echo "start to first full screen:     ${first_ms} ms (${first_bytes} bytes)"

run sleep sleep
echo "DelayMs:                        $(grep -a -o 'worst DelayMs error: [0-9.]* ms' "$work/sleep.out" | sed 's/worst DelayMs error/worst error/')"
