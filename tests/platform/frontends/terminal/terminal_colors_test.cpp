// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/terminal/terminal_colors.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

// xterm's own definition of entries 16-255.
Rgb Xterm256(int n) {
  // Entries 232-255 are a grey ramp rising by 10 a step: 232 is 8 and 255 is 238.
  if (n >= 232) {
    const auto level = static_cast<std::uint8_t>(8 + 10 * (n - 232));
    return {level, level, level};
  }
  // Entries 16-231 form a 6 x 6 x 6 cube: i splits into red i / 36, green i / 6 % 6 and blue i %
  // 6, and a level v above 0 is 55 + 40v, so 130 gives i = 114, levels 3, 1, 0 and #af5f00.
  const int i = n - 16;
  auto level = [](int v) { return static_cast<std::uint8_t>(v == 0 ? 0 : 55 + 40 * v); };
  return {level(i / 36), level(i / 6 % 6), level(i % 6)};
}

// Squared distance is enough, since it is only compared and never reported as a length.
int Distance(Rgb a, Rgb b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

TEST(VgaPalette, EachColourTakesTheNearestFixedXtermEntry) {
  for (int vga = 0; vga < 16; ++vga) {
    const Rgb want = kVgaPalette[static_cast<std::size_t>(vga)];
    const short chosen = NearestXterm256(want);
    // The comparison below covers only 16-255, and the message says the first sixteen entries
    // follow the user's theme.
    ASSERT_GE(chosen, 16) << "colour " << vga << " would follow the user's theme";
    for (int n = 16; n < 256; ++n) {
      // EXPECT_LE allows ties, so any entry at the least distance passes.
      EXPECT_LE(Distance(want, Xterm256(chosen)), Distance(want, Xterm256(n))) << "colour " << vga << " entry " << n;
    }
  }
}

TEST(VgaPalette, BrownStaysBrownAndBlackIsAnExplicitEntry) {
  EXPECT_EQ(NearestXterm256(kVgaPalette[6]), 130);  // #af5f00, not a yellow
  // Black must be entry 16 rather than 0, for foreground and background alike.
  EXPECT_EQ(ForegroundColor(0, ColorDepth::k256).number, 16);
  EXPECT_EQ(BackgroundColor(0, ColorDepth::k256).number, 16);
}

struct AnsiCase {
  int vga;
  ColorDepth depth;
  TerminalColor foreground;
  TerminalColor background;
};

class AnsiColours : public ::testing::TestWithParam<AnsiCase> {};

TEST_P(AnsiColours, KeepTheHue) {
  const AnsiCase& c = GetParam();
  EXPECT_EQ(ForegroundColor(c.vga, c.depth), c.foreground);
  EXPECT_EQ(BackgroundColor(c.vga, c.depth), c.background);
}

// At 16 colours, VGA blue 1 and red 4 become ANSI 4 and 1, and brown 6 and cyan 3 become 3 and 6.
// At 8 colours, a bright foreground keeps its hue with bold (14 becomes 3 with bold), while the
// background drops the bold.
INSTANTIATE_TEST_SUITE_P(Terminal, AnsiColours,
                         ::testing::Values(AnsiCase{1, ColorDepth::k16, {4, false}, {4, false}},   // blue
                                           AnsiCase{4, ColorDepth::k16, {1, false}, {1, false}},   // red
                                           AnsiCase{6, ColorDepth::k16, {3, false}, {3, false}},   // brown
                                           AnsiCase{3, ColorDepth::k16, {6, false}, {6, false}},   // cyan
                                           AnsiCase{12, ColorDepth::k16, {9, false}, {9, false}},  // light red
                                           AnsiCase{14, ColorDepth::k8, {3, true}, {3, false}},    // yellow
                                           AnsiCase{9, ColorDepth::k8, {4, true}, {4, false}},
                                           AnsiCase{0, ColorDepth::k8, {0, false}, {0, false}}));

// Counts between the steps fall to the lower depth: 88 gives k16, and both 256 and 1 << 24 give
// k256.
TEST(VgaPalette, DepthFromTheColourCount) {
  EXPECT_EQ(DepthForColorCount(0), ColorDepth::kNone);
  EXPECT_EQ(DepthForColorCount(8), ColorDepth::k8);
  EXPECT_EQ(DepthForColorCount(16), ColorDepth::k16);
  EXPECT_EQ(DepthForColorCount(88), ColorDepth::k16);
  EXPECT_EQ(DepthForColorCount(256), ColorDepth::k256);
  EXPECT_EQ(DepthForColorCount(1 << 24), ColorDepth::k256);
}

}  // namespace
}  // namespace platform::terminal
