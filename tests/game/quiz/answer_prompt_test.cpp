// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "round_fixture.h"

namespace lexibravo {
namespace {

using testing::RoundFixture;

// Question 51 lies in 51..75, the quarter for which CorrectAnswerFor gives 3, so key 3 is judged
// right and keys 1, 2 and 4 wrong.
constexpr int kCacophony = 51;  // answer 3 is right; note "A similar word is RACKET."

// The mark steps through frames while the round waits, so any of the four codes shows the round is
// still waiting, whichever frame it stopped on.
bool IsWaitingMark(std::uint8_t glyph) { return glyph >= 220 && glyph <= 223; }

TEST(AnswerPrompt, ARightAnswerShowsTheNoteTheMessageAndTheRisingTone) {
  for (bool color : {true, false}) {
    SCOPED_TRACE(color ? "colour" : "monochrome");
    RoundFixture fx(kCacophony, color);
    fx.Start();
    EXPECT_TRUE(IsWaitingMark(fx.At(30, 10).glyph));
    // Dropping the tones of drawing the screen makes index 0 the click of the accepted key.
    fx.console.ClearTones();
    fx.console.Type("3");
    fx.Resume();  // waits at the continue prompt

    EXPECT_EQ(fx.Bytes(10, 2, 26), std::string(25, ' ')) << "the prompt and echo are blanked";
    EXPECT_EQ(fx.Bytes(10, 27, 53), " A similar word is RACKET. ");
    EXPECT_EQ(fx.At(27, 10).foreground, color ? 15 : 0);
    EXPECT_EQ(fx.At(27, 10).background, color ? 6 : 7);
    // Answers sit on rows 12, 14, 16 and 18, so answer 3 is row 16, its text starting at column 6
    // after the label.
    EXPECT_EQ(fx.Bytes(16, 6, 30), "A harsh mixture of sounds");
    EXPECT_EQ(fx.At(6, 16).foreground, color ? 14 : 9);
    EXPECT_EQ(fx.Bytes(20, 31, 49), " You got it right! ");
    EXPECT_EQ(fx.At(31, 20).foreground, color ? 10 : 0);
    EXPECT_EQ(fx.At(31, 20).background, color ? 1 : 7);
    EXPECT_EQ(fx.Bytes(22, 26, 55), "< Press any key to continue. >");
    EXPECT_EQ(fx.At(26, 22).foreground, 7);
    EXPECT_EQ(fx.game.CorrectCount, 1);
    EXPECT_EQ(fx.game.MissesLeft, 10);
    EXPECT_EQ(fx.Bytes(2, 54, 79), "LEXIBRAVO!                ");

    // The click of the accepted key, then the rise: 11 steps of k ms.
    const auto tones = fx.console.Tones();
    ASSERT_EQ(tones.size(), 12u);
    EXPECT_EQ(tones[0].hz, 350);
    EXPECT_EQ(tones[0].length_us, 40000);
    for (int k = 5; k <= 15; ++k) {
      const auto& tone = tones[static_cast<std::size_t>(k - 4)];
      // Integer division: k = 5 gives 125 / 3 = 41 Hz for 5 ms, and k = 15 gives 3375 / 3 = 1125
      // Hz for 15 ms.
      EXPECT_EQ(tone.hz, k * k * k / 3);
      EXPECT_EQ(tone.length_us, k * 1000);
    }
    fx.console.Type("x");
    // The continue key ends the round: Resume reports it exited and the fixture saw the round
    // return.
    EXPECT_TRUE(fx.Resume().exited);
    EXPECT_TRUE(fx.returned);
  }
}

TEST(AnswerPrompt, ResultMessagesAreCentredOnRow20ForEachOutcome) {
  struct Case {
    const char* key;
    int correct_before, misses_before;
    int column;
    std::string message;
    int misses_after;
  };
  // A right answer that brings the count to 10 or 20 adds a miss; a wrong one takes a miss, and
  // from 1 left it also loses the game.
  const Case cases[] = {
      {"3", 0, 10, 31, " You got it right! ", 10},
      {"3", 9, 7, 15, " You got it right...and also earned a BONUS MISS! ", 8},
      {"3", 19, 11, 15, " You got it right...and also earned a BONUS MISS! ", 12},
      {"1", 0, 10, 25, " Wrong, you lost a BONUS MISS! ", 9},
      {"2", 0, 1, 12, " Wrong, you lost a BONUS MISS ... and you lost the game! ", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    RoundFixture fx(kCacophony);
    fx.game.CorrectCount = static_cast<std::int16_t>(c.correct_before);
    fx.game.MissesLeft = static_cast<std::int16_t>(c.misses_before);
    fx.Start();
    fx.console.Type(c.key);
    fx.Resume();
    // The expected columns fit (81 − length) / 2 in integer division: 19 characters give 31, 50
    // give 15, 31 give 25 and 57 give 12.
    EXPECT_EQ(fx.Bytes(20, c.column, c.column + static_cast<int>(c.message.size()) - 1), c.message);
    // The cell left of the message is blank, so no longer text starts before it.
    EXPECT_EQ(fx.Bytes(20, c.column - 1, c.column - 1), " ");
    EXPECT_EQ(fx.game.MissesLeft, c.misses_after);
    // Columns 42..44 hold the misses left padded to three cells: 9 gives "9  ", and 12 gives "12 "
    // after cutting "12  ".
    EXPECT_EQ(fx.Bytes(2, 42, 44), (std::to_string(c.misses_after) + "  ").substr(0, 3));
  }
}

TEST(AnswerPrompt, AWrongAnswerKeepsThePromptAndEchoAndFallsFor1575Ms) {
  for (bool color : {true, false}) {
    RoundFixture fx(kCacophony, color);
    fx.Start();
    fx.console.ClearTones();
    fx.console.Type("4");
    fx.Resume();
    // Unlike a right answer, a wrong one leaves the prompt and its echoed 4 in place.
    EXPECT_EQ(fx.Bytes(10, 2, 30), "Which answer do you choose: 4");
    EXPECT_EQ(fx.At(30, 10).foreground, 15);
    EXPECT_EQ(fx.At(40, 20).foreground, color ? 4 : 0);
    EXPECT_EQ(fx.At(40, 20).background, 7);
    EXPECT_EQ(fx.Bytes(18, 6, 32), "An area where crowds gather");
    EXPECT_EQ(fx.At(6, 18).foreground, color ? 14 : 9) << "the chosen answer is shown, not the right one";
    EXPECT_EQ(fx.At(6, 16).foreground, color ? 11 : 7);
    const auto tones = fx.console.Tones();
    ASSERT_GT(tones.size(), 1u);
    EXPECT_EQ(tones.front().hz, 350);
    long fall_us = 0;
    for (std::size_t i = 1; i < tones.size(); ++i) {
      EXPECT_GT(tones[i].hz, 18);
      fall_us += tones[i].length_us;
    }
    EXPECT_EQ(tones[1].hz, 500);
    // Beyond the 500 Hz start, each step staying above 18 Hz and the 1575 ms total, the shape of
    // the fall is not checked.
    EXPECT_EQ(fall_us, 1575000);
  }
}

TEST(AnswerPrompt, RejectedKeysSweepAndChangeNothing) {
  struct Case {
    const char* key;
    bool extended;  // named extended key, read as Escape and its scan code
  };
  const Case cases[] = {{"5", false},  {"0", false},    {"A", false},     {" ", false},   {"\r", false},
                        {"y", false},  {"Up", true},    {"Left", true},   {"Right", true}, {"Down", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    RoundFixture fx(kCacophony);
    fx.Start();
    fx.Send(c.key, c.extended);
    const auto tones = fx.console.Tones();
    // 491 tones from 1000 to 20 Hz fit a 2 Hz step, (1000 − 20) / 2 + 1 = 491; no click precedes
    // them, since tones[0] is already 1000 Hz.
    ASSERT_EQ(tones.size(), 491u);
    EXPECT_EQ(tones.front().hz, 1000);
    EXPECT_EQ(tones.back().hz, 20);
    EXPECT_TRUE(IsWaitingMark(fx.At(30, 10).glyph)) << "nothing echoed";
    EXPECT_EQ(fx.game.QuestionNumber, 1);
    EXPECT_EQ(fx.game.CorrectCount, 0);
    EXPECT_EQ(fx.game.MissesLeft, 10);
    EXPECT_FALSE(fx.returned);
  }
}

TEST(AnswerPrompt, QuitKeysAskForConfirmationAndOnlyYEndsTheGame) {
  struct Case {
    const char* key;
    bool extended;
  };
  const Case quit_keys[] = {{"Q", false}, {"q", false}, {"Escape", true}, {"PageDown", true}};
  for (const Case& quit : quit_keys) {
    for (const char* answer : {"Y", "y", "N", "\x1b", "2"}) {
      SCOPED_TRACE(std::string(quit.key) + " then " + answer);
      RoundFixture fx(kCacophony);
      fx.Start();
      fx.Send(quit.key, quit.extended);
      // Row 10 column 30 shows Q echoed, even for Escape and PageDown, and row 21 columns 23..59
      // hold the 37-character question.
      EXPECT_EQ(fx.Bytes(10, 30, 30) + fx.Bytes(21, 23, 59), "QAre you sure you want to quit (Y/N)? ");
      fx.console.Type(answer);
      fx.Resume();
      const bool ends = answer[0] == 'Y' || answer[0] == 'y';
      EXPECT_EQ(fx.console.RowText(5).find("You have not yet finished LEXIBRAVO!") != std::string::npos, ends);
      if (!ends) {
        EXPECT_EQ(fx.Bytes(21, 23, 59), std::string(37, ' '));
        // Still 0 correct and 10 misses left, the counts before any answer.
        EXPECT_EQ(fx.game.CorrectCount + fx.game.MissesLeft, 10) << "no answer judged";
        EXPECT_FALSE(fx.returned);
      }
    }
  }
}

TEST(AnswerPrompt, OfKeysTypedAheadTheLastOneIsJudged) {
  RoundFixture fx(kCacophony);
  fx.Start();
  // Both keys are queued before Resume; the 1 is passed over and the 3 is judged right.
  fx.console.Type("13");
  fx.Resume();
  EXPECT_EQ(fx.game.ChosenAnswer, 3);
  EXPECT_EQ(fx.game.CorrectCount, 1);
}

TEST(AnswerPrompt, WithSoundOffNothingSoundsAndOnlyTheWaitingMarkTakesTime) {
  RoundFixture fx(kCacophony, true, false);
  fx.console.Type("4", 100);  // arrives during the seventh frame of the mark
  fx.Start();
  // A key at 100 ms falls in the seventh frame, 90..105 ms, and is acted on when that frame ends,
  // at 7 × 15 = 105 ms.
  EXPECT_EQ(fx.console.NowUs() - fx.round_started_us, 105000) << "seven 15 ms frames, then no pause at all";
  fx.console.Type("x");
  fx.Resume();
  EXPECT_TRUE(fx.console.Tones().empty());
}

TEST(AnswerPrompt, LosingTheLastMissEndsTheGameAfterTheContinueKey) {
  RoundFixture fx(kCacophony);
  fx.game.MissesLeft = 1;
  fx.Start();
  fx.console.Type("1");
  auto r = fx.Resume();
  // Losing the game does not end the round at once: it first waits for the continue key.
  EXPECT_FALSE(r.exited);
  EXPECT_EQ(fx.Bytes(22, 26, 55), "< Press any key to continue. >");
  EXPECT_EQ(fx.Bytes(2, 42, 44), "0  ");
  fx.console.Type(" ");
  fx.Resume();
  EXPECT_NE(fx.console.RowText(5).find("You have not yet finished LEXIBRAVO!"), std::string::npos);
  EXPECT_FALSE(fx.returned);
}

}  // namespace
}  // namespace lexibravo
