// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/display/accent_color.h"
#include "game_fixture.h"
#include "game/screens/screens.h"

namespace lexibravo {
namespace {

using testing::GameFixture;

// Each logo pass takes 500 ms of console time, so a key that is already waiting is still only
// noticed when the first pass ends at 500 ms.
constexpr int kPassMs = 500;
// This is the extra time on every 110th pass, when the prompt is shown; it is kept even with sound
// off.
constexpr int kPromptPauseMs = 90;
// This is the time that sound adds once the logo ends. The expected clock is the pass end plus 90
// ms with sound on, and the pass end alone with sound off.
constexpr int kBeepMs = 90;

// When the pass ends, that is when the logo looks for a key.
double PassEndMs(int pass) { return kPassMs * pass + kPromptPauseMs * (pass / 110); }
// A key that arrives during the given pass ends the logo after it.
double KeyDuringPassMs(int pass) { return PassEndMs(pass) - 1; }

// Runs ShowIntroLogo on its own, with one "k" scheduled at the given time.
struct LogoFixture : GameFixture {
  using GameFixture::GameFixture;
  RunResult ShowUntilKeyAt(double at_ms) {
    console.Type("k", at_ms);
    return Run([](GameState& g) { ShowIntroLogo(g); });
  }
};

// The accent colours the logo should have picked: n picks from a fresh game
// on the same seed.
std::vector<int> AccentPicks(bool color, std::uint32_t seed, int n) {
  // The check reproduces the logo's colours by drawing the same number of picks from a fresh game.
  // This holds only if nothing else has drawn from the generator first.
  GameFixture fresh(color, true, seed);
  std::vector<int> picks;
  for (int i = 0; i < n; ++i) picks.push_back(PickAccentColor(fresh.game));
  return picks;
}

// Columns count from 1, so 0 means the row holds only spaces.
int FirstGlyphColumn(const GameFixture& fx, int row) {
  for (int x = 1; x <= platform::kColumns; ++x)
    if (fx.At(x, row).glyph != ' ') return x;
  return 0;
}

TEST(IntroLogo, ArtBandsStandWhereTheNameIsSlantedAndSpacedOut) {
  struct Band {
    int first_row;
    std::vector<int> first_columns;  // one a row
    int last_column;
    std::set<int> glyphs;
  };
  // Each band has one start column per row. Rows 4 to 10 start at 6 to 12, and rows 12 to 18 start
  // at 15 to 21, one column further right each row. The third band covers rows 20 to 22.
  const Band bands[] = {
      {4, {6, 7, 8, 9, 10, 11, 12}, 64, {219, 220, 221, 222}},
      {12, {15, 16, 17, 18, 19, 20, 21}, 73, {219, 220, 221, 222, 223}},
      {20, {19, 19, 20}, 63, {219, 220, 223}},
  };
  LogoFixture fx;
  ASSERT_TRUE(fx.ShowUntilKeyAt(0).exited);
  EXPECT_EQ(fx.Bytes(12, 74, 80), " (R)   ") << "the trademark sign closes the longest row";
  for (const Band& band : bands) {
    SCOPED_TRACE(band.first_row);
    std::set<int> glyphs;
    int last = 0;
    for (std::size_t i = 0; i < band.first_columns.size(); ++i) {
      const int row = band.first_row + static_cast<int>(i);
      EXPECT_EQ(FirstGlyphColumn(fx, row), band.first_columns[i]) << "row " << row;
      // On row 12 the scan stops at column 74, the space before " (R)". This keeps the trademark
      // sign out of the band, whose art must end at 73.
      for (int x = 1; x <= (row == 12 ? 74 : platform::kColumns); ++x) {
        const int glyph = fx.At(x, row).glyph;
        if (glyph == ' ') continue;
        glyphs.insert(glyph);
        last = std::max(last, x);
      }
    }
    EXPECT_EQ(last, band.last_column);
    EXPECT_EQ(glyphs, band.glyphs);
  }
}

// One pass with a key already waiting: the whole screen, then the logo ends.
TEST(IntroLogo, OneFullPassAndItsDelayRunEvenWithAKeyAlreadyWaiting) {
  struct Case {
    bool color, sound;
  };
  for (const Case& c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.color ? "colour" : "monochrome");
    LogoFixture fx(c.color, c.sound);
    ASSERT_TRUE(fx.ShowUntilKeyAt(0).exited);
    // The key is waiting from time 0, yet the logo still runs its whole first pass before it
    // checks.
    EXPECT_EQ(fx.console.NowMs(), kPassMs + (c.sound ? kBeepMs : 0));
    const platform::TextScreen& screen = fx.console.Screen();
    EXPECT_EQ(screen.Mode(), c.color ? platform::kColorMode : platform::kBlackWhiteMode);
    EXPECT_TRUE(screen.Cursor().Hidden());
    EXPECT_EQ(screen.Background(), 0);

    EXPECT_EQ(fx.Bytes(2, 26, 53), "Orvela Software Production's");
    EXPECT_EQ(fx.At(26, 2).foreground, c.color ? 14 : 9);
    // These rows lie above, between and below the three bands, and must stay fully blank.
    for (int row : {1, 3, 11, 19, 23, 25}) EXPECT_EQ(fx.console.RowText(row), std::string(80, ' ')) << "row " << row;
    // The credit line: 37 cells from column 22, black on blue (reverse on monochrome).
    EXPECT_EQ(fx.Bytes(24, 21, 22), "  ");
    EXPECT_EQ(fx.Bytes(24, 49, 59), "Version 1  ");
    // Columns 21 and 59 lie just outside the 37-cell credit, which runs from 22 to 58. They keep
    // the black background.
    for (int x = 21; x <= 59; ++x) {
      const bool credit = x >= 22 && x <= 58;
      EXPECT_EQ(fx.At(x, 24).background, credit ? (c.color ? 1 : 7) : 0) << "column " << x;
      if (credit) {
        EXPECT_EQ(fx.At(x, 24).foreground, 0);
      }
    }
    // The four picks of the pass: border, then bands 1 to 3, all different.
    const std::vector<int> picks = AccentPicks(c.color, 1, 4);
    // On monochrome the border and band colours ignore the picks. The bands stay at 7.
    EXPECT_EQ(screen.Border(), c.color ? picks[0] : 0);
    EXPECT_EQ(fx.At(6, 4).foreground, c.color ? picks[1] : 7);
    EXPECT_EQ(fx.At(15, 12).foreground, c.color ? picks[2] : 7);
    EXPECT_EQ(fx.At(19, 20).foreground, c.color ? picks[3] : 7);
    // Four different colours show that one pass never repeats a pick.
    EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), 4u);
  }
}

TEST(IntroLogo, PromptAndToneComeOnEvery110thPassOnly) {
  struct Case {
    bool sound;
    int passes;
    std::vector<double> tone_starts_ms;  // the 400 Hz tones
  };
  const Case cases[] = {
      {true, 109, {}},
      {true, 110, {PassEndMs(109)}},
      {false, 110, {}},  // drawn, and the pause kept, in silence
      {true, 220, {PassEndMs(109), PassEndMs(219)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.passes) + (c.sound ? " passes, sound on" : " passes, sound off"));
    LogoFixture fx(true, c.sound);
    // The key lands inside the last pass, so the run covers exactly c.passes passes.
    ASSERT_TRUE(fx.ShowUntilKeyAt(KeyDuringPassMs(c.passes)).exited);
    EXPECT_EQ(fx.console.NowMs(), PassEndMs(c.passes) + (c.sound ? kBeepMs : 0));

    std::vector<double> starts;
    for (const platform::ToneRecord& tone : fx.console.Tones()) {
      // Only the 400 Hz prompt tones are counted. The 350 Hz click that ends the logo is left out.
      if (tone.hz != 400) continue;
      starts.push_back(tone.start_us / 1000.0);
      EXPECT_EQ(tone.length_us, 90000);
    }
    EXPECT_EQ(starts, c.tone_starts_ms);

    const bool prompt = c.passes >= 110;
    // The prompt fills columns 32 to 49, 18 cells. Before pass 110 those cells are still blank.
    EXPECT_EQ(fx.Bytes(25, 32, 49), prompt ? "< Press any key. >" : std::string(18, ' '));
    if (prompt) {
      EXPECT_EQ(fx.At(32, 25).foreground, 15);
      EXPECT_TRUE(fx.At(32, 25).blink);
    }
  }
}

// Runs that stop after pass 1, 2, 3... on the same seed show the colours of
// each pass: the border follows its pass's first pick on colour only.
TEST(IntroLogo, BorderChangesEveryPassOnColourAndNeverOnMonochrome) {
  constexpr int kPasses = 6;
  for (bool color : {true, false}) {
    SCOPED_TRACE(color ? "colour" : "monochrome");
    // Six passes of four picks each come to 24 expected colours on seed 1.
    const std::vector<int> picks = AccentPicks(color, 1, 4 * kPasses);
    int previous_border = -1;
    for (int pass = 1; pass <= kPasses; ++pass) {
      SCOPED_TRACE(pass);
      LogoFixture fx(color, false);
      ASSERT_TRUE(fx.ShowUntilKeyAt(KeyDuringPassMs(pass)).exited);
      // Pass p uses picks 4(p-1) to 4p-1. Pass 3, for example, uses indices 8 to 11.
      const auto first = picks.begin() + 4 * (pass - 1);
      // Four picks a pass, and no other draw: the history holds this pass's picks.
      const std::vector<int> history(fx.game.AccentHistory.begin(), fx.game.AccentHistory.end());
      // The history's first element is the newest pick. It therefore equals this pass's four picks
      // in reverse.
      EXPECT_EQ(history, std::vector<int>(std::make_reverse_iterator(first + 4), std::make_reverse_iterator(first)));
      const int border = fx.console.Screen().Border();
      if (color) {
        EXPECT_EQ(border, first[0]);
        // The border of each pass must differ from that of the pass before.
        EXPECT_NE(border, previous_border);
        EXPECT_EQ(fx.At(6, 4).foreground, first[1]);
        EXPECT_EQ(fx.At(15, 12).foreground, first[2]);
        EXPECT_EQ(fx.At(19, 20).foreground, first[3]);
      } else {
        EXPECT_EQ(border, 0) << "the video mode switch's border stays";
        for (int row : {4, 12, 20}) EXPECT_EQ(fx.At(FirstGlyphColumn(fx, row), row).foreground, 7);
      }
      previous_border = border;
    }
  }
}

TEST(IntroLogo, TheKeysThatEndItNeverReachTheInstructions) {
  struct Case {
    const char* keys;
    const char* extended;  // pressed after them, or null
  };
  for (const Case& c : {Case{"x", nullptr}, Case{"abc", nullptr}, Case{"q", "Up"}}) {
    SCOPED_TRACE(c.keys);
    GameFixture fx;
    // At 700 ms the keys fall in pass 2, which runs from 500 to 1000 ms. The logo notices them at
    // 1000 ms, which is when the click starts.
    fx.console.Type(c.keys, 700);
    if (c.extended) fx.console.Press(c.extended, 700);
    const auto r = fx.Run([](GameState& g) {
      ShowIntroLogo(g);
      ShowInstructions(g);
    });
    // The logo has consumed every key, so the instructions block with nothing to read.
    EXPECT_FALSE(r.exited) << "the instructions wait for a key of their own";
    EXPECT_FALSE(fx.console.KeysLeft());
    EXPECT_EQ(fx.Bytes(25, 32, 49), "< Press any key. >");
    EXPECT_EQ(fx.At(32, 25).background, 1) << "the instructions screen is up";
    const auto tones = fx.console.Tones();
    ASSERT_FALSE(tones.empty());
    EXPECT_EQ(tones[0].hz, 350) << "the click at the end of the logo";
    EXPECT_EQ(tones[0].start_us, 1000 * 1000) << "noticed at the end of pass 2";
  }
}

}  // namespace
}  // namespace lexibravo
