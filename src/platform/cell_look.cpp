// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/cell_look.h"

namespace platform {
namespace {

constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kGrey = 7;
constexpr std::uint8_t kWhite = 15;

}  // namespace

CellLook LookOf(const Cell& cell, int mode) {
  CellLook look{cell.glyph, cell.foreground, cell.background, cell.blink, false};
  if (mode != kBlackWhiteMode) return look;

  // The low three bits are the hue and bit 3 the brightness. For example, foreground 9 gives hue
  // 1, bright: white, underlined, on black.
  const int hue = cell.foreground & 7;
  const bool bright = (cell.foreground & 8) != 0;
  if (hue == 0) {
    // Reverse on any background, invisible on black.
    look.foreground = kBlack;
    // Black on blue becomes black on grey, while black on black stays invisible.
    look.background = cell.background != 0 ? kGrey : kBlack;
    return look;
  }
  look.foreground = bright ? kWhite : kGrey;
  look.background = kBlack;
  look.underline = hue == 1;
  return look;
}

CursorLook CursorLookOf(CursorShape shape) {
  const int start = shape.start & 0x1F;  // the bits above the line number select blinking
  if (shape.Hidden() || start > shape.end) return CursorLook::kHidden;
  // For example, start 6 and end 7 give an 8-line cell, and 6 ≥ 4 makes an underline. Start 0 and
  // end 13 give 14 lines and a block.
  const int cell_height = (start > 8 || shape.end > 8) ? 14 : 8;
  return start >= cell_height / 2 ? CursorLook::kUnderline : CursorLook::kBlock;
}

}  // namespace platform
