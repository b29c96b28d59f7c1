// The terminal colour that stands for each of the 16 VGA text colours on
// terminals of 256, 16 or 8 colours.
#pragma once

#include <cstdint>

#include "console/platform/vga_palette.h"

namespace platform::terminal {

enum class ColorDepth { kNone, k8, k16, k256 };

ColorDepth DepthForColorCount(int colors);  // what terminfo's "colors" allows

// One VGA colour on a terminal: its colour number there, and for a bright
// foreground on an 8-colour terminal, the bold attribute that brightens it.
struct TerminalColor {
  short number = 0;
  bool bold = false;
  friend bool operator==(const TerminalColor&, const TerminalColor&) = default;
};

// The xterm-256 entry (16-255; 0-15 follow the user's theme) nearest to rgb.
short NearestXterm256(Rgb rgb);

TerminalColor ForegroundColor(int vga, ColorDepth depth);
TerminalColor BackgroundColor(int vga, ColorDepth depth);  // no bold: 8-colour terminals lose brightness

}  // namespace platform::terminal
