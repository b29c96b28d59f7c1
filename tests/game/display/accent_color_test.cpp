// SPDX-License-Identifier: GPL-2.0-or-later
// The random accent colour: one of {1-6, 9-15}, never one of the last four
// picked, and the history keeps those four, the newest first.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/display/accent_color.h"
#include "game_fixture.h"

namespace lexibravo {
namespace {

using testing::GameFixture;
using History = std::array<std::int16_t, 4>;  // element 0 the newest

const std::set<int> kAccentColors = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15};

// Seeds spread over the generator's whole range.
std::uint32_t Seed(int i) { return static_cast<std::uint32_t>(i) * 2654435761u + 17u; }

void SetHistory(GameState& game, const History& history) {
  for (int i = 1; i <= 4; ++i) game.AccentHistory[i] = history[static_cast<std::size_t>(i - 1)];
}

History HistoryOf(const GameState& game) {
  History history;
  for (int i = 1; i <= 4; ++i) history[static_cast<std::size_t>(i - 1)] = game.AccentHistory[i];
  return history;
}

std::string Describe(const History& history) {
  std::string text = "history";
  for (int color : history) text += " " + std::to_string(color);
  return text;
}

bool Holds(const History& history, int color) {
  return std::find(history.begin(), history.end(), color) != history.end();
}

// Every history of four values the generator's 0..15 can give, wanted or not.
TEST(AccentColor, OverEveryHistoryThePickIsAnAccentColourOutsideItAndGoesFirst) {
  GameFixture fx;
  for (int code = 0; code < 16 * 16 * 16 * 16; ++code) {
    const History before = {static_cast<std::int16_t>(code & 15), static_cast<std::int16_t>((code >> 4) & 15),
                            static_cast<std::int16_t>((code >> 8) & 15), static_cast<std::int16_t>(code >> 12)};
    for (int s = 0; s < 24; ++s) {
      SetHistory(fx.game, before);
      fx.console.TheConsole().SeedRandom(Seed(s));
      const int pick = PickAccentColor(fx.game);
      const History after = HistoryOf(fx.game);
      const auto where = [&] { return Describe(before) + ", seed " + std::to_string(Seed(s)) + ", pick " + std::to_string(pick); };
      ASSERT_TRUE(kAccentColors.contains(pick)) << where();
      ASSERT_FALSE(Holds(before, pick)) << "a colour of the last four: " << where();
      ASSERT_EQ(after, (History{static_cast<std::int16_t>(pick), before[0], before[1], before[2]})) << where();
    }
  }
}

// Nothing but the history narrows the choice: from a history of four accent
// colours, each of the nine others comes up for some seed.
TEST(AccentColor, EveryAccentColourOutsideTheHistoryCanComeUp) {
  GameFixture fx;
  const std::vector<int> colors(kAccentColors.begin(), kAccentColors.end());
  std::vector<History> histories;
  for (int a : colors)
    for (int b : colors)
      for (int c : colors)
        for (int d : colors) {
          const std::set<int> distinct = {a, b, c, d};
          if (distinct.size() == 4) histories.push_back({std::int16_t(a), std::int16_t(b), std::int16_t(c), std::int16_t(d)});
        }
  ASSERT_EQ(histories.size(), 13u * 12 * 11 * 10);
  for (const History& before : histories) {
    std::set<int> picks;
    for (int s = 0; s < 160; ++s) {
      SetHistory(fx.game, before);
      fx.console.TheConsole().SeedRandom(Seed(s));
      picks.insert(PickAccentColor(fx.game));
    }
    std::set<int> wanted;
    for (int color : kAccentColors)
      if (!Holds(before, color)) wanted.insert(color);
    ASSERT_EQ(picks, wanted) << Describe(before);
  }
}

// A game's run of picks, from its starting history: any five in a row differ,
// and the history always lists the last four picks.
TEST(AccentColor, AnyFiveConsecutivePicksOfAGameDiffer) {
  for (int s = 0; s < 64; ++s) {
    GameFixture fx(true, true, Seed(s));
    const History start = HistoryOf(fx.game);
    std::vector<int> run(start.rbegin(), start.rend());  // oldest first
    for (int n = 0; n < 300; ++n) {
      const int pick = PickAccentColor(fx.game);
      for (std::size_t back = 1; back <= 4; ++back) {
        ASSERT_NE(pick, run[run.size() - back]) << back << " picks back; seed " << Seed(s) << ", pick " << n + 1;
      }
      run.push_back(pick);
      const History last_four = {static_cast<std::int16_t>(run[run.size() - 1]), static_cast<std::int16_t>(run[run.size() - 2]),
                                 static_cast<std::int16_t>(run[run.size() - 3]), static_cast<std::int16_t>(run[run.size() - 4])};
      ASSERT_EQ(HistoryOf(fx.game), last_four) << "seed " << Seed(s) << ", pick " << n + 1;
    }
  }
}

}  // namespace
}  // namespace lexibravo
