// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/screens/setup_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game_fixture.h"
#include "platform/key_press.h"

namespace lexibravo {
namespace {

using testing::GameFixture;

constexpr platform::CursorShape kColourBlock{0, 8};

constexpr double kReactionMs = 20;

// A key by name ("Right", "Enter"), or characters, pressed a moment after the
// question is shown, as a player does.
void Key(platform::HeadlessFrontend& console, std::string_view key) {
  const double at = console.NowMs() + kReactionMs;
  if (platform::KeyOfName(key)) {
    console.Press(key, at);
  } else {
    console.Type(key, at);
  }
}

struct SetupFixture : GameFixture {
  // Runs the screen until it waits at the display question.
  SetupFixture() { first = Run([](GameState& g) { SetupDisplayAndSound(g); }); }
  RunResult Answer(std::string_view key) {
    Key(console, key);
    return Resume();
  }
  int CursorColumn() const { return console.Screen().AbsoluteCursorColumn(); }
  int CursorRow() const { return console.Screen().AbsoluteCursorRow(); }
  bool RowBlank(int row) const { return console.RowText(row) == std::string(80, ' '); }

  RunResult first;
};

TEST(SetupScreen, OnlyMChoosesMonochromeAndOnlyNSwitchesSoundOff) {
  struct Case {
    std::string_view display_key, sound_key;
    bool color, sound;
  };
  const Case cases[] = {
      {"m", "y", false, true},     {"M", "Y", false, true},
      {"c", "n", true, false},     {"C", "N", true, false},
      {"Enter", "Enter", true, true}, {"Space", "Space", true, true},
      {"Escape", "Escape", true, true},  {"x", "1", true, true},
      // An extended key reads as Escape; its scan code, the letter M (77) for
      // the right arrow, is flushed before it could count.
      {"Right", "Right", true, true}, {"m", "Up", false, true},
      {"F1", "n", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.display_key) + " then " + std::string(c.sound_key));
    SetupFixture fx;
    ASSERT_FALSE(fx.first.exited);
    fx.Answer(c.display_key);
    fx.console.ClearTones();
    EXPECT_TRUE(fx.Answer(c.sound_key).exited);
    EXPECT_EQ(fx.game.ColorDisplay, c.color);
    EXPECT_EQ(fx.game.SoundOn, c.sound);
    // The click confirms the sound answer only when sound is now on.
    const auto tones = fx.console.Tones();
    ASSERT_EQ(tones.size(), c.sound ? 1u : 0u);
    if (c.sound) {
      EXPECT_EQ(tones[0].hz, 350);
      EXPECT_EQ(tones[0].length_us, 40000);
    }
  }
}

TEST(SetupScreen, ShowsEachQuestionWithTheBlockCursorOnItsDefaultAndLeavesABlankScreen) {
  struct Case {
    std::string_view display_key;
    int border_after;  // monochrome keeps the border of the screen
  };
  for (const Case& c : {Case{"c", 0}, Case{"m", 4}}) {
    SCOPED_TRACE(std::string(c.display_key));
    SetupFixture fx;
    const platform::TextScreen& screen = fx.console.Screen();

    EXPECT_EQ(fx.Bytes(2, 30, 49), "LEXIBRAVO - VOLUME I");
    EXPECT_EQ(fx.At(30, 2).foreground, 15);
    EXPECT_EQ(fx.Bytes(10, 26, 53), "Color or Monochrome (C/M)? C");
    EXPECT_EQ(fx.At(26, 10).foreground, 9);
    EXPECT_EQ(fx.At(26, 10).background, 0);
    EXPECT_EQ(fx.CursorColumn(), 53);
    EXPECT_EQ(fx.CursorRow(), 10);
    EXPECT_EQ(screen.Cursor(), kColourBlock);
    EXPECT_EQ(screen.Border(), 4);
    EXPECT_TRUE(fx.RowBlank(14));

    fx.Answer(c.display_key);
    EXPECT_TRUE(fx.RowBlank(10)) << "the display question is blanked";
    EXPECT_EQ(fx.Bytes(14, 26, 54), "Do you want sound ON (Y/N)? Y");
    EXPECT_EQ(fx.At(26, 14).foreground, 9) << "foreground 9 on both profiles";
    EXPECT_EQ(fx.CursorColumn(), 54);
    EXPECT_EQ(fx.CursorRow(), 14);
    EXPECT_EQ(screen.Cursor(), kColourBlock) << "the colour block stays, even after monochrome";
    EXPECT_EQ(screen.Border(), 4);

    fx.Answer("y");
    for (int row = 1; row <= platform::kRows; ++row) EXPECT_TRUE(fx.RowBlank(row)) << "row " << row;
    EXPECT_TRUE(screen.Cursor().Hidden());
    EXPECT_EQ(screen.Border(), c.border_after);
  }
}

TEST(SetupScreen, KeysTypedBeforeAQuestionIsShownNeverAnswerIt) {
  // Typed ahead of the screen: thrown away before the display question.
  {
    GameFixture fx;
    fx.console.Type("mn");
    EXPECT_FALSE(fx.Run([](GameState& g) { SetupDisplayAndSound(g); }).exited);
    fx.console.Type("c");
    EXPECT_FALSE(fx.Resume().exited) << "the sound question still waits";
    fx.console.Type("y");
    EXPECT_TRUE(fx.Resume().exited);
    EXPECT_TRUE(fx.game.ColorDisplay);
    EXPECT_TRUE(fx.game.SoundOn);
  }
  // Typed with the display answer: thrown away before the sound question.
  for (std::string_view keys : {"cn", "cN", "mn"}) {
    SCOPED_TRACE(std::string(keys));
    SetupFixture fx;
    EXPECT_FALSE(fx.Answer(keys).exited);
    EXPECT_FALSE(fx.console.KeysLeft());
    EXPECT_TRUE(fx.Answer("y").exited);
    EXPECT_TRUE(fx.game.SoundOn);
    EXPECT_EQ(fx.game.ColorDisplay, keys[0] == 'c');
  }
}

// The random sequence after the screen depends on the clock seed and on how
// long each question waited, and on nothing drawn or seeded before it.
TEST(SetupScreen, SeedsFromTheClockAndStirsWhileItWaits) {
  struct Case {
    std::uint32_t clock_seed;
    double display_ms, sound_ms;
    std::uint32_t prior_seed;
  };
  auto draw_after = [](const Case& c) {
    platform::HeadlessFrontend console(c.clock_seed);
    console.TheConsole().SeedRandom(c.prior_seed);
    GameState game(console.TheConsole());
    int drawn = -1;
    console.Type("c", c.display_ms);
    console.Type("y", c.sound_ms);
    console.Run([&](platform::Console& con) {
      SetupDisplayAndSound(game);
      drawn = con.RandomBelow(1 << 30);
    });
    return drawn;
  };
  const Case base{7, 300, 800, 1};
  const int reference = draw_after(base);
  EXPECT_EQ(draw_after({7, 300, 800, 99}), reference) << "a seed set before the screen does not count";
  EXPECT_NE(draw_after({8, 300, 800, 1}), reference) << "another clock";
  EXPECT_NE(draw_after({7, 350, 850, 1}), reference) << "slower answers";
  EXPECT_NE(draw_after({7, 300, 900, 1}), reference) << "a slower sound answer";
}

}  // namespace
}  // namespace lexibravo
