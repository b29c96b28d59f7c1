// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "game/display/display_profile.h"
#include "game_fixture.h"
#include "game/screens/catalogue_text.h"
#include "game/screens/end_of_game_text.h"
#include "game/screens/notice_layout.h"
#include "game/screens/screens.h"

namespace lexibravo::testing {
namespace {

namespace text = results_text;

// Stands in for the game screen under the results: every cell marked, so that
// what the results leave alone can be seen.
void PaintGameScreenStandIn(GameState& g) {
  // Each cell gets a letter from (column + row) mod 26 in its own colours, so neighbouring cells
  // differ and a cell kept by the results can be told apart from one that was redrawn.
  g.Pc.SetTextColor(13);
  g.Pc.SetTextBackground(5);
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      if (row == 25 && column == 80) break;  // writing there would scroll
      g.Pc.MoveCursor(column, row);
      g.Pc.WriteText(static_cast<char>('A' + (column + row) % 26));
    }
  }
  SetBackground(g, 0, 0);  // as every caller of EndGame leaves it
  SetCursorShape(g, CursorHidden);
}

// Inside rows 4 to 22, columns 2 to 79, every cell is expected blank on black. Every cell outside
// must match the snapshot taken before EndGame, and the fixed text lines are then laid over the
// blank area.
ScreenExpectation ExpectedResults(bool color, bool finished, const platform::TextScreen& before,
                                  std::string_view score_line, int score_column) {
  constexpr Pair kBlack{0, 0}, kScore{11, 9};
  ScreenExpectation s(color);
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const bool playing_area = row >= 4 && row <= 22 && column >= 2 && column <= 79;
      if (playing_area) {
        s.Blank(column, column, row, kBlack);
      } else {
        s.Keep(column, row, before.At(column, row));
      }
    }
  }
  // The finished banner starts at column 16 and the unfinished one at 21, both on row 5, each with
  // its own background.
  if (finished) {
    s.Text(16, 5, text::kFinishedBanner.text, {15, 0}, {2, 7});
  } else {
    s.Text(21, 5, text::kUnfinishedBanner.text, {15, 0}, {4, 7});
  }
  // The score line's column is passed in because its length, and so its centred start, depends on
  // the score.
  s.Text(score_column, 7, score_line, kScore, kBlack);
  s.Text(11, 8, "which is a total of questions correct, plus unused Misses.", kScore, kBlack);
  s.Text(35, 11, "References:", {9, 9}, kBlack);
  s.Text(14, 13, text::kCredits[0].text, {6, 7}, kBlack);
  s.Text(19, 15, text::kCredits[1].text, {6, 7}, kBlack);
  s.Text(3, 17, text::kCredits[2].text, {6, 7}, kBlack);
  s.Text(11, 19, text::kOrderingLines[0].text, {14, 15}, kBlack);
  s.Text(15, 20, text::kOrderingLines[1].text, {14, 15}, kBlack);
  s.Text(26, 22, "< Press any key to end game. >", {7, 7}, kBlack);
  return s;
}

struct ResultsCase {
  bool color;
  bool finished;
};

class ResultsScreenTest : public ::testing::TestWithParam<ResultsCase> {};

// 37 right answers plus 4 misses left give the 41 points expected in the score line.
TEST_P(ResultsScreenTest, DrawsOverThePlayingAreaOnly) {
  const ResultsCase c = GetParam();
  GameFixture fx(c.color);
  fx.game.CorrectCount = 37;
  fx.game.MissesLeft = 4;
  fx.console.TheConsole().VideoServiceCall({0x0B00, 5, 0});
  platform::TextScreen before;
  // No key is queued, so the run comes back with the results waiting for a key instead of exiting.
  ASSERT_FALSE(fx.Run([&](GameState& g) {
                   PaintGameScreenStandIn(g);
                   before = g.Pc.Screen();
                   EndGame(g, c.finished);
                 }).exited);
  const auto& screen = fx.console.Screen();
  EXPECT_EQ(ExpectedResults(c.color, c.finished, before, "You scored 41 points,", 30).Mismatches(screen), "");
  // Mono ends with border 5 in both cases; colour picks 4 for a finished game and 2 otherwise.
  const int border = !c.color ? 5 : c.finished ? 4 : 2;
  EXPECT_EQ(screen.Border(), border);
  EXPECT_EQ(screen.Cursor(), (platform::CursorShape{0x20, 0})) << "hidden until the program ends";
}

INSTANTIATE_TEST_SUITE_P(Banners, ResultsScreenTest,
                         ::testing::Values(ResultsCase{true, true}, ResultsCase{true, false}, ResultsCase{false, true},
                                           ResultsCase{false, false}),
                         [](const auto& info) {
                           return std::string(info.param.color ? "Colour" : "Mono") +
                                  (info.param.finished ? "Finished" : "NotFinished");
                         });

// The score is right answers plus unused misses, centred on column 40.
struct ScoreCase {
  std::int16_t correct;
  std::int16_t misses;
  const char* line;
  int column;
};

class FinalScoreTest : public ::testing::TestWithParam<ScoreCase> {};

// The line must have a blank cell on either side, and the follow-up line must fill columns 10 to
// 69 with its spaces. The colours must stay 11 on 0, with the cursor left at row 9, column 1.
TEST_P(FinalScoreTest, CentresTheScoreLine) {
  const ScoreCase c = GetParam();
  GameFixture fx;
  fx.game.CorrectCount = c.correct;
  fx.game.MissesLeft = c.misses;
  fx.Run([](GameState& g) { ShowFinalScore(g); });
  const std::string line = c.line;
  const int end = c.column + static_cast<int>(line.size()) - 1;
  EXPECT_EQ(fx.Bytes(7, c.column - 1, end + 1), " " + line + " ");
  EXPECT_EQ(fx.Bytes(8, 10, 69), " which is a total of questions correct, plus unused Misses. ");
  const auto& screen = fx.console.Screen();
  EXPECT_EQ(screen.Foreground(), 11);
  EXPECT_EQ(screen.Background(), 0);
  EXPECT_EQ(screen.AbsoluteCursorRow(), 9);
  EXPECT_EQ(screen.AbsoluteCursorColumn(), 1);
}

// Scores of one and two digits start at column 30; 120 needs one more character, so its line
// starts a column earlier, at 29.
INSTANTIATE_TEST_SUITE_P(Scores, FinalScoreTest,
                         ::testing::Values(ScoreCase{0, 0, "You scored 0 points,", 30},
                                           ScoreCase{9, 0, "You scored 9 points,", 30},
                                           ScoreCase{37, 4, "You scored 41 points,", 30},
                                           ScoreCase{90, 2, "You scored 92 points,", 30},
                                           ScoreCase{100, 20, "You scored 120 points,", 29}));

// From the results, any key leads to the closing notice; there q ends the
// program on the notice, any other key leads to the catalogue. The notice's
// key comes a second later, after the notice has begun to wait.
struct FlowCase {
  const char* name;
  bool finished;
  const char* results_typed;
  const char* results_pressed;
  const char* notice_key;
  bool catalogue;
};

class EndGameFlowTest : public ::testing::TestWithParam<FlowCase> {};

// Keys for the results are queued at once and the notice key with a delay of 1000, so a key taken
// too early by the notice would change the outcome.
TEST_P(EndGameFlowTest, ResultsNoticeThenCatalogueOrQuit) {
  const FlowCase c = GetParam();
  GameFixture fx;
  // An extended key, when given, is queued before any typed keys, so the results take it first.
  if (c.results_pressed) fx.console.Press(c.results_pressed);
  fx.console.Type(c.results_typed);
  fx.console.Type(c.notice_key, 1000);
  auto result = fx.Run([&](GameState& g) {
    PaintGameScreenStandIn(g);
    EndGame(g, c.finished);
  });
  // The test console also hands over at two empty flushes back to back (the
  // notice's, then the catalogue's); with nothing typed the program goes on.
  for (int i = 0; i < 3 && !result.exited; ++i) result = fx.Resume();
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_GE(fx.console.NowMs(), 1000) << "the notice waited for its own key";
  EXPECT_FALSE(fx.console.KeysLeft());
  // The results click, then the notice's unless q ended the program.
  EXPECT_EQ(fx.console.Tones().size(), c.catalogue ? 2u : 1u);
  // Both endings leave the same cursor shape, whether the program stops on the notice or on the
  // catalogue.
  EXPECT_EQ(fx.console.Screen().Cursor(), (platform::CursorShape{7, 7}));
  if (c.catalogue) {
    EXPECT_EQ(fx.Bytes(1, 30, 49), catalogue_text::kTitle);
    EXPECT_EQ(fx.Bytes(21, 1, static_cast<int>(catalogue_text::kSignature.size())), catalogue_text::kSignature);
  } else {
    // Otherwise the screen must be exactly the notice, built with the accent value the game
    // recorded.
    EXPECT_EQ(ExpectedNotice(true, false, {fx.game.AccentHistory[1], 0}).Mismatches(fx.console.Screen()), "");
  }
}

// The second case shows that the b typed after a never reaches the notice, since the later q still
// quits. The third shows that q at the results only moves on, and that an upper-case Q at the
// notice leads to the catalogue. The fourth shows that an extended key is enough to leave the
// results.
INSTANTIATE_TEST_SUITE_P(Flows, EndGameFlowTest,
                         ::testing::Values(FlowCase{"FinishedThenAnyKey", true, "x", nullptr, "y", true},
                                           FlowCase{"TypedAheadNeverReachesTheNotice", false, "ab", nullptr, "q", false},
                                           FlowCase{"QuitThenUpperQ", false, "q", nullptr, "Q", true},
                                           FlowCase{"ExtendedKeyThenLowerQ", false, "", "F1", "q", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexibravo::testing
