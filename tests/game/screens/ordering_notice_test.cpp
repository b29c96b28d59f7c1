// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "game/display/display_profile.h"
#include "game_fixture.h"
#include "game/screens/notice_layout.h"
#include "game/screens/ordering_notice_text.h"
#include "game/screens/screens.h"

namespace lexibravo::testing {
namespace {

// This is the shape the test expects after SetCursorShape(g, CursorHidden), and which the notice
// must leave alone.
constexpr platform::CursorShape kHiddenCursor{0x20, 0x00};

platform::CursorShape NormalCursor(bool color) {
  // This is the shape expected once the program ends on the notice. It differs between colour and
  // monochrome.
  return color ? platform::CursorShape{7, 7} : platform::CursorShape{12, 13};
}

struct Profile {
  bool color;
  bool at_start;
};

std::string Name(const ::testing::TestParamInfo<Profile>& info) {
  // The suffix gives names such as "ColourAtStart" or "MonoAtEnd".
  return std::string(info.param.color ? "Colour" : "Mono") + (info.param.at_start ? "AtStart" : "AtEnd");
}

class NoticeScreenTest : public ::testing::TestWithParam<Profile> {};

// The notice cell by cell, waiting for its key; the cursor and border as they were.
TEST_P(NoticeScreenTest, DrawsTheNoticeAndWaits) {
  const Profile p = GetParam();
  GameFixture fx(p.color);
  // The border is preset to 5 through a video service call, so the check below shows the notice
  // does not change it.
  fx.console.TheConsole().VideoServiceCall({0x0B00, 5, 0});
  const auto result = fx.Run([&](GameState& g) {
    SetCursorShape(g, CursorHidden);
    ShowOrderingNotice(g, p.at_start);
  });
  ASSERT_FALSE(result.exited);
  // At the end the offer line takes the latest accent pick, which is history slot 1. At the start
  // it is white. On monochrome the foreground is 0.
  const Pair offer_fg = p.at_start ? Pair{15, 0} : Pair{fx.game.AccentHistory[1], 0};
  // An empty string means every painted cell matches in glyph, colours and blink.
  EXPECT_EQ(ExpectedNotice(p.color, p.at_start, offer_fg).Mismatches(fx.console.Screen()), "");
  EXPECT_EQ(fx.console.Screen().Cursor(), kHiddenCursor);
  EXPECT_EQ(fx.console.Screen().Border(), 5);
}

INSTANTIATE_TEST_SUITE_P(Profiles, NoticeScreenTest,
                         ::testing::Values(Profile{true, true}, Profile{true, false}, Profile{false, true},
                                           Profile{false, false}),
                         Name);

// This is the first cell of the offer line, at column 9 of row 9.
const platform::Cell& OfferCell(const GameFixture& fx) { return fx.At(9, 9); }

TEST(NoticeOfferLine, StaysWhiteOnBlueAtTheStart) {
  GameFixture fx;
  // The history is copied now, so the picks can be compared after three waits.
  const OneBased<std::int16_t, 4> history = fx.game.AccentHistory;
  ASSERT_FALSE(fx.Run([](GameState& g) { ShowOrderingNotice(g, true); }).exited);
  for (int pass = 0; pass < 3; ++pass) {
    EXPECT_EQ(OfferCell(fx).foreground, 15);
    EXPECT_EQ(OfferCell(fx).background, 1);
    ASSERT_FALSE(fx.Resume().exited);
  }
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(fx.game.AccentHistory[i], history[i]) << "no accent colour is picked";
}

TEST(NoticeOfferLine, TakesANewAccentColourOnEveryPassAtTheEnd) {
  GameFixture fx;
  ASSERT_FALSE(fx.Run([](GameState& g) { ShowOrderingNotice(g, false); }).exited);
  // Each resumed wait redraws the line in a new pick. The previous newest pick moves to one of
  // slots 2 to 4.
  for (int wait = 0; wait < 4; ++wait) {
    const std::int16_t before = fx.game.AccentHistory[1];
    EXPECT_EQ(OfferCell(fx).foreground, before);
    ASSERT_FALSE(fx.Resume().exited);
    // The line was redrawn in the latest pick, and each pass picked once.
    EXPECT_EQ(OfferCell(fx).foreground, fx.game.AccentHistory[1]);
    // Checking a second cell further along the row shows the whole line was repainted, not just
    // its first cell.
    EXPECT_EQ(fx.At(71, 9).foreground, fx.game.AccentHistory[1]);
    EXPECT_NE(fx.game.AccentHistory[1], before);
    EXPECT_TRUE(fx.game.AccentHistory[2] == before || fx.game.AccentHistory[3] == before ||
                fx.game.AccentHistory[4] == before);
  }
}

// Keys typed while the notice is drawn, or during the start's half-second
// pause, are thrown away; only a key after the prompt counts.
struct EarlyKeyCase {
  bool at_start;
  double arrives_ms;
  bool counts;
};

class NoticeEarlyKeyTest : public ::testing::TestWithParam<EarlyKeyCase> {};

TEST_P(NoticeEarlyKeyTest, OnlyKeysAfterThePromptCount) {
  const EarlyKeyCase c = GetParam();
  GameFixture fx;
  // The key arrives at the given time and no other key follows. A key that is discarded therefore
  // leaves the notice waiting.
  fx.console.Type("q", c.arrives_ms);
  const auto result = fx.Run([&](GameState& g) { ShowOrderingNotice(g, c.at_start); });
  EXPECT_EQ(result.exited, c.counts);
  EXPECT_FALSE(fx.console.KeysLeft());
  if (!c.counts) {
    EXPECT_EQ(fx.Bytes(25, 33, 48), notice_text::kPrompt) << "waiting at the prompt";
  }
}

// At the start, keys up to the end of the half-second pause are dropped: 499 ms is dropped and 501
// ms counts. At the end there is no pause, so only the key at time 0, which arrives while the
// notice is drawn, is dropped.
INSTANTIATE_TEST_SUITE_P(Timings, NoticeEarlyKeyTest,
                         ::testing::Values(EarlyKeyCase{true, 0, false}, EarlyKeyCase{true, 499, false},
                                           EarlyKeyCase{true, 501, true}, EarlyKeyCase{false, 0, false},
                                           EarlyKeyCase{false, 1, true}));

// The closing key: lower-case q ends the program on the notice; every other
// key clicks, discards what was typed after it and returns.
struct ClosingKeyCase {
  const char* name;
  bool color;
  bool sound;
  const char* typed;    // typed characters, or
  const char* pressed;  // a named key
  bool ends_program;
};

class NoticeClosingKeyTest : public ::testing::TestWithParam<ClosingKeyCase> {};

TEST_P(NoticeClosingKeyTest, EndsOrReturns) {
  const ClosingKeyCase c = GetParam();
  GameFixture fx(c.color, c.sound);
  bool returned = false;
  fx.console.TheConsole().VideoServiceCall({0x0B00, 5, 0});
  ASSERT_FALSE(fx.Run([&](GameState& g) {
                   SetCursorShape(g, CursorHidden);
                   ShowOrderingNotice(g, true);
                   returned = true;
                 }).exited);
  // The named key goes in before the typed ones. With F1 then q, F1 is the closing key and the q
  // behind it is flushed.
  if (c.pressed) fx.console.Press(c.pressed);
  fx.console.Type(c.typed);
  const auto result = fx.Resume();
  // Either q ends the program, or the function returns and the run's lambda finishes. Both count
  // as an exit with code 0.
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(returned, !c.ends_program);
  // q ends at once, with no flush of what follows it.
  EXPECT_EQ(fx.console.KeysLeft(), c.ends_program && std::string(c.typed).size() > 1);
  const auto& screen = fx.console.Screen();
  EXPECT_EQ(screen.Border(), 5);
  if (c.ends_program) {
    EXPECT_EQ(screen.Cursor(), NormalCursor(c.color));
    EXPECT_TRUE(fx.console.Tones().empty());
    EXPECT_EQ(ExpectedNotice(c.color, true).Mismatches(screen), "") << "the notice stays on the screen";
  } else {
    // Returning keeps the hidden cursor. It also resets the window to its default and sets the
    // background to 1 on colour and 7 on monochrome.
    EXPECT_EQ(screen.Cursor(), kHiddenCursor);
    const auto tones = fx.console.Tones();
    if (c.sound) {
      ASSERT_EQ(tones.size(), 1u);
      EXPECT_EQ(tones[0].hz, 350);
      EXPECT_EQ(tones[0].length_us, 40000);
    } else {
      EXPECT_TRUE(tones.empty());
    }
    EXPECT_EQ(screen.ActiveWindow(), platform::Window{});
    EXPECT_EQ(screen.Background(), c.color ? 1 : 7);
  }
}

// Each case is named by its name field, for example "LowerQThenMore".
INSTANTIATE_TEST_SUITE_P(
    Keys, NoticeClosingKeyTest,
    ::testing::Values(ClosingKeyCase{"LowerQColour", true, true, "q", nullptr, true},
                      ClosingKeyCase{"LowerQMono", false, true, "q", nullptr, true},
                      ClosingKeyCase{"LowerQThenMore", true, true, "qxy", nullptr, true},
                      ClosingKeyCase{"UpperQ", true, true, "Q", nullptr, false},
                      ClosingKeyCase{"OtherKeyAndTypedAhead", true, true, "xyz", nullptr, false},
                      ClosingKeyCase{"OtherKeyMonoSilent", false, false, "x", nullptr, false},
                      ClosingKeyCase{"ExtendedKey", true, true, "", "PageDown", false},
                      ClosingKeyCase{"ExtendedKeyThenQ", true, true, "q", "F1", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexibravo::testing
