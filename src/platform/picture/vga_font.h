// SPDX-License-Identifier: GPL-2.0-or-later
// The VGA card's 8 x 16 character set for code page 437.
#pragma once

#include <array>
#include <cstdint>

namespace platform::picture {

// One glyph per byte: 16 rows, top row first; the high bit is the leftmost pixel.
extern const std::array<std::array<std::uint8_t, 16>, 256> kVgaFont;

}  // namespace platform::picture
