// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Reads glyphs from columns from to to inclusive, in absolute 1-based screen coordinates rather
// than window-relative ones.
std::string Row(const TextScreen& s, int row, int from = 1, int to = kColumns) {
  std::string text;
  for (int x = from; x <= to; ++x) text += static_cast<char>(s.At(x, row).glyph);
  return text;
}

TEST(TextScreen, StartsInColourModeWithYellowOnBlackOverTheWholeScreen) {
  TextScreen s;
  EXPECT_EQ(s.Mode(), kColorMode);
  EXPECT_EQ(s.ActiveWindow(), Window{});
  EXPECT_EQ(s.Foreground(), 14);
  EXPECT_EQ(s.Background(), 0);
  EXPECT_EQ(s.Border(), 0);
  EXPECT_FALSE(s.Cursor().Hidden());
  EXPECT_EQ(s.At(80, 25).background, 0);
}

TEST(TextScreen, WritingWrapsAtTheWindowEdgeAndScrollsFromItsBottomRightCell) {
  struct Case {
    const char* name;
    Window window;
    int x, y;  // window-relative start
    std::string text;
    int expect_col, expect_row;  // cursor afterwards, window-relative
    bool scrolled;
  };
  // In a full-screen window, "abc" from (79,3) puts c at column 1 of row 4, leaving the cursor at
  // (2,4). Only a write into the bottom-right cell scrolls. In window 2..79 by 2..24, which is 78
  // by 23, (78,23) is that cell.
  const Case cases[] = {
      {"wraps to the next row's left edge", {1, 1, 80, 25}, 79, 3, "abc", 2, 4, false},
      {"whole screen bottom-right scrolls", {1, 1, 80, 25}, 80, 25, "z", 1, 25, true},
      {"row 25 short of the corner does not", {1, 1, 80, 25}, 1, 25, std::string(79, 'x'), 80, 25, false},
      {"window bottom-right scrolls the window", {2, 2, 79, 24}, 78, 23, "z", 1, 23, true},
      {"text filling the window width wraps", {2, 2, 79, 24}, 1, 6, std::string(78, 'x'), 1, 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextScreen s;
    s.SetWindow(c.window.left, c.window.top, c.window.right, c.window.bottom);
    // "TOP" marks the window's first row, so its disappearance after the write shows the window
    // scrolled.
    s.MoveCursor(1, 1);
    s.WriteText("TOP");
    s.MoveCursor(c.x, c.y);
    s.WriteText(c.text);
    EXPECT_EQ(s.CursorColumn(), c.expect_col);
    EXPECT_EQ(s.CursorRow(), c.expect_row);
    // A scroll moves the window's first row out.
    EXPECT_EQ(Row(s, c.window.top, c.window.left, c.window.left + 2) == "TOP", !c.scrolled);
  }
}

// "second" goes to absolute (2,3), because the cursor is window-relative. The '!' lands in the
// window's bottom-right cell (79,24), which scrolls rows 3..24 of columns 2..79 up one. The blank
// row comes in with background 4, while column 80 and row 1 outside the window stay as they were.
TEST(TextScreen, ScrollingLeavesTheOutsideOfTheWindowAndBlanksInCurrentColours) {
  TextScreen s;
  s.MoveCursor(1, 1);
  s.WriteText("frame");
  s.SetWindow(2, 2, 79, 24);
  s.MoveCursor(1, 2);
  s.WriteText("second");
  s.SetTextBackground(4);
  s.MoveCursor(78, 23);
  s.WriteText("!");
  EXPECT_EQ(Row(s, 1, 1, 5), "frame");
  EXPECT_EQ(Row(s, 2, 2, 7), "second");
  EXPECT_EQ(s.At(79, 23).glyph, '!');
  EXPECT_EQ(s.At(79, 24).glyph, ' ');
  EXPECT_EQ(s.At(79, 24).background, 4);
  EXPECT_EQ(s.At(80, 24).background, 0);
}

TEST(TextScreen, ControlBytesMoveTheCursorAndOtherLowBytesAreGlyphs) {
  struct Case {
    std::string text;
    int col, row;  // cursor afterwards, from (5, 5)
    std::string row5;  // columns 1..8 of row 5 afterwards
  };
  // From (5,5): a backspace moves back one, so c overwrites b. \r returns to column 1. \n goes
  // down a row but keeps the column, so "cd" lands at columns 7 and 8 of row 6 and leaves the
  // cursor at 9. The bell byte neither prints nor moves the cursor, while 0x10 and 0x11 print as
  // glyphs.
  const Case cases[] = {
      {"ab\x08" "c", 7, 5, "    ac  "},
      {"ab\r", 1, 5, "    ab  "},
      {"ab\ncd", 9, 6, "    ab  "},
      {"\x07", 5, 5, "        "},
      {"\x10\x11", 7, 5, "    \x10\x11  "},
  };
  for (const Case& c : cases) {
    TextScreen s;
    s.MoveCursor(5, 5);
    s.WriteText(c.text);
    EXPECT_EQ(s.CursorColumn(), c.col) << c.text;
    EXPECT_EQ(s.CursorRow(), c.row) << c.text;
    EXPECT_EQ(Row(s, 5, 1, 8), c.row5) << c.text;
  }
  TextScreen s;
  // Bells are counted, not drawn.
  s.WriteText("\x07\x07");
  EXPECT_EQ(s.Bells(), 2);
  s.MoveCursor(1, 1);
  s.WriteText("\x08");
  EXPECT_EQ(s.CursorColumn(), 1) << "backspace stops at the window's left edge";
  s.WriteNumber(-305);
  EXPECT_EQ(Row(s, 1, 1, 4), "-305");
}

TEST(TextScreen, SetWindowIgnoresOffScreenOrCrossedCornersAndMoveCursorStaysInside) {
  // The corners are rejected for being off screen (0, 81 and 26) or for having left above right or
  // top above bottom. The earlier window and cursor survive each rejection.
  const Window bad[] = {{0, 1, 80, 25}, {1, 0, 80, 25}, {1, 1, 81, 25}, {1, 1, 80, 26}, {10, 5, 9, 6}, {1, 6, 80, 5}};
  for (const Window& w : bad) {
    TextScreen s;
    s.SetWindow(2, 2, 79, 24);
    s.MoveCursor(3, 4);
    s.SetWindow(w.left, w.top, w.right, w.bottom);
    EXPECT_EQ(s.ActiveWindow(), (Window{2, 2, 79, 24}));
    EXPECT_EQ(s.CursorColumn(), 3);
    EXPECT_EQ(s.CursorRow(), 4);
  }
  TextScreen s;
  s.SetWindow(2, 2, 79, 24);
  EXPECT_EQ(s.AbsoluteCursorColumn(), 2) << "a new window puts the cursor at its top-left";
  // Window 2..79 by 2..24 gives a cursor range of 1..78 by 1..23. Each of these moves falls
  // outside it and is ignored.
  for (auto [x, y] : {std::pair{0, 1}, {1, 0}, {79, 1}, {1, 24}}) {
    s.MoveCursor(5, 5);
    s.MoveCursor(x, y);
    EXPECT_EQ(s.CursorColumn(), 5);
    EXPECT_EQ(s.CursorRow(), 5);
  }
  s.MoveCursor(78, 23);
  EXPECT_EQ(s.AbsoluteCursorColumn(), 79);
  EXPECT_EQ(s.AbsoluteCursorRow(), 24);
}

TEST(TextScreen, ClearingFillsTheWindowInTheCurrentColours) {
  TextScreen s;
  // 2000 characters are 80 by 25, enough to fill the screen with '#'.
  s.WriteText(std::string(2000, '#'));
  s.SetWindow(1, 1, 79, 25);
  s.SetTextBackground(6);
  s.MoveCursor(2, 10);
  // Clears from the cursor to the window's right edge. Columns 2..79 are blanked, while column 1
  // and column 80 outside the window keep '#'.
  s.ClearToLineEnd();
  EXPECT_EQ(Row(s, 10), "#" + std::string(78, ' ') + "#");
  EXPECT_EQ(s.At(2, 10).background, 6);
  EXPECT_EQ(s.CursorColumn(), 2) << "the cursor stays";
  s.SetWindow(2, 4, 79, 22);
  // Blanks only rows 4..22 of columns 2..79, leaving row 23 intact, and moves the cursor to the
  // window's top-left at absolute (2,4).
  s.ClearWindow();
  EXPECT_EQ(Row(s, 4), "#" + std::string(78, ' ') + "#");
  EXPECT_EQ(Row(s, 23, 1, 3), "###");
  EXPECT_EQ(s.AbsoluteCursorColumn(), 2);
  EXPECT_EQ(s.AbsoluteCursorRow(), 4);
}

TEST(TextScreen, InsertBlankLinePushesAFrameEdgeFromRow24ToRow25) {
  TextScreen s;
  s.SetTextBackground(1);
  s.MoveCursor(1, 22);
  s.WriteText(std::string(80, '='));
  s.MoveCursor(1, 24);
  s.WriteText(std::string(79, '-'));  // never the bottom-right cell
  s.SetTextBackground(0);
  s.MoveCursor(1, 8);
  // Rows 8..24 move down one, so the '=' line goes from row 22 to row 23 and the dashes go from
  // row 24 to row 25. The old row 25 is lost, and row 8 is blanked in the current background 0.
  s.InsertBlankLine();
  EXPECT_EQ(Row(s, 23), std::string(80, '='));
  EXPECT_EQ(Row(s, 25, 1, 79), std::string(79, '-'));
  EXPECT_EQ(Row(s, 8), std::string(80, ' '));
  EXPECT_EQ(s.At(40, 8).background, 0);
  EXPECT_EQ(s.CursorRow(), 8) << "the cursor stays";
}

TEST(TextScreen, ColoursFollowTheForegroundAndBackgroundRules) {
  TextScreen s;
  // A foreground of 25 is stored as 9 with the cell's last field set, as for 9 plus 16. A
  // background of 12 keeps only 4. A foreground of 15 leaves that field clear.
  s.SetTextColor(25);
  s.SetTextBackground(12);
  s.WriteText("x");
  EXPECT_EQ(s.At(1, 1), (Cell{'x', 9, 4, true}));
  s.SetTextColor(15);
  s.WriteText("y");
  EXPECT_EQ(s.At(2, 1), (Cell{'y', 15, 4, false}));
}

TEST(TextScreen, VideoServiceSetsCursorShapeAndBorderAndNothingElse) {
  struct Case {
    Registers in;
    CursorShape cursor;
    int border;
  };
  // With AH 1, the third register's high and low bytes become the cursor's two values, so 0x000E
  // gives {0,14}. With AH 0x0B and BH 0, BL sets the border to 5. AH 2 changes nothing, and
  // untouched cursors stay {6,7}.
  const Case cases[] = {
      {{0x0100, 0, 0x0707}, {7, 7}, 0},
      {{0x0100, 0, 0x000E}, {0, 14}, 0},
      {{0x0100, 0x0005, 0x2000}, {0x20, 0}, 0},
      {{0x0B00, 0x0005, 0x0707}, {6, 7}, 5},
      {{0x0B00, 0x0105, 0}, {6, 7}, 0},  // BH=1 selects a palette, not the border
      {{0x0200, 0x0005, 0x0101}, {6, 7}, 0},
  };
  for (const Case& c : cases) {
    TextScreen s;
    // The call hands back the registers unchanged.
    EXPECT_EQ(s.VideoServiceCall(c.in), c.in);
    EXPECT_EQ(s.Cursor(), c.cursor) << std::hex << c.in.AX;
    EXPECT_EQ(s.Border(), c.border) << std::hex << c.in.AX;
  }
  TextScreen s;
  s.VideoServiceCall({0x0100, 0, 0x2000});
  EXPECT_TRUE(s.Cursor().Hidden());
}

TEST(TextScreen, SetVideoModeClearsAndResetsBorderAndWindow) {
  TextScreen s;
  s.WriteText("text");
  // Sets the border to 4 via BL, so that the reset below is observable.
  s.VideoServiceCall({0x0B00, 4, 0});
  s.SetWindow(2, 2, 10, 10);
  s.SetVideoMode(kBlackWhiteMode);
  EXPECT_EQ(s.Mode(), kBlackWhiteMode);
  EXPECT_EQ(s.Border(), 0);
  EXPECT_EQ(s.ActiveWindow(), Window{});
  EXPECT_EQ(Row(s, 1, 1, 4), "    ");
}

}  // namespace
}  // namespace platform
