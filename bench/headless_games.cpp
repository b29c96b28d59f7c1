// SPDX-License-Identifier: GPL-2.0-or-later
// How many complete 100-question games per second the headless console plays:
// set-up to catalogue, every answer right, sound on. Also per second of the
// process's CPU time, which other loads on a shared machine disturb less.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "player.h"

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 50;
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpu_start = std::clock();
  for (int i = 0; i < games; ++i) {
    lexibravo::testing::Player p(true, true, static_cast<std::uint32_t>(i + 1));
    auto r = p.StartGame();
    while (!r.exited) {
      r = p.Press(p.AtContinuePrompt() || p.game.QuestionNumber > 100 ? " " : std::string(1, p.RightKey()));
    }
    if (p.game.CorrectCount != 100) {
      std::fprintf(stderr, "game %d ended with %d right\n", i + 1, p.game.CorrectCount);
      return 1;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cpu_seconds = static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
  std::printf("%d games in %.2f s: %.1f games per second; %.2f s of CPU: %.1f games per CPU second\n", games, seconds,
              games / seconds, cpu_seconds, games / cpu_seconds);
  return 0;
}
