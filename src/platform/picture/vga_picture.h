// SPDX-License-Identifier: GPL-2.0-or-later
// The text screen as a VGA card puts it on the monitor, in 32-bit pixels:
// 9 x 16 pixel cells inside a border, blinking text and cursor, and the
// black-and-white mode as a monochrome monitor shows it. Front-ends only
// present these pixels.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/cell_look.h"
#include "platform/text_screen.h"
#include "platform/vga_palette.h"

namespace platform::picture {

// ---- Geometry ----------------------------------------------------------------
// The 720 x 400 text area inside the overscan border the monitor shows.
inline constexpr int kCellWidth = 9;
inline constexpr int kCellHeight = 16;
inline constexpr int kActiveWidth = kColumns * kCellWidth;   // 720
inline constexpr int kActiveHeight = kRows * kCellHeight;    // 400
inline constexpr int kBorderWidth = 16;                      // left and right
inline constexpr int kBorderHeight = 9;                      // top and bottom
inline constexpr int kPictureWidth = kActiveWidth + 2 * kBorderWidth;     // 752
inline constexpr int kPictureHeight = kActiveHeight + 2 * kBorderHeight;  // 418

// 0xAARRGGBB, alpha always 0xFF; rows of kPictureWidth pixels, top row first.
using Pixel = std::uint32_t;
constexpr Pixel PixelOf(Rgb c) {
  return 0xFF000000u | (Pixel{c.r} << 16) | (Pixel{c.g} << 8) | Pixel{c.b};
}

// A rectangle of the picture's pixels.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// ---- Blinking ----------------------------------------------------------------
// The card counts 70 frames a second: text blinks 16 frames on and 16 off,
// the cursor 8 on and 8 off, both starting "on" at time zero.
inline constexpr int kFramesPerSecond = 70;
inline constexpr int kTextBlinkFrames = 16;
inline constexpr int kCursorBlinkFrames = 8;

struct BlinkPhase {
  bool text_on = true;
  bool cursor_on = true;
  friend bool operator==(const BlinkPhase&, const BlinkPhase&) = default;
};

BlinkPhase BlinkPhaseAt(std::chrono::nanoseconds since_start);
// The first moment after since_start at which either phase differs, so a
// front-end can sleep until then.
std::chrono::nanoseconds NextBlinkChange(std::chrono::nanoseconds since_start);

// ---- Cursor ------------------------------------------------------------------
// The first and last of the cell's 16 scan lines (0-based) the cursor covers,
// or nothing when hidden. The shape is read as the BIOS scales an 8-line
// (or, past line 8, a 14-line) shape to the 16-line cell: an underline keeps
// its thickness and ends on line 14; a block is scaled and reaches the bottom
// when it ends on the source cell's last line.
std::optional<std::pair<int, int>> CursorScanLines(CursorShape shape);

// ---- Monochrome monitor ------------------------------------------------------
// Mode 2 is shown in one phosphor colour: black, a normal and a bright level.
enum class Phosphor { kWhite, kGreen, kAmber };

struct PhosphorLevels {
  Rgb normal, bright;
};
inline constexpr std::array<PhosphorLevels, 3> kPhosphorLevels = {{
    {{0xAA, 0xAA, 0xAA}, {0xFF, 0xFF, 0xFF}},  // white
    {{0x18, 0xA0, 0x18}, {0x40, 0xFF, 0x40}},  // green
    {{0xB8, 0x70, 0x00}, {0xFF, 0xB0, 0x00}},  // amber
}};

// ---- One cell ----------------------------------------------------------------
// Everything that decides a cell's pixels: equal paints draw equal pixels.
// What cannot show (a blank glyph, text in its own background, the off
// phase's glyph) is dropped, so it forces no redraw.
struct CellPaint {
  std::uint8_t glyph = 0;      // code page 437; 0 when no glyph pixel shows
  bool underline = false;      // scan line 14, all nine columns
  std::int8_t cursor_first = -1, cursor_last = -1;  // -1: no cursor drawn here
  Pixel foreground = 0, background = 0;
  friend bool operator==(const CellPaint&, const CellPaint&) = default;
};

// Draws the cell at 1-based (column, row) into a whole picture.
void DrawCell(std::span<Pixel> picture, int column, int row, const CellPaint& paint);

// The overscan colour: the border colour, or black on a monochrome monitor.
Pixel BorderPixel(const TextScreen& screen);

// ---- Whole pictures ----------------------------------------------------------
// The full picture in one go, into a kPictureWidth * kPictureHeight buffer or
// a new one.
void RenderPicture(const TextScreen& screen, BlinkPhase phase, Phosphor phosphor,
                   std::span<Pixel> picture);
std::vector<Pixel> RenderPicture(const TextScreen& screen, BlinkPhase phase,
                                 Phosphor phosphor = Phosphor::kWhite);

// The picture kept between frames, like a terminal library's front buffer:
// each update redraws only the cells whose paint changed, and the border when
// its colour did.
class VgaPicture {
 public:
  explicit VgaPicture(Phosphor phosphor = Phosphor::kWhite);

  // True when any pixel changed.
  bool Update(const TextScreen& screen, BlinkPhase phase);
  std::span<const Pixel> Pixels() const { return pixels_; }
  // Where the last update changed pixels: the whole picture when the border
  // changed, else one rectangle for each text row with changes, from its first
  // to its last changed cell. A front-end sends only these on.
  std::span<const PixelRect> ChangedAreas() const { return changed_; }
  // True when the screen of the last update blinks: a visible cursor, or a
  // cell that looks different in the text blink's two phases. Only then does
  // the picture change at NextBlinkChange.
  bool Animated() const { return animated_; }
  // Takes effect at the next update, which redraws what the new colour
  // changes: every lit cell of the black-and-white mode.
  void SetPhosphor(Phosphor phosphor);
  Phosphor CurrentPhosphor() const { return phosphor_; }

 private:
  Phosphor phosphor_;
  bool drawn_ = false;  // false until the first update
  bool animated_ = false;
  Pixel border_ = 0;
  std::array<CellPaint, kColumns * kRows> cells_{};
  std::vector<Pixel> pixels_;
  std::vector<PixelRect> changed_;
};

}  // namespace platform::picture
