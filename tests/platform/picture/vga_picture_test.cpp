// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture/vga_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "platform/picture/vga_font.h"

namespace platform::picture {
namespace {

using std::chrono::nanoseconds;

// Both blink phases on: the text is shown and the cursor is drawn.
constexpr BlinkPhase kAllOn{true, true};

// Converts a VGA palette index into the picture's pixel value.
Pixel Colour(int vga) { return PixelOf(kVgaPalette[static_cast<std::size_t>(vga)]); }

// Pixel (x, y) of the cell at 1-based (column, row).
Pixel CellPixel(std::span<const Pixel> picture, int column, int row, int x, int y) {
  // Cells start after the border, so column 5 begins kBorderWidth + 4 * kCellWidth pixels across.
  const int px = kBorderWidth + (column - 1) * kCellWidth + x;
  const int py = kBorderHeight + (row - 1) * kCellHeight + y;
  return picture[static_cast<std::size_t>(py * kPictureWidth + px)];
}

void Put(TextScreen& screen, int column, int row, Cell cell) {
  // Writes one cell, moving the cursor to it first. A blinking cell's foreground gets 16 added,
  // which the screen reads as its blink bit.
  screen.MoveCursor(column, row);
  screen.SetTextColor(cell.foreground + (cell.blink ? 16 : 0));
  screen.SetTextBackground(cell.background);
  screen.WriteByte(cell.glyph);
}

void SetCursor(TextScreen& screen, int start, int end) {
  // The cursor's start line goes in the high byte and its end line in the low byte of the call's
  // third word.
  screen.VideoServiceCall({0x0100, 0, static_cast<std::uint16_t>(start << 8 | end)});
}

void SetBorder(TextScreen& screen, int colour) {
  // The border colour goes in the call's second word.
  screen.VideoServiceCall({0x0B00, static_cast<std::uint16_t>(colour), 0});
}

TextScreen ScreenWithoutCursor() {
  TextScreen screen;
  // A start of 0x20 sets bit 5, which CursorScanLines treats as hidden, so no cursor can stray
  // into the pixels a test checks.
  SetCursor(screen, 0x20, 0);
  return screen;
}

// The font ------------------------------------------------------------------

TEST(VgaFont, HasTheVgaShapes) {
  using Rows = std::array<std::uint8_t, 16>;
  // Compares the 16 rows of one glyph, one byte per scan line. The cell tests read the most
  // significant bit as the leftmost pixel.
  EXPECT_EQ(kVgaFont['A'],
            (Rows{0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0xC6, 0x00, 0x00, 0x00, 0x00}));
  Rows full;
  full.fill(0xFF);
  // 0xDB has every bit of every row set.
  EXPECT_EQ(kVgaFont[0xDB], full);
  EXPECT_EQ(kVgaFont[' '], Rows{});
  EXPECT_EQ(kVgaFont[0x00], Rows{});  // byte 0 shows blank
  int drawn = 0;
  // Counts the glyphs with any set bit: 256 glyphs less the three blank ones gives 253.
  for (const auto& glyph : kVgaFont) drawn += glyph != Rows{} ? 1 : 0;
  EXPECT_EQ(drawn, 253);  // all but 0, the space and 255 (no-break space)
}

// Glyph cells -----------------------------------------------------------------

struct GlyphCase {
  // A glyph with its colours, and whether its ninth pixel column copies its eighth.
  std::uint8_t glyph;
  int foreground, background;
  bool ninth_repeats_eighth;
};

class GlyphCells : public ::testing::TestWithParam<GlyphCase> {};

// Draws one glyph at column 5, row 3 with the cursor hidden. It checks all 16 rows: the first 8
// columns against the font bits and the ninth against its rule.
TEST_P(GlyphCells, AreTheFontBitmapInTheCellsColours) {
  const GlyphCase& c = GetParam();
  TextScreen screen = ScreenWithoutCursor();
  Put(screen, 5, 3, {c.glyph, static_cast<std::uint8_t>(c.foreground), static_cast<std::uint8_t>(c.background)});
  const auto picture = RenderPicture(screen, kAllOn);
  for (int y = 0; y < kCellHeight; ++y) {
    const unsigned bits = kVgaFont[c.glyph][static_cast<std::size_t>(y)];
    for (int x = 0; x < 8; ++x) {
      // Bit 7 - x gives column x, so the font byte's high bit is the left edge.
      const bool ink = (bits >> (7 - x)) & 1;
      ASSERT_EQ(CellPixel(picture, 5, 3, x, y), Colour(ink ? c.foreground : c.background)) << x << "," << y;
    }
    // The ninth column shows the foreground only for glyphs marked to repeat it, and only where
    // the eighth bit is set; otherwise it shows the background.
    const bool ninth_ink = c.ninth_repeats_eighth && (bits & 1);
    ASSERT_EQ(CellPixel(picture, 5, 3, 8, y), Colour(ninth_ink ? c.foreground : c.background)) << "row " << y;
  }
}

// Four of the eight cases repeat the eighth column. The rest, including the shade 0xB2, leave the
// ninth column as background.
INSTANTIATE_TEST_SUITE_P(Glyphs, GlyphCells,
                         ::testing::Values(GlyphCase{'A', 14, 1, false}, GlyphCase{'_', 15, 4, false},
                                           GlyphCase{0xB2, 2, 0, false},  // shade: not a line glyph
                                           GlyphCase{0xC4, 11, 1, true}, GlyphCase{0xC9, 7, 0, true},
                                           GlyphCase{0xDB, 12, 0, true}, GlyphCase{0xDF, 9, 7, true},
                                           GlyphCase{0xE0, 7, 0, false}));

// A run of the same glyph: a frame's line joins up, an underscore does not.
TEST(GlyphRuns, NinthColumnJoinsLinesButNotLetters) {
  struct Run {
    std::uint8_t glyph;
    int line;  // the scan line the glyph lights all eight columns of
    bool joined;
  };
  // Each run puts the glyph in columns 10 to 12 of row 4, white on black. It then checks the scan
  // line the glyph fully lights, across all kCellWidth pixels of each cell.
  for (const Run run : {Run{0xC4, 7, true}, Run{0xCD, 5, true}, Run{'_', 13, false}}) {
    TextScreen screen = ScreenWithoutCursor();
    for (int column = 10; column <= 12; ++column) Put(screen, column, 4, {run.glyph, 15, 0});
    const auto picture = RenderPicture(screen, kAllOn);
    for (int column = 10; column <= 12; ++column) {
      for (int x = 0; x < kCellWidth; ++x) {
        // Only the ninth column, x == 8, separates the cells when the glyph does not join, and
        // there it shows black (colour 0).
        const bool gap = x == 8 && !run.joined;
        EXPECT_EQ(CellPixel(picture, column, 4, x, run.line), Colour(gap ? 0 : 15))
            << "glyph " << int(run.glyph) << " column " << column << " x " << x;
      }
    }
  }
}

TEST(BlinkingText, ShowsOnlyItsBackgroundInTheOffPhase) {
  TextScreen screen = ScreenWithoutCursor();
  // The same white-on-blue A, blinking in column 1 and steady in column 2, so the steady cell
  // supplies the expected pixels.
  Put(screen, 1, 1, {'A', 15, 1, true});
  Put(screen, 2, 1, {'A', 15, 1, false});
  for (const bool on : {true, false}) {
    const auto picture = RenderPicture(screen, {on, true});
    int ink = 0;
    for (int y = 0; y < kCellHeight; ++y) {
      for (int x = 0; x < kCellWidth; ++x) {
        const Pixel steady = CellPixel(picture, 2, 1, x, y);
        const Pixel blinking = CellPixel(picture, 1, 1, x, y);
        // In the on phase the blinking cell matches the steady one; in the off phase it is all
        // background (colour 1).
        EXPECT_EQ(blinking, on ? steady : Colour(1)) << x << "," << y;
        ink += steady == Colour(15) ? 1 : 0;
      }
    }
    // Makes sure the steady cell really has ink, so the comparison above cannot pass on two blank
    // cells.
    EXPECT_GT(ink, 20);
  }
}

// The cursor ------------------------------------------------------------------

struct ScanLineCase {
  int start, end;
  std::optional<std::pair<int, int>> lines;
};

class CursorShapes : public ::testing::TestWithParam<ScanLineCase> {};

// CursorScanLines turns a start and end line into the first and last of the 16 lines to draw, or
// nullopt when the cursor is hidden.
TEST_P(CursorShapes, ScaleToTheSixteenLineCell) {
  const ScanLineCase& c = GetParam();
  EXPECT_EQ(CursorScanLines({static_cast<std::uint8_t>(c.start), static_cast<std::uint8_t>(c.end)}), c.lines)
      << c.start << "-" << c.end;
}

using Lines = std::pair<int, int>;
INSTANTIATE_TEST_SUITE_P(
    Shapes, CursorShapes,
    ::testing::Values(ScanLineCase{6, 7, Lines{13, 14}},   // the BIOS's start-up underline
                      ScanLineCase{7, 7, Lines{14, 14}},   // one line
                      ScanLineCase{4, 7, Lines{11, 14}},   // a thick underline keeps its thickness
                      ScanLineCase{12, 13, Lines{13, 14}}, // monochrome underline
                      ScanLineCase{0, 8, Lines{0, 15}},    // colour block
                      ScanLineCase{0, 14, Lines{0, 15}},   // monochrome block
                      ScanLineCase{4, 13, Lines{4, 15}},   // a 14-line cell's upper half: a block
                      ScanLineCase{0, 10, Lines{0, 11}},
                      ScanLineCase{0, 7, Lines{0, 15}},
                      ScanLineCase{0, 3, Lines{0, 7}},     // upper half
                      ScanLineCase{2, 5, Lines{4, 11}},
                      ScanLineCase{0x20, 0, std::nullopt}, // bit 5: off
                      ScanLineCase{0x26, 7, std::nullopt},
                      ScanLineCase{7, 6, std::nullopt}));  // start below end

// Cell (20, 10) holds a red-on-grey A (colour 4 on 7) with the cursor on it. Each pixel must be
// colour 4 where the cursor's lines or the glyph's ink fall, and 7 everywhere else.
TEST(Cursor, IsDrawnOverTheCellInItsForegroundDuringTheOnPhase) {
  struct Case {
    const char* what;
    int start, end;
    bool blink, cursor_on, text_on;
    int first, last;  // the cursor's lines; first > last: none
  };
  // The "hidden" case uses start 0x20 and the "off phase" case turns the cursor phase off; both
  // expect no lines, written as first 1 and last 0. The last case shows the cursor is still drawn
  // while blinking text is in its off phase.
  for (const Case c : {Case{"underline", 6, 7, false, true, true, 13, 14},
                       Case{"block", 0, 7, false, true, true, 0, 15},
                       Case{"off phase", 6, 7, false, false, true, 1, 0},
                       Case{"hidden", 0x20, 7, false, true, true, 1, 0},
                       Case{"over blinking text's off phase", 6, 7, true, true, false, 13, 14}}) {
    TextScreen screen;
    Put(screen, 20, 10, {'A', 4, 7, c.blink});
    screen.MoveCursor(20, 10);
    SetCursor(screen, c.start, c.end);
    const auto picture = RenderPicture(screen, {c.text_on, c.cursor_on});
    for (int y = 0; y < kCellHeight; ++y) {
      for (int x = 0; x < kCellWidth; ++x) {
        // The glyph's ink counts only in the first 8 columns and only in the text's on phase,
        // since 'A' does not repeat into the ninth column.
        const bool glyph_ink = x < 8 && c.text_on && ((kVgaFont['A'][static_cast<std::size_t>(y)] >> (7 - x)) & 1);
        const bool cursor = y >= c.first && y <= c.last;
        ASSERT_EQ(CellPixel(picture, 20, 10, x, y), Colour(cursor || glyph_ink ? 4 : 7))
            << c.what << " at " << x << "," << y;
      }
    }
  }
}

// The border ------------------------------------------------------------------

TEST(Border, FillsTheOverscanAroundTheTextArea) {
  struct Case {
    int mode, border;
    Pixel expected;
  };
  // In colour mode the overscan takes the border colour. In black-and-white mode it stays black,
  // even with border colour 4.
  for (const Case c : {Case{kColorMode, 4, Colour(4)}, Case{kColorMode, 9, Colour(9)},
                       Case{kBlackWhiteMode, 4, PixelOf({0, 0, 0})}}) {
    TextScreen screen;
    screen.SetVideoMode(c.mode);
    SetCursor(screen, 0x20, 0);
    screen.SetTextColor(0);
    screen.SetTextBackground(7);
    screen.ClearWindow();  // the text area in grey (reverse video), to tell it from the border
    SetBorder(screen, c.border);
    const auto picture = RenderPicture(screen, kAllOn);
    // Every overscan pixel must equal the expected border pixel and every text-area pixel must
    // differ from it. The reverse-video text area makes this hold in both modes.
    for (int y = 0; y < kPictureHeight; ++y) {
      for (int x = 0; x < kPictureWidth; ++x) {
        const bool overscan = x < kBorderWidth || x >= kBorderWidth + kActiveWidth || y < kBorderHeight ||
                              y >= kBorderHeight + kActiveHeight;
        if (overscan) {
          ASSERT_EQ(picture[static_cast<std::size_t>(y * kPictureWidth + x)], c.expected) << x << "," << y;
        } else {
          ASSERT_NE(picture[static_cast<std::size_t>(y * kPictureWidth + x)], c.expected) << x << "," << y;
        }
      }
    }
  }
}

// The monochrome monitor ----------------------------------------------------

enum class Level { kBlack, kNormal, kBright };

struct MonoCase {
  const char* meaning;
  Cell cell;
  bool text_on;
  Level ink, paper, underline;  // a lit pixel of 'A', an unlit one, scan line 14
};

class MonochromeCells : public ::testing::TestWithParam<std::tuple<MonoCase, Phosphor>> {};

TEST_P(MonochromeCells, ShowTheAttributesMeaningInThePhosphorsLevels) {
  // Each meaning runs with each of the three phosphors.
  const auto& [c, phosphor] = GetParam();
  TextScreen screen;
  screen.SetVideoMode(kBlackWhiteMode);
  SetCursor(screen, 0x20, 0);
  Put(screen, 40, 12, c.cell);
  const auto levels = kPhosphorLevels[static_cast<std::size_t>(phosphor)];
  // Maps an expected level to a pixel. Black is always black; normal and bright come from the
  // phosphor's entry in kPhosphorLevels.
  const auto pixel = [&](Level level) {
    if (level == Level::kBlack) return PixelOf({0, 0, 0});
    return PixelOf(level == Level::kBright ? levels.bright : levels.normal);
  };
  const auto picture = RenderPicture(screen, {c.text_on, true}, phosphor);
  EXPECT_EQ(CellPixel(picture, 40, 12, 0, 7), pixel(c.ink)) << c.meaning;    // the bar of the A
  EXPECT_EQ(CellPixel(picture, 40, 12, 8, 7), pixel(c.paper)) << c.meaning;  // its ninth column
  for (int x = 0; x < kCellWidth; ++x) {
    EXPECT_EQ(CellPixel(picture, 40, 12, x, 14), pixel(c.underline)) << c.meaning << " x " << x;
  }
  EXPECT_EQ(CellPixel(picture, 40, 12, 0, 15), pixel(c.paper)) << c.meaning;
}

// Foreground 1 or 9 on black means underline, 0 on 7 means reverse, and 0 on 0 means invisible. In
// the blink off phase, ink and underline go black. Reverse is the exception: there the ink shows
// the paper's normal level.
INSTANTIATE_TEST_SUITE_P(
    Meanings, MonochromeCells,
    ::testing::Combine(
        ::testing::Values(
            MonoCase{"normal", {'A', 7, 0}, true, Level::kNormal, Level::kBlack, Level::kBlack},
            MonoCase{"bright", {'A', 15, 0}, true, Level::kBright, Level::kBlack, Level::kBlack},
            MonoCase{"underline", {'A', 1, 0}, true, Level::kNormal, Level::kBlack, Level::kNormal},
            MonoCase{"bright underline", {'A', 9, 0}, true, Level::kBright, Level::kBlack, Level::kBright},
            MonoCase{"reverse", {'A', 0, 7}, true, Level::kBlack, Level::kNormal, Level::kNormal},
            MonoCase{"invisible", {'A', 0, 0}, true, Level::kBlack, Level::kBlack, Level::kBlack},
            MonoCase{"blink, on", {'A', 15, 0, true}, true, Level::kBright, Level::kBlack, Level::kBlack},
            MonoCase{"blink, off", {'A', 15, 0, true}, false, Level::kBlack, Level::kBlack, Level::kBlack},
            MonoCase{"blinking underline, off", {'A', 1, 0, true}, false, Level::kBlack, Level::kBlack,
                     Level::kBlack},
            MonoCase{"blinking reverse, off", {'A', 0, 7, true}, false, Level::kNormal, Level::kNormal,
                     Level::kNormal}),
        ::testing::Values(Phosphor::kWhite, Phosphor::kGreen, Phosphor::kAmber)));

// Incremental updates -------------------------------------------------------

TEST(VgaPicture, UpdatesToTheSamePictureAsAFullRender) {
  // One change to the screen, the blink phase or the picture itself. Each change is applied in
  // order, on top of the ones before it.
  struct Change {
    const char* what;
    std::function<void(TextScreen&, BlinkPhase&, VgaPicture&)> apply;
  };
  // The phosphor change comes after the switch to black-and-white mode. In colour mode a phosphor
  // change alters no pixel, as the next test checks, so Update would report nothing for it.
  const Change changes[] = {
      {"one glyph", [](TextScreen& s, BlinkPhase&, VgaPicture&) { Put(s, 33, 7, {'Q', 14, 1}); }},
      {"one colour", [](TextScreen& s, BlinkPhase&, VgaPicture&) { Put(s, 2, 2, {'e', 2, 1}); }},
      {"cursor moves", [](TextScreen& s, BlinkPhase&, VgaPicture&) { s.MoveCursor(70, 20); }},
      {"cursor shape", [](TextScreen& s, BlinkPhase&, VgaPicture&) { SetCursor(s, 0, 7); }},
      {"cursor phase", [](TextScreen&, BlinkPhase& p, VgaPicture&) { p.cursor_on = !p.cursor_on; }},
      {"text phase", [](TextScreen&, BlinkPhase& p, VgaPicture&) { p.text_on = !p.text_on; }},
      {"border", [](TextScreen& s, BlinkPhase&, VgaPicture&) { SetBorder(s, 5); }},
      {"black and white", [](TextScreen& s, BlinkPhase&, VgaPicture&) {
         s.SetVideoMode(kBlackWhiteMode);
         Put(s, 3, 3, {'m', 1, 0});
       }},
      {"phosphor", [](TextScreen&, BlinkPhase&, VgaPicture& v) { v.SetPhosphor(Phosphor::kAmber); }},
  };
  // A screen of varied content: text, one blinking cell, and 200 cells with changing glyphs and
  // colours.
  TextScreen screen;
  screen.WriteText("Blinking ");
  Put(screen, 10, 1, {'*', 15, 4, true});
  for (int i = 0; i < 200; ++i) {
    const auto byte = [](int b) { return static_cast<std::uint8_t>(b); };
    // i % 80 walks the columns and i / 80 steps the row, so cells 0 to 199 fill rows 5 and 6 and
    // the first 40 columns of row 7.
    Put(screen, 1 + i % 80, 5 + i / 80, {byte(0xB0 + i % 40), byte(i % 16), byte(i % 8)});
  }
  BlinkPhase phase = kAllOn;
  VgaPicture picture;
  // The first Update draws everything and reports a change; a second Update with nothing changed
  // reports none.
  ASSERT_TRUE(picture.Update(screen, phase));
  ASSERT_FALSE(picture.Update(screen, phase));
  for (const Change& change : changes) {
    const std::vector<Pixel> before(picture.Pixels().begin(), picture.Pixels().end());
    change.apply(screen, phase, picture);
    // Each change must make Update report a change and leave the pixels equal to a full
    // RenderPicture with the same phase and phosphor.
    EXPECT_TRUE(picture.Update(screen, phase)) << change.what;
    const auto full = RenderPicture(screen, phase, picture.CurrentPhosphor());
    EXPECT_TRUE(std::ranges::equal(picture.Pixels(), full)) << change.what;
    // Every changed pixel lies in an area the update reports.
    int outside = 0;
    for (int y = 0; y < kPictureHeight; ++y) {
      for (int x = 0; x < kPictureWidth; ++x) {
        const auto i = static_cast<std::size_t>(y * kPictureWidth + x);
        if (before[i] == full[i]) continue;
        const auto covers = [&](const PixelRect& r) { return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height; };
        // A changed pixel counts as outside when no reported area covers it.
        if (std::ranges::none_of(picture.ChangedAreas(), covers)) ++outside;
      }
    }
    EXPECT_EQ(outside, 0) << change.what;
    // Once a change is drawn, a repeated Update reports nothing and clears the changed areas.
    EXPECT_FALSE(picture.Update(screen, phase)) << change.what;
    EXPECT_TRUE(picture.ChangedAreas().empty()) << change.what;
  }
}

TEST(VgaPicture, ReportsNoChangeWhereNothingVisibleChanges) {
  TextScreen screen = ScreenWithoutCursor();
  // A blinking space shows only its background, so switching phases changes no pixel. With the
  // cursor hidden, nothing else blinks.
  Put(screen, 1, 1, {' ', 15, 1, true});  // blinking, but nothing to blink
  VgaPicture picture;
  ASSERT_TRUE(picture.Update(screen, kAllOn));
  EXPECT_FALSE(picture.Update(screen, {false, false}));
  picture.SetPhosphor(Phosphor::kGreen);  // colour mode: no phosphor
  EXPECT_FALSE(picture.Update(screen, kAllOn));
  // Animated stays false, because no blink would change anything on screen.
  EXPECT_FALSE(picture.Animated());
}

// Animated says whether a blink phase change would alter visible pixels. Blinking text drawn in
// its own background colour alters none, and neither does a cursor in a one-colour cell.
TEST(VgaPicture, IsAnimatedWhileSomethingBlinks) {
  struct Case {
    const char* what;
    std::function<void(TextScreen&)> setup;
    bool animated;
  };
  const Case cases[] = {
      {"still text", [](TextScreen& s) { Put(s, 4, 4, {'x', 7, 0}); }, false},
      {"blinking text", [](TextScreen& s) { Put(s, 4, 4, {'x', 7, 0, true}); }, true},
      {"blinking text in its own background", [](TextScreen& s) { Put(s, 4, 4, {'x', 1, 1, true}); }, false},
      {"visible cursor", [](TextScreen& s) { SetCursor(s, 6, 7); }, true},
      {"cursor in a cell of one colour", [](TextScreen& s) {
         Put(s, 4, 4, {'x', 2, 2});
         s.MoveCursor(4, 4);
         SetCursor(s, 6, 7);
       }, false},
  };
  for (const Case& c : cases) {
    TextScreen screen = ScreenWithoutCursor();
    c.setup(screen);
    VgaPicture picture;
    // One Update is enough for Animated to reflect the screen.
    picture.Update(screen, kAllOn);
    EXPECT_EQ(picture.Animated(), c.animated) << c.what;
  }
}

// Blink timing ----------------------------------------------------------------

// The first nanosecond of frame n at 70 frames a second.
nanoseconds Frame(std::int64_t n) { return nanoseconds((n * 1'000'000'000 + 69) / 70); }

// The cursor phase flips every 8 frames and the text phase every 16, so the pattern repeats every
// 32 frames: frames 0-7 both on, 8-15 cursor off, 16-23 text off, 24-31 both off.
TEST(BlinkTiming, FollowsTheCardsFrameCounter) {
  struct Case {
    nanoseconds at;
    BlinkPhase phase;
  };
  // One second is frame 70, and 70 mod 32 = 6 gives both phases on. 1000 hours is 252,000,000
  // frames, a multiple of 32, so 16 frames later the text is off and the cursor on. Times before
  // zero read as time zero.
  for (const Case c : {Case{nanoseconds(0), {true, true}}, Case{Frame(8) - nanoseconds(1), {true, true}},
                       Case{Frame(8), {true, false}}, Case{Frame(16) - nanoseconds(1), {true, false}},
                       Case{Frame(16), {false, true}}, Case{Frame(24), {false, false}},
                       Case{Frame(32), {true, true}}, Case{std::chrono::seconds(1), {true, true}},  // frame 70
                       Case{Frame(252'000'000 + 16), {false, true}},  // 1000 hours on
                       Case{std::chrono::milliseconds(-250), {true, true}}}) {  // before the start: as at it
    const BlinkPhase phase = BlinkPhaseAt(c.at);
    EXPECT_EQ(phase.text_on, c.phase.text_on) << c.at.count();
    EXPECT_EQ(phase.cursor_on, c.phase.cursor_on) << c.at.count();
  }
}

// Frame(n) rounds n / 70 seconds up to a whole nanosecond, so Frame(8) is 114,285,715 ns, the
// first instant of frame 8.
TEST(BlinkTiming, NextChangeIsTheFirstMomentThePhaseDiffers) {
  // From time 0 the next change is the start of frame 8, where the cursor first goes off; from
  // there it is frame 16.
  EXPECT_EQ(NextBlinkChange(nanoseconds(0)), Frame(8));
  EXPECT_EQ(NextBlinkChange(Frame(8)), Frame(16));
  const nanoseconds after_1000_hours = std::chrono::hours(1000) + nanoseconds(3);
  // For each time, the next change is strictly later, the phase holds until one nanosecond before
  // it, and it differs at that change. The 1000-hour time checks long run times too.
  for (const nanoseconds t :
       {nanoseconds(0), Frame(8) - nanoseconds(1), Frame(8), Frame(100), nanoseconds(987'654'321), after_1000_hours}) {
    const nanoseconds next = NextBlinkChange(t);
    ASSERT_GT(next, t);
    EXPECT_EQ(BlinkPhaseAt(next - nanoseconds(1)), BlinkPhaseAt(t)) << t.count();
    EXPECT_NE(BlinkPhaseAt(next), BlinkPhaseAt(t)) << t.count();
  }
}

}  // namespace
}  // namespace platform::picture
