// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "player.h"

namespace lexibravo {
namespace {

using testing::Player;

// MissesLeft after a judged answer, from the counts alone.
int ExpectedMisses(const GameState& g) { return 10 - (g.QuestionNumber - g.CorrectCount) + g.CorrectCount / 10; }

// At the continue prompt QuestionNumber is still the judged question's number, so ExpectedMisses
// gives 10 - 0 + 10 = 20 after the hundredth right answer. The score of 120 is those 100 right
// answers plus the 20 misses left.
TEST(WholeGame, AllHundredRightEndsWithCongratulationsAndScore120) {
  Player p;
  p.StartGame();
  // The extra bit lets CurrentQuestion index the set directly, up to kBankSize.
  std::bitset<kBankSize + 1> seen;
  while (!p.AtResults()) {
    ASSERT_LE(p.game.QuestionNumber, 100);
    ASSERT_FALSE(seen.test(static_cast<std::size_t>(p.game.CurrentQuestion))) << "asked twice";
    seen.set(static_cast<std::size_t>(p.game.CurrentQuestion));
    p.Press(std::string(1, p.RightKey()));
    ASSERT_TRUE(p.AtContinuePrompt());
    ASSERT_EQ(p.game.MissesLeft, ExpectedMisses(p.game));
    p.Press(" ");
  }
  EXPECT_EQ(seen.count(), 100u);
  EXPECT_EQ(p.game.CorrectCount, 100);
  EXPECT_EQ(p.game.MissesLeft, 20);
  // The continue key has moved QuestionNumber one past the last question, to 101.
  EXPECT_EQ(p.game.QuestionNumber, 101);
  EXPECT_NE(p.console.RowText(5).find(" Congratulations, you have completed LEXIBRAVO! "), std::string::npos);
  EXPECT_NE(p.console.RowText(7).find("You scored 120 points,"), std::string::npos);
  EXPECT_EQ(p.console.Screen().Border(), 4);
  p.Press(" ");                     // to the closing notice
  const auto end = p.Press(" ");    // to the catalogue, which ends the program
  EXPECT_TRUE(end.exited);
  EXPECT_EQ(end.exit_code, 0);
  EXPECT_EQ(p.console.Screen().Cursor(), (platform::CursorShape{7, 7}));
}

TEST(WholeGame, TenWrongAnswersLoseTheGameAfterTheContinueKey) {
  for (bool color : {true, false}) {
    Player p(color);
    p.StartGame(color, false);
    // Each wrong answer costs one miss, from 9 down to 0.
    for (int wrong = 1; wrong <= 10; ++wrong) {
      p.Press(std::string(1, p.WrongKey()));
      ASSERT_TRUE(p.AtContinuePrompt());
      EXPECT_EQ(p.game.MissesLeft, 10 - wrong);
      // The tenth continue key is held back so that the losing verdict can be read first.
      if (wrong < 10) p.Press(" ");
    }
    EXPECT_EQ(p.Bytes(20, 12, 68), " Wrong, you lost a BONUS MISS ... and you lost the game! ");
    p.Press(" ");
    ASSERT_TRUE(p.AtResults());
    EXPECT_EQ(p.Bytes(5, 21, 58), " You have not yet finished LEXIBRAVO! ");
    // There were no right answers and no misses left, so the score is 0.
    EXPECT_EQ(p.Bytes(7, 30, 49), "You scored 0 points,");
    EXPECT_EQ(p.console.Screen().Border(), color ? 2 : 0) << "monochrome keeps the border the video mode set";
    EXPECT_TRUE(p.console.Tones().empty()) << "sound is off";
  }
}

// Random keys, many seeds: the counters keep their rules after every judged
// answer, no question comes twice, and every game ends the program cleanly.
TEST(WholeGame, RandomPlayersKeepTheInvariantsAndEveryGameEnds) {
  // The digits 1 to 4 make up 16 of these 26 keys, so most presses answer a question. Quitting,
  // escape, space and non-answer keys still come up often.
  const std::string keys = "1234111222333444qQyYnN\x1b a5";
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    Player p(true, false, seed);
    // Player and key stream share the seed, so each failing seed replays the same game.
    std::mt19937 random(seed);
    auto r = p.Run([](GameState& g) { RunGame(g); });
    std::bitset<kBankSize + 1> seen;
    int last_question = 0;
    for (int step = 0; !r.exited; ++step) {
      // The 5000-step cap turns a game that never ends into a failure rather than a hang.
      ASSERT_LT(step, 5000) << "the game never ended";
      // This check runs once per new question. The results screen's 101 is excluded.
      if (p.game.QuestionNumber != last_question && p.game.QuestionNumber <= 100 && p.game.QuestionNumber > 0) {
        last_question = p.game.QuestionNumber;
        ASSERT_FALSE(seen.test(static_cast<std::size_t>(p.game.CurrentQuestion)));
        seen.set(static_cast<std::size_t>(p.game.CurrentQuestion));
        // AskedSet holds every question asked so far, the current one included.
        ASSERT_EQ(p.game.AskedSet.count(), static_cast<std::size_t>(p.game.QuestionNumber));
      }
      if (p.AtContinuePrompt()) {
        ASSERT_LE(p.game.CorrectCount, p.game.QuestionNumber);
        ASSERT_GE(p.game.MissesLeft, 0);
        ASSERT_EQ(p.game.MissesLeft, ExpectedMisses(p.game));
      }
      r = p.Press(std::string(1, keys[random() % keys.size()]));
    }
    EXPECT_EQ(r.exit_code, 0);
  }
}

}  // namespace
}  // namespace lexibravo
