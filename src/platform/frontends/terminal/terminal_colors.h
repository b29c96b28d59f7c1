// SPDX-License-Identifier: GPL-2.0-or-later
// The terminal colour that stands for each of the 16 VGA text colours on
// terminals of 256, 16 or 8 colours, and the VGA's own values on terminals
// that show any colour.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vga_palette.h"

namespace platform::terminal {

// kDirect: any red, green and blue (24-bit "direct" colour).
enum class ColorDepth { kNone, k8, k16, k256, kDirect };

ColorDepth DepthForColorCount(int colors);  // what terminfo's "colors" allows

// COLORTERM's word for a terminal that shows any colour.
bool SaysDirectColor(std::string_view colorterm);

// The SGR sequence that sets VGA colours foreground and background by their
// red, green and blue values.
std::string DirectColorSgr(int foreground, int background);

// One VGA colour on a terminal: its colour number there, and for a bright
// foreground on an 8-colour terminal, the bold attribute that brightens it.
struct TerminalColor {
  short number = 0;
  bool bold = false;
  friend bool operator==(const TerminalColor&, const TerminalColor&) = default;
};

// The xterm-256 entry (16-255; 0-15 follow the user's theme) nearest to rgb.
short NearestXterm256(Rgb rgb);

// For the numbered depths; kDirect and kNone have no colour numbers.
TerminalColor ForegroundColor(int vga, ColorDepth depth);
TerminalColor BackgroundColor(int vga, ColorDepth depth);  // no bold: 8-colour terminals lose brightness

}  // namespace platform::terminal
