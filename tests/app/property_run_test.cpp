// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "app/property_run.h"

namespace lexibravo {
namespace {

// 20,000 random keys from a fixed seed, across as many whole games as they
// make: the rules hold after every key and every game ends with 0 or 255.
TEST(PropertyRun, RandomKeysKeepTheRulesAcrossWholeGames) {
  testing::PropertyRun run(20240501);
  const auto failure = run.Play(20000);
  ASSERT_FALSE(failure) << *failure;
  const testing::PropertyRunFigures& figures = run.Figures();
  EXPECT_EQ(figures.keys, 20000);
  // The mix reaches every way a game ends, and judges many answers.
  EXPECT_GE(figures.games_ended, 20);
  EXPECT_GE(figures.judged, 2000);
  EXPECT_GE(figures.breaks, 10);
  EXPECT_GE(figures.games_finished, 1) << "no game reached its hundredth question";
}

}  // namespace
}  // namespace lexibravo
