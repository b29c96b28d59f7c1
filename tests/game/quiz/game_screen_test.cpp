// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "game/display/display_profile.h"
#include "game_fixture.h"
#include "game/quiz/quiz.h"

namespace lexibravo {
namespace {

using testing::GameFixture;

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// A row between the side edges, with ASCII texts at their screen columns.
std::string Framed(std::initializer_list<std::pair<int, std::string>> texts = {}) {
  std::string inside(78, ' ');
  for (const auto& [column, text] : texts) inside.replace(static_cast<std::size_t>(column - 2), text.size(), text);
  return "│" + inside + "│";
}

// A run of cells and its colours on the colour and the monochrome display;
// a foreground of -1 is not checked (blank cells).
struct Region {
  int row, from, to;
  int fg_color, bg_color, fg_mono, bg_mono;
};

const Region kRegions[] = {
    {1, 1, 28, 2, 1, 0, 7},      // top edge
    {1, 29, 50, 15, 1, 0, 7},    // header
    {1, 51, 80, 2, 1, 0, 7},
    {2, 1, 1, 2, 1, 0, 7},       // side edges
    {2, 80, 80, 2, 1, 0, 7},
    {2, 2, 10, 11, 1, 0, 7},     // "Question:"
    {2, 11, 15, -1, 1, -1, 7},   // status band
    {2, 46, 52, 11, 1, 0, 7},    // "Status:"
    {2, 53, 79, -1, 1, -1, 7},
    {3, 1, 80, 2, 1, 0, 7},      // upper dividing line
    {8, 2, 79, -1, 0, -1, 0},    // the inserted blank row
    {8, 1, 1, 2, 1, 0, 7},
    {10, 2, 28, 2, 0, 7, 0},     // prompt
    {12, 2, 4, 14, 4, 0, 7},     // answer labels
    {18, 2, 4, 14, 4, 0, 7},
    {12, 5, 79, -1, 0, -1, 0},
    {22, 2, 79, -1, 0, -1, 0},
    {23, 1, 80, 2, 1, 0, 7},     // lower dividing line
    {24, 2, 12, -1, 1, -1, 0},   // legend band
    {24, 13, 18, 12, 1, 7, 0},   // "Press "
    {24, 19, 19, 14, 1, 15, 0},  // "1"
    {24, 25, 26, 14, 1, 15, 0},  // "3 "
    {24, 59, 60, 14, 1, 15, 0},  // "Q "
    {24, 61, 68, 12, 1, 7, 0},   // "to quit."
    {24, 69, 79, -1, 1, -1, 0},
    {25, 1, 80, 2, 1, 0, 7},     // bottom edge
};

TEST(GameScreen, DrawsTheFrameLabelsAndLegendInBothProfiles) {
  for (bool color : {true, false}) {
    SCOPED_TRACE(color ? "colour" : "monochrome");
    GameFixture fx(color);
    fx.Run([](GameState& g) { DrawGameScreen(g); });

    std::string expected[26];
    expected[1] = "╒" + Repeat("═", 27) + " LEXIBRAVO - VOLUME I " + Repeat("═", 29) + "╕";
    expected[2] = Framed({{2, "Question:"}, {16, "Correct:"}, {29, "Misses Left:"}, {46, "Status:"}});
    expected[3] = expected[23] = "╞" + Repeat("═", 78) + "╡";
    for (int row = 4; row <= 22; ++row) expected[row] = Framed();
    expected[10] = Framed({{2, "Which answer do you choose:"}});
    for (int i = 1; i <= 4; ++i) expected[10 + 2 * i] = Framed({{2, " " + std::to_string(i) + " "}});
    expected[24] = Framed({{13, "Press 1, 2, 3 or 4 to pick your answer.   Hit Q to quit."}});
    expected[25] = "╘" + Repeat("═", 78) + "╛";
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(fx.console.RowText(row), expected[row]) << "row " << row;

    for (const Region& r : kRegions) {
      for (int x = r.from; x <= r.to; ++x) {
        const platform::Cell& cell = fx.At(x, r.row);
        const int fg = color ? r.fg_color : r.fg_mono, bg = color ? r.bg_color : r.bg_mono;
        if (fg >= 0) {
          EXPECT_EQ(cell.foreground, fg) << "column " << x << " row " << r.row;
        }
        EXPECT_EQ(cell.background, bg) << "column " << x << " row " << r.row;
        EXPECT_FALSE(cell.blink);
      }
    }
    EXPECT_EQ(fx.console.Screen().Border(), color ? 5 : 0);
    EXPECT_TRUE(fx.console.Screen().Cursor().Hidden());
  }
}

}  // namespace
}  // namespace lexibravo
