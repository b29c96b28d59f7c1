// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/terminal/terminal_colors.h"

#include <cstdlib>

namespace platform::terminal {
namespace {

// The VGA orders its colours blue-green-red, ANSI red-green-blue.
constexpr std::array<short, 8> kAnsiOfVga = {0, 4, 2, 6, 1, 5, 3, 7};

// xterm-256: a 6x6x6 cube from 16 and a grey ramp from 232.
constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};
// Cube entry for level indices r, g, b (each 0-5) is 16 + 36 * r + 6 * g + b.
constexpr int kCubeStart = 16;
constexpr int kGreyStart = 232;
// Grey i (0-23) is entry 232 + i with level 8 + 10 * i, so the ramp runs from 8 to 238.
constexpr int kGreySteps = 24;

int Distance(Rgb a, int r, int g, int b) {
  const int dr = a.r - r, dg = a.g - g, db = a.b - b;
  return dr * dr + dg * dg + db * db;
}

// Only a strictly closer level replaces best, so a value halfway between two levels keeps the
// lower: 115 is 20 from both 95 and 135 and gives index 1.
int NearestLevel(int value) {
  int best = 0;
  for (int i = 1; i < 6; ++i) {
    if (std::abs(kCubeLevels[i] - value) < std::abs(kCubeLevels[best] - value)) best = i;
  }
  return best;
}

}  // namespace

ColorDepth DepthForColorCount(int colors) {
  if (colors >= 256) return ColorDepth::k256;
  if (colors >= 16) return ColorDepth::k16;
  if (colors >= 8) return ColorDepth::k8;
  return ColorDepth::kNone;
}

// Only these two exact lowercase words count; anything else, the empty string included, is false.
bool SaysDirectColor(std::string_view colorterm) { return colorterm == "truecolor" || colorterm == "24bit"; }

std::string DirectColorSgr(int foreground, int background) {
  // Masking with 15 keeps any int inside the 16 palette entries.
  const Rgb fg = kVgaPalette[static_cast<std::size_t>(foreground & 15)];
  const Rgb bg = kVgaPalette[static_cast<std::size_t>(background & 15)];
  return "\x1b[38;2;" + std::to_string(fg.r) + ";" + std::to_string(fg.g) + ";" + std::to_string(fg.b) + ";48;2;" +
         std::to_string(bg.r) + ";" + std::to_string(bg.g) + ";" + std::to_string(bg.b) + "m";
}

short NearestXterm256(Rgb rgb) {
  const int r = NearestLevel(rgb.r), g = NearestLevel(rgb.g), b = NearestLevel(rgb.b);
  int best = kCubeStart + 36 * r + 6 * g + b;
  int best_distance = Distance(rgb, kCubeLevels[r], kCubeLevels[g], kCubeLevels[b]);
  // A grey replaces the cube pick only when strictly nearer. For (128, 128, 128), each level
  // rounds to 135, giving cube entry 16 + 72 + 12 + 2 = 102 at distance 147. Grey i = 12 has level
  // 128 at distance 0, so the result is 244.
  for (int i = 0; i < kGreySteps; ++i) {
    const int level = 8 + 10 * i;
    const int d = Distance(rgb, level, level, level);
    if (d < best_distance) {
      best_distance = d;
      best = kGreyStart + i;
    }
  }
  return static_cast<short>(best);
}

TerminalColor ForegroundColor(int vga, ColorDepth depth) {
  vga &= 15;
  switch (depth) {
    case ColorDepth::k256:
      return {NearestXterm256(kVgaPalette[vga]), false};
    case ColorDepth::k16:
      // Bit 3 is VGA brightness; adding it moves bright colours to ANSI 8-15, so VGA 9 gives 4 + 8
      // = 12.
      return {static_cast<short>(kAnsiOfVga[vga & 7] + (vga & 8)), false};
    case ColorDepth::k8:
      // With only eight numbers, brightness can live only in the bold flag.
      return {kAnsiOfVga[vga & 7], (vga & 8) != 0};
    case ColorDepth::kDirect:
    case ColorDepth::kNone:
      break;
  }
  // kDirect and kNone fall through to number 0 without bold.
  return {};
}

TerminalColor BackgroundColor(int vga, ColorDepth depth) {
  // On 8 colours the bright bit is dropped, since bold does not brighten a background.
  if (depth == ColorDepth::k8) return {kAnsiOfVga[vga & 7], false};
  return {ForegroundColor(vga, depth).number, false};
}

}  // namespace platform::terminal
