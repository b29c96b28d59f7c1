// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "game/display/display_profile.h"
#include "game_fixture.h"
#include "game/screens/catalogue_text.h"
#include "game/screens/screen_expectation.h"
#include "game/screens/screens.h"

namespace lexibravo::testing {
namespace {

namespace text = catalogue_text;

// The whole screen is expected blank grey on black. The title, the production line, the header,
// four entries, the greeting and the signature are then each written on their own rows.
ScreenExpectation ExpectedCatalogue(bool color) {
  constexpr Pair kGrey{7, 7}, kBlack{0, 0};
  ScreenExpectation s(color);
  for (int row = 1; row <= 25; ++row) s.Text(1, row, std::string(80, ' '), kGrey, kBlack);
  s.Text(30, 1, "LEXIBRAVO - VOLUME I", kGrey, kBlack);
  s.Text(26, 2, "An Orvela Software Production", kGrey, kBlack);
  // Rows 5, 9, 13, 16 and 19 stay blank between groups; the first two entries have two
  // continuation lines and the last two have one.
  const struct {
    int row;
    std::string_view line;
  } lines[] = {
      {4, text::kHeader},
      {6, text::kEntries[0].title_line}, {7, text::kEntries[0].continuation[0]}, {8, text::kEntries[0].continuation[1]},
      {10, text::kEntries[1].title_line}, {11, text::kEntries[1].continuation[0]}, {12, text::kEntries[1].continuation[1]},
      {14, text::kEntries[2].title_line}, {15, text::kEntries[2].continuation[0]},
      {17, text::kEntries[3].title_line}, {18, text::kEntries[3].continuation[0]},
      {20, text::kGreeting}, {21, text::kSignature},
  };
  for (const auto& l : lines) s.Text(1, l.row, l.line, kGrey, kBlack);
  return s;
}

// The parameter selects the colour profile when true and mono when false.
class CatalogueTest : public ::testing::TestWithParam<bool> {};

// Drawn over whatever was there, it ends the program at once: no key is
// waited for, keys typed ahead are thrown away.
TEST_P(CatalogueTest, ListsTheGamesAndEndsTheProgram) {
  const bool color = GetParam();
  GameFixture fx(color);
  fx.console.TheConsole().VideoServiceCall({0x0B00, 5, 0});
  fx.console.Type("abc");
  fx.console.Press("PageDown");
  const auto result = fx.Run([](GameState& g) {
    // Leftover text in other colours with a hidden cursor: the catalogue must clear it and restore
    // its own colours and a visible cursor shape.
    g.Pc.SetTextColor(14);
    g.Pc.SetTextBackground(4);
    g.Pc.WriteText("left over from the notice");
    SetCursorShape(g, CursorHidden);
    ShowCatalogue(g);
  });
  // ShowCatalogue does not return to the caller; the run ends with the program exiting with code
  // 0.
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_FALSE(fx.console.KeysLeft());

  const auto& screen = fx.console.Screen();
  EXPECT_EQ(ExpectedCatalogue(color).Mismatches(screen), "");
  EXPECT_EQ(screen.Border(), color ? 0 : 5);
  EXPECT_EQ(screen.Cursor(), color ? (platform::CursorShape{7, 7}) : (platform::CursorShape{12, 13}));
  // The cursor is left on row 21, just after the signature.
  EXPECT_EQ(screen.AbsoluteCursorRow(), 21);
  EXPECT_EQ(screen.AbsoluteCursorColumn(), static_cast<int>(text::kSignature.size()) + 1);
}

INSTANTIATE_TEST_SUITE_P(Profiles, CatalogueTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Colour" : "Mono"); });

}  // namespace
}  // namespace lexibravo::testing
