// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game_fixture.h"
#include "game/quiz/quiz.h"
#include "game/screens/screens.h"

namespace lexibravo {
namespace {

using testing::GameFixture;

constexpr double kNever = 1e9;  // a key that keeps the console from pausing

struct Pair {
  int color, mono;
  int For(bool color_display) const { return color_display ? color : mono; }
};

TEST(Instructions, TitleBlockAndRulesStandInTheirRowsAndColours) {
  for (bool color : {true, false}) {
    SCOPED_TRACE(color ? "colour" : "monochrome");
    GameFixture fx(color);
    ASSERT_FALSE(fx.Run([](GameState& g) { ShowInstructions(g); }).exited) << "waits for a key";
    const platform::TextScreen& screen = fx.console.Screen();
    EXPECT_EQ(screen.Border(), color ? 1 : 0);
    EXPECT_TRUE(screen.Cursor().Hidden());

    // Text, where it starts and the colours of its first cell.
    struct Expect {
      int column, row;
      std::string text;
      Pair fg, bg;
    };
    const Expect expected[] = {
        {26, 2, "Orvela Software Production's", {15, 7}, {1, 0}},
        {29, 3, std::string(22, '\xDC'), {4, 7}, {1, 0}},
        {29, 4, " LEXIBRAVO - VOLUME I ", {14, 0}, {4, 7}},
        {29, 5, std::string(22, '\xDF'), {4, 7}, {1, 0}},
        {1, 24, "Good luck and have fun...", {11, 7}, {1, 0}},
        {32, 25, "< Press any key. >", {0, 7}, {1, 0}},
    };
    for (const Expect& e : expected) {
      SCOPED_TRACE(e.text);
      const int last = e.column + static_cast<int>(e.text.size()) - 1;
      EXPECT_EQ(fx.Bytes(e.row, e.column, last), e.text);
      for (int x = e.column; x <= last; ++x) {
        EXPECT_EQ(fx.At(x, e.row).foreground, e.fg.For(color)) << "column " << x;
        EXPECT_EQ(fx.At(x, e.row).background, e.bg.For(color)) << "column " << x;
        EXPECT_FALSE(fx.At(x, e.row).blink);
      }
    }
  }
}

// Rows 8 to 24: five, three and five lines of rules, each from column 1 and
// ending before column 80, and the wish on row 24; the ownership notice on
// row 6 from column 25.
TEST(Instructions, RulesKeepTheirFiveThreeFiveLayout) {
  GameFixture fx;
  fx.Run([](GameState& g) { ShowInstructions(g); });
  auto row_text = [&](int row) {
    std::string s = fx.Bytes(row, 1, 80);
    return s.substr(0, s.find_last_not_of(' ') + 1);
  };
  EXPECT_EQ(fx.Bytes(6, 24, 25)[0], ' ');
  EXPECT_NE(fx.Bytes(6, 25, 25)[0], ' ');
  EXPECT_EQ(fx.At(25, 6).foreground, 13);
  for (int row = 8; row <= 25; ++row) {
    SCOPED_TRACE(row);
    const std::string text = row_text(row);
    const bool blank = row == 13 || row == 17 || row == 23;
    if (row == 24) {
      EXPECT_EQ(text, "Good luck and have fun...");
    } else if (row == 25) {
      EXPECT_EQ(text, std::string(31, ' ') + "< Press any key. >");
    } else if (blank) {
      EXPECT_EQ(text, "");
    } else {
      ASSERT_FALSE(text.empty());
      EXPECT_NE(text[0], ' ') << "starts at column 1";
      EXPECT_LT(text.size(), 80u) << "no rule line reaches column 80";
      for (int x = 1; x <= static_cast<int>(text.size()); ++x) {
        EXPECT_EQ(fx.At(x, row).foreground, 11);
        EXPECT_EQ(fx.At(x, row).background, 1);
      }
    }
  }
}

// The wait draws random numbers: the first question depends on how long the
// rules were read, and only on that.
TEST(Instructions, ReadingTimeStirsTheGeneratorForTheFirstQuestion) {
  auto first_question = [](double read_ms) {
    GameFixture fx(true, false, 5);
    fx.console.Type(" ", read_ms);
    fx.Run([](GameState& g) {
      ShowInstructions(g);
      DrawGameScreen(g);
      NextQuestion(g);
    });
    return fx.game.CurrentQuestion;
  };
  const int reference = first_question(4000);
  EXPECT_EQ(first_question(4000), reference);
  EXPECT_NE(first_question(4010), reference);
  EXPECT_NE(first_question(9000), reference);
}

// The ordering notice that follows finds no key waiting.
TEST(Instructions, AnyKeyLeavesAndIsConsumedWithEverythingTypedAhead) {
  struct Case {
    std::string_view keys;  // typed, or one extended key by name
    bool extended;
    bool sound;
    std::uint8_t last_read;  // what the flush leaves in KeyChar
  };
  const Case cases[] = {
      {"x", false, true, 'x'},
      {"abc", false, false, 'c'},
      {"Up", true, true, 'H'},  // Escape, then its scan code: both consumed
      {"F1", true, false, 59},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.keys));
    GameFixture fx(true, c.sound);
    constexpr double kPressedMs = 3000;
    if (c.extended) {
      fx.console.Press(c.keys, kPressedMs);
    } else {
      fx.console.Type(c.keys, kPressedMs);
    }
    fx.console.Type("z", kNever);
    bool key_left = true;
    ASSERT_TRUE(fx.Run([&](GameState& g) {
                    ShowInstructions(g);
                    key_left = g.Pc.KeyWaiting();
                  }).exited);
    EXPECT_FALSE(key_left);
    EXPECT_EQ(fx.game.KeyChar, c.last_read);
    const auto tones = fx.console.Tones();
    ASSERT_EQ(tones.size(), c.sound ? 1u : 0u) << "the click only with sound on";
    if (c.sound) {
      EXPECT_EQ(tones[0].hz, 350);
      EXPECT_EQ(tones[0].start_us, 3000 * 1000);
    }
  }
}

}  // namespace
}  // namespace lexibravo
