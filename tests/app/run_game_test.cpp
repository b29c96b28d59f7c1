// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/run_game.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game_fixture.h"
#include "game/screens/catalogue_text.h"
#include "game/screens/ordering_notice_text.h"

namespace lexibravo {
namespace {

using testing::GameFixture;

// Added to the console's current time, so each key is queued for a moment after the wait that
// reads it has begun.
constexpr double kReactionMs = 20;

// The program's four ends, from the first screen. Each key answers one wait,
// pressed a moment after the screen asks, as a player does.
struct RunEnd {
  const char* name;
  std::vector<std::string_view> keys;  // "D" stands for the display answer
  bool break_key;                      // then the break key at the last wait
  int exit_code;
  std::string_view left_standing;      // a line of the last screen
  std::string_view never_shown = {};
};

constexpr std::string_view kQuestionPrompt = "Which answer do you choose:";

// Five rows for four ends: the break key ends the run both in the game and on the set-up screen,
// and only those rows expect platform::kBreakExitCode.
const RunEnd kEnds[] = {
    {"q at the start notice", {"D", "y", " ", " ", "q"}, false, 0, notice_text::kRequestAtStart, kQuestionPrompt},
    {"q at the closing notice", {"D", "y", " ", " ", " ", "q", "y", " ", "q"}, false, 0, notice_text::kRequestAtEnd},
    {"the catalogue", {"D", "y", " ", " ", " ", "q", "y", " ", " "}, false, 0, catalogue_text::kHeader},
    {"the break key in the game", {"D", "n", " ", " ", " "}, true, platform::kBreakExitCode, kQuestionPrompt},
    {"the break key on the set-up screen", {}, true, platform::kBreakExitCode, "Color or Monochrome (C/M)? ^C"},
};

// Each row runs in colour and in monochrome, so ten runs, each with a fresh fixture.
TEST(RunGame, EndsInFourWaysLeavingTheLastScreenStanding) {
  for (bool color : {true, false}) {
    for (const RunEnd& end : kEnds) {
      SCOPED_TRACE(std::string(end.name) + (color ? ", colour" : ", monochrome"));
      GameFixture fx;
      auto r = fx.Run([](GameState& g) { RunGame(g); });
      for (std::string_view key : end.keys) {
        // Every key must meet a running program; an early exit fails here instead of typing into a
        // finished game.
        ASSERT_FALSE(r.exited);
        fx.console.Type(key == "D" ? (color ? "c" : "m") : key, fx.console.NowMs() + kReactionMs);
        r = fx.Resume();
      }
      // Shape and position are taken before any break, because the break writes "^C" at this
      // cursor and then moves it to column 1 of the next row.
      const platform::TextScreen& screen = fx.console.Screen();
      const platform::CursorShape cursor_before = screen.Cursor();
      const int column = screen.AbsoluteCursorColumn(), row = screen.AbsoluteCursorRow();
      if (end.break_key) {
        ASSERT_FALSE(r.exited);
        fx.console.Break();
        r = fx.Resume();
      }
      ASSERT_TRUE(r.exited);
      EXPECT_EQ(r.exit_code, end.exit_code);
      const std::string text = fx.console.ScreenText();
      EXPECT_NE(text.find(end.left_standing), std::string::npos) << text;

      if (end.break_key) {
        EXPECT_EQ(fx.Bytes(row, column, column + 1), "^C") << "written where the cursor was";
        EXPECT_EQ(screen.AbsoluteCursorColumn(), 1);
        EXPECT_EQ(screen.AbsoluteCursorRow(), row + 1);
        EXPECT_EQ(screen.Cursor(), cursor_before) << "the cursor as it was";
      } else {
        // After a normal end the cursor shape depends only on the display choice: {7, 7} in
        // colour, {12, 13} in monochrome.
        EXPECT_EQ(screen.Cursor(), color ? (platform::CursorShape{7, 7}) : (platform::CursorShape{12, 13}));
      }
      // An empty never_shown skips this check; the q-at-start row uses it to show the question
      // prompt never appeared.
      if (!end.never_shown.empty()) {
        EXPECT_EQ(text.find(end.never_shown), std::string::npos);
      }
    }
  }
}

}  // namespace
}  // namespace lexibravo
