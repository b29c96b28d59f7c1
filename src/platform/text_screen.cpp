// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/text_screen.h"

#include <algorithm>
#include <string>

#include "platform/cp437.h"

namespace platform {

// Members are initialised before this body runs, so Blank() already uses foreground 14 on
// background 0 rather than the Cell default of 7.
TextScreen::TextScreen() { cells_.fill(Blank()); }

Cell TextScreen::Blank() const {
  return Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_), blink_};
}

void TextScreen::SetWindow(int x1, int y1, int x2, int y2) {
  // The corners are absolute screen positions. A bad window leaves the window, the cursor and the
  // revision as they were.
  if (x1 < 1 || y1 < 1 || x2 > kColumns || y2 > kRows || x1 > x2 || y1 > y2) return;
  window_ = Window{x1, y1, x2, y2};
  cursor_x_ = x1;
  cursor_y_ = y1;
  Changed();
}

void TextScreen::MoveCursor(int x, int y) {
  // The arguments are relative to the window: with its left at 10 and its top at 5, MoveCursor(3,
  // 2) puts the cursor at column 12, row 6.
  if (x < 1 || y < 1 || x > window_.Width() || y > window_.Height()) return;
  cursor_x_ = window_.left + x - 1;
  cursor_y_ = window_.top + y - 1;
  Changed();
}

void TextScreen::SetTextColor(int c) {
  // For example, c = 30 gives foreground 14 with blink, and c = 16 gives foreground 0 with blink.
  foreground_ = c & 0x0F;
  blink_ = c > 15;
}

void TextScreen::SetTextBackground(int c) { background_ = c & 0x07; }

void TextScreen::BlankRow(int row, int from, int to) {
  const Cell blank = Blank();
  for (int x = from; x <= to; ++x) cells_[Index(x, row)] = blank;
}

void TextScreen::ClearWindow() {
  for (int y = window_.top; y <= window_.bottom; ++y) BlankRow(y, window_.left, window_.right);
  cursor_x_ = window_.left;
  cursor_y_ = window_.top;
  Changed();
}

void TextScreen::ClearToLineEnd() {
  BlankRow(cursor_y_, cursor_x_, window_.right);
  Changed();
}

void TextScreen::InsertBlankLine() {
  // Rows are copied from the bottom up so each is moved before the row above overwrites it. The
  // window's bottom row is lost.
  for (int y = window_.bottom; y > cursor_y_; --y) {
    for (int x = window_.left; x <= window_.right; ++x) cells_[Index(x, y)] = cells_[Index(x, y - 1)];
  }
  BlankRow(cursor_y_, window_.left, window_.right);
  Changed();
}

// Neither this nor NextRow bumps the revision; each of their callers does so afterwards.
void TextScreen::ScrollUp() {
  for (int y = window_.top; y < window_.bottom; ++y) {
    for (int x = window_.left; x <= window_.right; ++x) cells_[Index(x, y)] = cells_[Index(x, y + 1)];
  }
  BlankRow(window_.bottom, window_.left, window_.right);
}

void TextScreen::NextRow() {
  if (cursor_y_ < window_.bottom) {
    ++cursor_y_;
  } else {
    ScrollUp();
  }
}

void TextScreen::WriteByte(std::uint8_t byte) {
  switch (byte) {
    // A bell changes no cell, only the count, yet the revision still grows at the end, as it does
    // for every byte.
    case 7:
      ++bells_;
      break;
    case 8:
      // Backspace moves left without erasing and stops at the window's left edge.
      if (cursor_x_ > window_.left) --cursor_x_;
      break;
    case 10:
      NextRow();
      break;
    case 13:
      cursor_x_ = window_.left;
      break;
    default:
      cells_[Index(cursor_x_, cursor_y_)] = Cell{byte, static_cast<std::uint8_t>(foreground_),
                                                 static_cast<std::uint8_t>(background_), blink_};
      // Writing in the last column wraps to the next row's left edge, and scrolls the window if
      // the cursor was on its bottom row.
      if (cursor_x_ < window_.right) {
        ++cursor_x_;
      } else {
        cursor_x_ = window_.left;
        NextRow();
      }
  }
  Changed();
}

void TextScreen::WriteText(std::string_view text) {
  for (char c : text) WriteByte(static_cast<std::uint8_t>(c));
}

void TextScreen::WriteNumber(long value) { WriteText(std::to_string(value)); }

void TextScreen::WriteLineBreak() {
  cursor_x_ = window_.left;
  NextRow();
  Changed();
}

void TextScreen::SetVideoMode(int mode) {
  // Any other mode is ignored. The cells reset to 7 on 0, but the colours for new text are kept.
  if (mode != kColorMode && mode != kBlackWhiteMode) return;
  mode_ = mode;
  border_ = 0;
  window_ = Window{};
  cells_.fill(Cell{' ', 7, 0, false});
  cursor_x_ = 1;
  cursor_y_ = 1;
  cursor_shape_ = CursorShape{};
  Changed();
}

Registers TextScreen::VideoServiceCall(Registers registers) {
  // AH is the high byte of AX. The registers come back unchanged whatever the function.
  const int function = registers.AX >> 8;
  if (function == 0x01) {
    cursor_shape_ = CursorShape{static_cast<std::uint8_t>(registers.CX >> 8),
                                static_cast<std::uint8_t>(registers.CX & 0xFF)};
    Changed();
  } else if (function == 0x0B && (registers.BX >> 8) == 0) {
    border_ = registers.BX & 0x0F;
    Changed();
  }
  return registers;
}

std::string TextScreen::RowText(int row) const {
  std::string line;
  // A glyph may take several UTF-8 bytes, so the line can be longer than 80 bytes.
  for (int column = 1; column <= kColumns; ++column) AppendUtf8(line, Cp437ToUnicode(At(column, row).glyph));
  return line;
}

}  // namespace platform
