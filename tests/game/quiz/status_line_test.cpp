// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "game/quiz/quiz.h"

namespace lexibravo {
namespace {

using testing::GameFixture;

// Bands rise with correct / questions: 10 and 12.5 percent are both third grade, 50 is the AAA
// band, and 90 is LEXIBRAVO!. The galaxy band also depends on how far the game has gone, since 85
// of 85 stays below it while 78 of 86 reaches it.
TEST(Rating, FollowsTheShareOfRightAnswersBandByBand) {
  struct Case {
    int questions, correct;
    const char* rating;
  };
  // Every rating is padded to 26 characters, the width of the rating field in the status band.
  const Case cases[] = {
      {1, 0, "LEXIBRAVO!                "},  // a wrong first answer still rates 100
      {1, 1, "LEXIBRAVO!                "},
      {2, 0, "Word Wimp                 "},
      {11, 1, "Word Wimp                 "},   // 9.09
      {10, 1, "3rd Grade Reading Level!  "},
      {8, 1, "3rd Grade Reading Level!  "},    // 12.5 rounds up to 13
      {5, 1, "6th Grade Reading Level!  "},
      {8, 3, "9th Grade Reading Level   "},    // 37.5
      {99, 49, "High School Graduate Level"},  // 49.49..., the closest to a half
      {2, 1, "AAA--Above Average America"},
      {3, 2, "College Graduate Level    "},
      {8, 6, "The Dictionary Dude!      "},    // 75
      {19, 17, "Professor of Wordology!   "},  // 89.47...
      {10, 9, "LEXIBRAVO!                "},
      {85, 85, "LEXIBRAVO!                "},
      {86, 78, "LEXIBRAVO OF THE GALAXY!  "},  // 90.69... late in the game
      {100, 100, "LEXIBRAVO OF THE GALAXY!  "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RatingFor(c.questions, c.correct), c.rating) << c.correct << " of " << c.questions;
  }
}

// The second ShowStatus argument decides whether the rating is recomputed: 5 of 12 sets High
// School, and the later call with 5 of 13 redraws only the counters.
TEST(StatusLine, WritesTheCountersAndTheRatingIntoTheStatusBand) {
  for (bool color : {true, false}) {
    GameFixture fx(color);
    fx.Run([](GameState& g) {
      g.QuestionNumber = 12;
      g.CorrectCount = 5;
      g.MissesLeft = 10;
      ShowStatus(g, true);  // 41.67: High School Graduate Level
      g.QuestionNumber = 13;
      g.MissesLeft = 9;
      ShowStatus(g, false);
    });
    EXPECT_EQ(fx.Bytes(2, 12, 13), "13");
    EXPECT_EQ(fx.Bytes(2, 25, 25), "5");
    EXPECT_EQ(fx.Bytes(2, 42, 44), "9  ") << "the old 10 is blanked";
    EXPECT_EQ(fx.Bytes(2, 54, 79), "High School Graduate Level") << "no new rating without UpdateRating";
    EXPECT_EQ(fx.game.RatingText, "High School Graduate Level");
    // Sample cells across the band: the question counter, the misses and both ends of the rating
    // share one attribute.
    for (int x : {12, 42, 54, 79}) {
      EXPECT_EQ(fx.At(x, 2).foreground, color ? 15 : 0);
      EXPECT_EQ(fx.At(x, 2).background, color ? 1 : 7);
    }
  }
}

// 1 of 2 rates AAA, which fills all 26 columns; 1 of 20 then gives Word Wimp, whose trailing
// spaces must wipe out the longer text.
TEST(StatusLine, AShorterRatingCoversALongerOneAndZeroMissesShow) {
  GameFixture fx;
  fx.Run([](GameState& g) {
    g.QuestionNumber = 2;
    g.CorrectCount = 1;
    ShowStatus(g, true);
    g.QuestionNumber = 20;
    g.MissesLeft = 0;
    ShowStatus(g, true);
  });
  EXPECT_EQ(fx.Bytes(2, 54, 79), "Word Wimp                 ");
  EXPECT_EQ(fx.Bytes(2, 42, 44), "0  ");
}

// With no questions asked yet, NextQuestion moves to question 1, and a single question rates
// LEXIBRAVO! whatever the answer.
TEST(StatusLine, TheFirstQuestionShowsTheInitialRating) {
  GameFixture fx;
  fx.Run([](GameState& g) { NextQuestion(g); });
  EXPECT_EQ(fx.Bytes(2, 54, 63), "LEXIBRAVO!");
  EXPECT_EQ(fx.Bytes(2, 12, 12), "1");
}

}  // namespace
}  // namespace lexibravo
