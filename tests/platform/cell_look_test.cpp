// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/cell_look.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// meaning labels the failure; cell is what the program wrote and look is how a monochrome display
// is expected to show it.
struct MonoCase {
  const char* meaning;
  Cell cell;
  CellLook look;
};

class MonochromeLooks : public ::testing::TestWithParam<MonoCase> {};

// Each parameter is checked on its own, so one wrong look names its case.
TEST_P(MonochromeLooks, ReadTheAttributeAsAMonochromeDisplay) {
  const MonoCase& c = GetParam();
  EXPECT_EQ(LookOf(c.cell, kBlackWhiteMode), c.look) << c.meaning;
}

// Cell: glyph, foreground, background, blink. Look: glyph, fg, bg, blink, underline.
INSTANTIATE_TEST_SUITE_P(
    Looks, MonochromeLooks,
    ::testing::Values(MonoCase{"normal", {'a', 7, 0, false}, {'a', 7, 0, false, false}},
                      MonoCase{"bright", {'a', 15, 0, false}, {'a', 15, 0, false, false}},
                      MonoCase{"underline", {'a', 1, 0, false}, {'a', 7, 0, false, true}},
                      MonoCase{"bright underline", {'a', 9, 0, false}, {'a', 15, 0, false, true}},
                      MonoCase{"reverse", {'a', 0, 7, false}, {'a', 0, 7, false, false}},
                      MonoCase{"blinking reverse", {'a', 0, 7, true}, {'a', 0, 7, true, false}},
                      MonoCase{"invisible", {'a', 0, 0, false}, {'a', 0, 0, false, false}},
                      MonoCase{"dark grey is black: invisible", {'a', 8, 0, false}, {'a', 0, 0, false, false}},
                      MonoCase{"blinking bright", {'a', 15, 0, true}, {'a', 15, 0, true, false}},
                      MonoCase{"colours become grey", {'a', 14, 1, false}, {'a', 15, 0, false, false}},
                      MonoCase{"black on any background is reverse", {'a', 0, 4, false}, {'a', 0, 7, false, false}}));

// In colour mode every pairing of the 16 foregrounds with the 8 backgrounds passes through
// unchanged, blink included (set here for every third foreground), and underline is never set.
TEST(ColourLooks, KeepTheCellsColours) {
  for (int fg = 0; fg < 16; ++fg) {
    for (int bg = 0; bg < 8; ++bg) {
      // Glyph 200 is outside ASCII, to show that the glyph passes through untouched as well.
      const Cell cell{200, static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg), fg % 3 == 0};
      const CellLook want{200, static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg), fg % 3 == 0, false};
      EXPECT_EQ(LookOf(cell, kColorMode), want);
    }
  }
}

// start and end are the first and last scan lines of the cursor; look is the shape expected from
// them.
struct CursorCase {
  std::uint8_t start, end;
  CursorLook look;
};

class CursorLooks : public ::testing::TestWithParam<CursorCase> {};

// CursorLookOf judges the shape by its scan lines alone, not by the display mode.
TEST_P(CursorLooks, FollowTheScanLines) {
  const CursorCase& c = GetParam();
  EXPECT_EQ(CursorLookOf(CursorShape{c.start, c.end}), c.look) << int(c.start) << "-" << int(c.end);
}

// A cursor reaching the top half is a block (0-8, 0-14, 3-7); a thin shape at the bottom is an
// underline (7-7, 12-13, 6-7); the two starts at or above 0x20 are hidden whatever their end, and
// so is a start below its end (7-6).
INSTANTIATE_TEST_SUITE_P(Looks, CursorLooks,
                         ::testing::Values(CursorCase{7, 7, CursorLook::kUnderline},    // colour normal
                                           CursorCase{0, 8, CursorLook::kBlock},        // colour block
                                           CursorCase{12, 13, CursorLook::kUnderline},  // monochrome normal
                                           CursorCase{0, 14, CursorLook::kBlock},       // monochrome block
                                           CursorCase{6, 7, CursorLook::kUnderline},    // start-up shape
                                           CursorCase{3, 7, CursorLook::kBlock},        // upper half onwards
                                           CursorCase{0x20, 0, CursorLook::kHidden},
                                           CursorCase{0x27, 7, CursorLook::kHidden},
                                           CursorCase{7, 6, CursorLook::kHidden}));     // start below end

}  // namespace
}  // namespace platform
