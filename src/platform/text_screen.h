// SPDX-License-Identifier: GPL-2.0-or-later
// The PC text screen as one model: 80 x 25 cells of code page 437 bytes with
// their colours, the output window, the cursor, the current colours and the
// video state. Every console presents this model; none keeps a screen of its own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

struct Cell {
  std::uint8_t glyph = ' ';
  std::uint8_t foreground = 7;  // 0..15
  std::uint8_t background = 0;  // 0..7
  bool blink = false;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Inclusive corners, 1-based screen positions.
struct Window {
  int left = 1, top = 1, right = kColumns, bottom = kRows;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
  friend bool operator==(const Window&, const Window&) = default;
};

// The three 16-bit registers the video service reads and returns.
struct Registers {
  std::uint16_t AX = 0, BX = 0, CX = 0;
  friend bool operator==(const Registers&, const Registers&) = default;
};

inline constexpr int kColorMode = 3;
inline constexpr int kBlackWhiteMode = 2;

// Start and end scan lines; bit 5 of the start line switches the cursor off.
struct CursorShape {
  std::uint8_t start = 6, end = 7;
  bool Hidden() const { return (start & 0x20) != 0; }
  friend bool operator==(const CursorShape&, const CursorShape&) = default;
};

class TextScreen {
 public:
  // Mode 3, whole-screen window, yellow on black, normal cursor, border 0.
  TextScreen();

  // Window and cursor. Positions are 1-based and relative to the window.
  void SetWindow(int x1, int y1, int x2, int y2);  // off-screen or crossed: ignored
  void MoveCursor(int x, int y);                   // outside the window: ignored
  int CursorColumn() const { return cursor_x_ - window_.left + 1; }
  int CursorRow() const { return cursor_y_ - window_.top + 1; }

  // Current colours for everything written or blanked from now on.
  void SetTextColor(int c);       // foreground c mod 16; above 15 also blinks
  void SetTextBackground(int c);  // background c mod 8

  // Output, in the current colours.
  void ClearWindow();
  void ClearToLineEnd();
  void InsertBlankLine();
  void WriteByte(std::uint8_t byte);  // 7, 8, 10 and 13 are controls
  void WriteText(std::string_view text);
  void WriteNumber(long value);
  void WriteLineBreak();

  // Video state.
  void SetVideoMode(int mode);  // screen cleared, border 0, window whole screen
  // Interrupt 10h: AH=01h cursor shape from CH/CL, AH=0Bh (BH=0) border from BL.
  Registers VideoServiceCall(Registers registers);

  // Observers for the consoles and for tests. Positions are absolute.
  const Cell& At(int column, int row) const { return cells_[Index(column, row)]; }
  // One row's characters as UTF-8, all 80 of them.
  std::string RowText(int row) const;
  const Window& ActiveWindow() const { return window_; }
  int AbsoluteCursorColumn() const { return cursor_x_; }
  int AbsoluteCursorRow() const { return cursor_y_; }
  int Foreground() const { return foreground_; }
  int Background() const { return background_; }
  int Mode() const { return mode_; }
  int Border() const { return border_; }
  CursorShape Cursor() const { return cursor_shape_; }
  int Bells() const { return bells_; }
  // Grows with every change, so a console can skip a present that changes nothing.
  std::uint64_t Revision() const { return revision_; }

 private:
  static int Index(int column, int row) { return (row - 1) * kColumns + (column - 1); }
  Cell Blank() const;
  void BlankRow(int row, int from, int to);
  void NextRow();  // to the next window row, scrolling at its bottom
  void ScrollUp();
  void Changed() { ++revision_; }

  std::array<Cell, kColumns * kRows> cells_;
  Window window_;
  int cursor_x_ = 1, cursor_y_ = 1;
  int foreground_ = 14, background_ = 0;
  bool blink_ = false;
  int mode_ = kColorMode;
  int border_ = 0;
  CursorShape cursor_shape_;
  int bells_ = 0;
  std::uint64_t revision_ = 0;
};

}  // namespace platform
