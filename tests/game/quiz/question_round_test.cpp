// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "round_fixture.h"

namespace lexibravo {
namespace {

using testing::AskNext;
using testing::GameFixture;

// Each case pairs a question length with its expected first column; the numbers fit (80 - length)
// / 2 + 1 with integer division, so 11 characters give 69 / 2 = 34, plus 1, column 35, and lengths
// 1 and 2 both start at 40.
TEST(QuestionRound, CentresAOneLineQuestionOnRow7ByItsLength) {
  const std::pair<int, int> cases[] = {{1, 40}, {2, 40}, {10, 36}, {11, 35}, {55, 13}, {74, 4}, {75, 3}};
  for (auto [length, column] : cases) {
    GameFixture fx;
    fx.game.Bank.QuestionText[40][1] = std::string(static_cast<std::size_t>(length), 'x');
    // An empty second line makes this a one-line question, which belongs on row 7.
    fx.game.Bank.QuestionText[40][2] = "";
    fx.Run([](GameState& g) {
      DrawGameScreen(g);
      AskNext(g, 40);
      NextQuestion(g);
    });
    // Searching all 80 columns proves nothing is drawn left of the centred text; find returns a
    // zero-based index, hence column - 1.
    EXPECT_EQ(fx.Bytes(7, 1, 80).find('x'), static_cast<std::size_t>(column - 1)) << "length " << length;
    EXPECT_EQ(fx.Bytes(7, column, column + length - 1), std::string(static_cast<std::size_t>(length), 'x'));
    EXPECT_EQ(fx.Bytes(6, 2, 79), std::string(78, ' ')) << "row 6 stays empty";
  }
}

TEST(QuestionRound, ShowsATwoLineQuestionAndItsAnswersInTheirColours) {
  for (bool color : {true, false}) {
    GameFixture fx(color);
    fx.Run([](GameState& g) {
      DrawGameScreen(g);
      AskNext(g, 99);
      NextQuestion(g);
    });
    const std::string line1 = "Most of us agree that nothing can EXTENUATE the president's";  // 59: column 11
    EXPECT_EQ(fx.Bytes(6, 11, 69), line1);
    EXPECT_EQ(fx.Bytes(7, 29, 52), "behavior in that matter.");  // 24: column 29
    EXPECT_EQ(fx.Bytes(18, 6, 56), "Lessen seriousness of by providing a partial excuse");
    // At takes the column first and Bytes the row first: these cells are the question's first
    // letter at column 11, row 6, and the start of answer row 12 at column 6.
    EXPECT_EQ(fx.At(11, 6).foreground, color ? 14 : 9);
    EXPECT_EQ(fx.At(6, 12).foreground, color ? 11 : 7);
    EXPECT_EQ(fx.At(6, 12).background, 0);
    EXPECT_EQ(fx.game.QuestionNumber, 1);
    EXPECT_EQ(fx.game.CurrentQuestion, 99);
    // AskNext cleared only bits 0 and 99, so this count checks that the round set exactly one bit
    // again, for the question it drew.
    EXPECT_EQ(fx.game.AskedSet.count(), 100u);
  }
}

TEST(QuestionRound, ErasesTheLastRoundButNotTheFrameOrTheAnswerLabels) {
  GameFixture fx;
  fx.Run([](GameState& g) {
    DrawGameScreen(g);
    // Fill every row the round might use with marks from column 6 to 79, leaving both frame
    // columns untouched.
    for (int row : {6, 7, 10, 12, 14, 16, 18, 20, 21, 22}) {
      g.Pc.MoveCursor(6, row);
      g.Pc.WriteText(std::string(74, '#'));
    }
    AskNext(g, 27);
    NextQuestion(g);
  });
  for (int row : {6, 7, 10, 12, 14, 16, 18, 20, 22}) {
    EXPECT_EQ(fx.Bytes(row, 80, 80), "\xB3") << "row " << row;
    EXPECT_EQ(fx.Bytes(row, 1, 1), "\xB3") << "row " << row;
    EXPECT_EQ(fx.console.RowText(row).find('#'), std::string::npos) << "row " << row;
  }
  EXPECT_EQ(fx.Bytes(21, 6, 79), std::string(74, '#')) << "the quit row is not cleared here";
  // The answer number labels and the answer prompt belong to the screen, not to the round, so they
  // must come through the erase.
  EXPECT_EQ(fx.Bytes(12, 2, 4), " 1 ");
  EXPECT_EQ(fx.Bytes(10, 2, 28), "Which answer do you choose:");
  // Question 27 has 44 characters, which centre to (80 - 44) / 2 + 1 = 19.
  EXPECT_EQ(fx.Bytes(7, 19, 62), "Which word describes something as LUDICROUS?");
}

TEST(QuestionRound, The101stRoundEndsTheGameAsFinished) {
  GameFixture fx;
  fx.Run([](GameState& g) {
    DrawGameScreen(g);
    g.QuestionNumber = 100;
    NextQuestion(g);
  });
  EXPECT_EQ(fx.game.QuestionNumber, 101);
  // Row 5 is where the finished results banner goes, so going past 100 questions leads straight to
  // the end of the game.
  EXPECT_NE(fx.console.RowText(5).find("Congratulations, you have completed LEXIBRAVO!"), std::string::npos);
}

}  // namespace
}  // namespace lexibravo
