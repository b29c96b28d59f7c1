// SPDX-License-Identifier: GPL-2.0-or-later
// How one cell of the text screen looks: the colour display shows its
// colours; the black-and-white mode shows what a monochrome monitor makes of
// them. Also the cursor's look from its scan lines.
#pragma once

#include <cstdint>

#include "platform/text_screen.h"

namespace platform {

struct CellLook {
  std::uint8_t glyph = ' ';      // code page 437
  std::uint8_t foreground = 7;   // VGA colour 0-15
  std::uint8_t background = 0;   // VGA colour 0-15 (the border ring can be bright)
  bool blink = false;
  bool underline = false;
  friend bool operator==(const CellLook&, const CellLook&) = default;
};

// Mode 3: the cell's own colours. Mode 2, as a monochrome display reads the
// attribute: black on a background is reverse video, black on black invisible,
// blue (1 or 9) underlined, bit 3 bright; in light grey and white on black.
CellLook LookOf(const Cell& cell, int mode);

enum class CursorLook { kHidden, kUnderline, kBlock };

// Bit 5 of the start line, or a start below the end, shows no cursor. A start
// line in the lower half of the cell is an underline, otherwise a block; the
// cell is 8 lines high, or 14 when the shape names monochrome lines past 8.
CursorLook CursorLookOf(CursorShape shape);

}  // namespace platform
