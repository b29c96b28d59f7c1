#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the libFuzzer targets with clang in build/fuzz and runs each for a
# bounded number of inputs, both at once. Fails when a target finds an input
# that crashes, trips a sanitizer or breaks one of its checks; the input is
# left in build/fuzz/artifacts/ and the target's log is shown.
#   FUZZ_SECONDS  longest run of each target (default 60)
#   FUZZ_RUNS     most inputs each target tries (default 200000)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/fuzz
seconds=${FUZZ_SECONDS:-60}
runs=${FUZZ_RUNS:-200000}
targets=(key_decoder_fuzz text_screen_fuzz)

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLEXIBRAVO_FUZZ=ON -DLEXIBRAVO_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

mkdir -p "$build/artifacts"
pids=()
for target in "${targets[@]}"; do
  name=${target%_fuzz}
  # New inputs go to a working corpus in the build; the seeds stay as they are.
  mkdir -p "$build/corpus/$name"
  "$build/tests/fuzz/$target" -runs="$runs" -max_total_time="$seconds" -max_len=1024 -timeout=20 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
    "$build/corpus/$name" "$root/tests/fuzz/corpus/$name" >"$build/$name.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  name=${target%_fuzz}
  if wait "${pids[$i]}"; then
    inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$name.log" | tail -n 1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$build/$name.log" | tail -n 1)
    echo "fuzz $name: ${inputs:-?} inputs, ${rate:-?} a second, no failure"
  else
    failed=1
    echo "fuzz $name: FAILED; the input is in $build/artifacts/, the log follows" >&2
    tail -n 60 "$build/$name.log" >&2
  fi
done
exit "$failed"
