// SPDX-License-Identifier: GPL-2.0-or-later
// Random keys across whole games on the headless console, with the game's
// rules checked after every key (tests/app/property_run.h): how many keys a
// second the run takes, and the figures of the games played.
// Usage: property_run_bench [keys, default 1000000] [seed, default 1]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/property_run.h"

int main(int argc, char** argv) {
  const long keys = argc > 1 ? std::atol(argv[1]) : 1'000'000;
  const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1);
  lexibravo::testing::PropertyRun run(seed);
  const auto start = std::chrono::steady_clock::now();
  const auto failure = run.Play(keys);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const auto& f = run.Figures();
  std::printf("%ld keys in %.2f s: %.0f keys a second\n", f.keys, seconds, f.keys / seconds);
  std::printf("%ld games (%ld ended, %ld reached question 100, %ld broken off), %ld answers judged\n", f.games,
              f.games_ended, f.games_finished, f.breaks, f.judged);
  if (failure) {
    std::fprintf(stderr, "a rule broke: %s\n", failure->c_str());
    return 1;
  }
  return 0;
}
