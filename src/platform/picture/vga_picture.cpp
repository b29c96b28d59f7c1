// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture/vga_picture.h"

#include <algorithm>
#include <cassert>

#include "platform/picture/vga_font.h"

namespace platform::picture {
namespace {

using std::chrono::nanoseconds;

constexpr std::int64_t kNanosPerSecond = 1'000'000'000;
// The cell's scan line for the underline, which is also where low cursor shapes end.
constexpr int kUnderlineLine = 14;
// Pixel count of the whole picture, border included.
constexpr std::size_t kPictureSize = std::size_t{kPictureWidth} * kPictureHeight;
// Black with the alpha PixelOf gives it; used by the monochrome border and colour 0.
constexpr Pixel kBlack = PixelOf({0, 0, 0});

// Split into seconds and the rest so that the product cannot overflow.
std::int64_t FrameAt(nanoseconds t) {
  // Times before the start count as frame 0.
  const std::int64_t ns = std::max<std::int64_t>(t.count(), 0);
  // The whole frames in t, floor(ns x fps / 10^9), worked out in two parts: whole seconds times
  // the rate, plus the share of the leftover nanoseconds.
  return ns / kNanosPerSecond * kFramesPerSecond + ns % kNanosPerSecond * kFramesPerSecond / kNanosPerSecond;
}

// The first nanosecond that FrameAt counts as frame `frame`.
nanoseconds StartOfFrame(std::int64_t frame) {
  const std::int64_t seconds = frame / kFramesPerSecond;
  const std::int64_t rest = frame % kFramesPerSecond * kNanosPerSecond;
  // The leftover is rounded up, so that FrameAt of the result is frame and FrameAt of one
  // nanosecond earlier is the frame before.
  return nanoseconds(seconds * kNanosPerSecond + (rest + kFramesPerSecond - 1) / kFramesPerSecond);
}

Pixel ColourPixel(int colour, int mode, Phosphor phosphor) {
  // In the colour modes only the low four bits choose the palette entry.
  if (mode != kBlackWhiteMode) return PixelOf(kVgaPalette[static_cast<std::size_t>(colour & 15)]);
  // The monochrome look knows only black, grey (normal) and white (bright).
  if (colour == 0) return kBlack;
  // The phosphor's levels are picked by the enum's value; colours 8 and up are bright and 1..7 are
  // normal.
  const PhosphorLevels& levels = kPhosphorLevels[static_cast<std::size_t>(phosphor)];
  return PixelOf(colour >= 8 ? levels.bright : levels.normal);
}

bool IsBlankGlyph(std::uint8_t glyph) {
  // Built once, on the first call. A glyph whose 16 rows are all zero draws nothing, and Paint
  // records it as glyph 0.
  static const std::array<bool, 256> blank = [] {
    std::array<bool, 256> table{};
    for (std::size_t g = 0; g < table.size(); ++g) {
      table[g] = std::all_of(kVgaFont[g].begin(), kVgaFont[g].end(), [](std::uint8_t r) { return r == 0; });
    }
    return table;
  }();
  return blank[glyph];
}

// Inlined into the update loop so the paint stays in registers: returned
// through memory, its byte fields stall the compare on store forwarding.
[[gnu::always_inline]] inline CellPaint Paint(const TextScreen& screen, int column, int row, BlinkPhase phase,
                                              Phosphor phosphor) {
  const int mode = screen.Mode();
  const CellLook look = LookOf(screen.At(column, row), mode);
  const Pixel foreground = ColourPixel(look.foreground, mode, phosphor);
  const Pixel background = ColourPixel(look.background, mode, phosphor);
  // When foreground and background match, every such cell gets the same paint, whatever its glyph,
  // blink or cursor; it never animates and is not redrawn when only its glyph changes.
  if (foreground == background) return CellPaint{0, false, -1, -1, background, background};  // nothing can show

  const bool text_shows = !look.blink || phase.text_on;
  // Blank glyphs and text hidden by blinking both become glyph 0, so a space and a hidden letter
  // paint alike.
  const std::uint8_t glyph = text_shows && !IsBlankGlyph(look.glyph) ? look.glyph : 0;
  const bool underline = text_shows && look.underline;
  std::optional<std::pair<int, int>> cursor;
  if (phase.cursor_on && column == screen.AbsoluteCursorColumn() && row == screen.AbsoluteCursorRow()) {
    cursor = CursorScanLines(screen.Cursor());
  }
  // With nothing to draw, foreground is set to background, so cells that look the same also
  // compare equal.
  const bool anything = glyph != 0 || underline || cursor;
  return CellPaint{glyph, underline, static_cast<std::int8_t>(cursor ? cursor->first : -1),
                   static_cast<std::int8_t>(cursor ? cursor->second : -1), anything ? foreground : background,
                   background};
}

// Whether the cell changes between the blink phases, so the picture needs
// redrawing at the next blink change.
bool Animates(const TextScreen& screen, int column, int row, Phosphor phosphor) {
  // Compared against text off and cursor off in turn; a difference from either means the cell
  // changes at some blink change.
  const CellPaint on = Paint(screen, column, row, {true, true}, phosphor);
  return on != Paint(screen, column, row, {false, true}, phosphor) ||
         on != Paint(screen, column, row, {true, false}, phosphor);
}

// Fills the top band, the left and right strips beside the active rows, and the bottom band,
// leaving the cells as they are.
void FillBorder(std::span<Pixel> picture, Pixel colour) {
  const auto row = [&](int y) { return picture.begin() + std::ptrdiff_t{y} * kPictureWidth; };
  std::fill(row(0), row(kBorderHeight), colour);
  for (int y = kBorderHeight; y < kBorderHeight + kActiveHeight; ++y) {
    std::fill_n(row(y), kBorderWidth, colour);
    std::fill_n(row(y) + kBorderWidth + kActiveWidth, kBorderWidth, colour);
  }
  std::fill(row(kBorderHeight + kActiveHeight), row(kPictureHeight), colour);
}

}  // namespace

BlinkPhase BlinkPhaseAt(nanoseconds since_start) {
  const std::int64_t frame = FrameAt(since_start);
  // Each blinks with a period of twice its frame count and is on in the first half.
  return {(frame / kTextBlinkFrames) % 2 == 0, (frame / kCursorBlinkFrames) % 2 == 0};
}

nanoseconds NextBlinkChange(nanoseconds since_start) {
  // The text period is a multiple of the cursor's, so every change falls on
  // a cursor boundary.
  static_assert(kTextBlinkFrames % kCursorBlinkFrames == 0);
  const std::int64_t frame = FrameAt(since_start);
  // The next multiple of the cursor period strictly after the current frame: with a period of 8,
  // frame 17 gives frame 24.
  return StartOfFrame((frame / kCursorBlinkFrames + 1) * kCursorBlinkFrames);
}

std::optional<std::pair<int, int>> CursorScanLines(CursorShape shape) {
  // Only start's low five bits count as its line; end is used whole.
  const int start = shape.start & 0x1F;
  const int end = shape.end;
  // A hidden shape or one with start after end shows no cursor.
  if (shape.Hidden() || start > end) return std::nullopt;
  // Lines up to 8 are read as a shape for an 8-line cell, anything larger as one for a 14-line
  // cell.
  const int source_height = (start > 8 || end > 8) ? 14 : 8;
  if (start >= source_height / 2) {
    return std::pair{std::max(0, kUnderlineLine - (end - start)), kUnderlineLine};
  }
  // Otherwise the lines are scaled to the cell's height; an end on the source's last line or below
  // stretches to the cell's last line.
  const int first = start * kCellHeight / source_height;
  const int last = end >= source_height - 1 ? kCellHeight - 1 : (end + 1) * kCellHeight / source_height - 1;
  return std::pair{first, last};
}

void DrawCell(std::span<Pixel> picture, int column, int row, const CellPaint& paint) {
  assert(picture.size() >= kPictureSize);
  assert(column >= 1 && column <= kColumns && row >= 1 && row <= kRows);
  const auto& glyph = kVgaFont[paint.glyph];
  // Line-drawing glyphs carry their eighth column into the ninth so that
  // frames join; all others leave a gap of background.
  const bool joins = paint.glyph >= 0xC0 && paint.glyph <= 0xDF;
  const Pixel fg = paint.foreground;
  const Pixel bg = paint.background;
  // Rows and columns count from 1; out is the cell's top-left pixel inside the border.
  Pixel* out = picture.data() + std::ptrdiff_t{kBorderHeight + (row - 1) * kCellHeight} * kPictureWidth +
               kBorderWidth + (column - 1) * kCellWidth;
  for (int y = 0; y < kCellHeight; ++y, out += kPictureWidth) {
    const unsigned eight = glyph[static_cast<std::size_t>(y)];
    // Nine bits for the nine-pixel row: the glyph's eight shifted left, with the copied eighth
    // column as the lowest bit. The highest bit is the leftmost pixel.
    unsigned bits = eight << 1 | (joins ? eight & 1u : 0u);
    const bool cursor = y >= paint.cursor_first && y <= paint.cursor_last;
    // Cursor lines and the underline fill the whole row, ninth column included. A cursor range of
    // -1..-1 matches no line.
    if (cursor || (paint.underline && y == kUnderlineLine)) bits = 0x1FF;
    for (int x = 0; x < kCellWidth; ++x) out[x] = (bits >> (kCellWidth - 1 - x)) & 1u ? fg : bg;
  }
}

Pixel BorderPixel(const TextScreen& screen) {
  // The border is black in the monochrome mode; otherwise the low four bits of the border colour
  // pick it.
  if (screen.Mode() == kBlackWhiteMode) return kBlack;
  return PixelOf(kVgaPalette[static_cast<std::size_t>(screen.Border() & 15)]);
}

// A full drawing with no cached state, for callers that need a whole picture at once.
void RenderPicture(const TextScreen& screen, BlinkPhase phase, Phosphor phosphor, std::span<Pixel> picture) {
  assert(picture.size() >= kPictureSize);
  FillBorder(picture, BorderPixel(screen));
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      DrawCell(picture, column, row, Paint(screen, column, row, phase, phosphor));
    }
  }
}

std::vector<Pixel> RenderPicture(const TextScreen& screen, BlinkPhase phase, Phosphor phosphor) {
  std::vector<Pixel> picture(kPictureSize);
  RenderPicture(screen, phase, phosphor, picture);
  return picture;
}

// The pixels are sized for the whole picture, border included.
VgaPicture::VgaPicture(Phosphor phosphor) : phosphor_(phosphor), pixels_(kPictureSize) {}

// The paints hold resolved colours, so the next update finds every cell the
// new phosphor changes.
void VgaPicture::SetPhosphor(Phosphor phosphor) { phosphor_ = phosphor; }

bool VgaPicture::Update(const TextScreen& screen, BlinkPhase phase) {
  changed_.clear();
  const Pixel border = BorderPixel(screen);
  // On the first update, or when the border colour changes, the picture is redrawn whole and
  // reported as one rectangle.
  const bool whole = !drawn_ || border != border_;
  if (whole) {
    FillBorder(pixels_, border);
    border_ = border;
  }
  // Worked out again on each update, as the screen may have stopped or started blinking.
  animated_ = false;
  const int cursor_column = screen.AbsoluteCursorColumn();
  const int cursor_row = screen.AbsoluteCursorRow();
  for (int row = 1; row <= kRows; ++row) {
    int first = 0, last = 0;  // changed columns of this row
    for (int column = 1; column <= kColumns; ++column) {
      const CellPaint paint = Paint(screen, column, row, phase, phosphor_);
      CellPaint& shown = cells_[static_cast<std::size_t>((row - 1) * kColumns + (column - 1))];
      // A cell is redrawn only when its paint differs from the one last drawn, or on the first
      // update, when every cell is drawn.
      if (!drawn_ || paint != shown) {
        DrawCell(pixels_, column, row, paint);
        shown = paint;
        // Columns count from 1, so 0 means no change yet in this row.
        if (first == 0) first = column;
        last = column;
      }
      // Only cells that blink and the cursor's cell can animate, and the costly test stops after
      // the first one found.
      if (!animated_ && (screen.At(column, row).blink || (column == cursor_column && row == cursor_row))) {
        animated_ = Animates(screen, column, row, phosphor_);
      }
    }
    // One rectangle per row, from the first to the last changed column, taking in any unchanged
    // cells between them.
    if (first != 0 && !whole) {
      changed_.push_back({kBorderWidth + (first - 1) * kCellWidth, kBorderHeight + (row - 1) * kCellHeight,
                          (last - first + 1) * kCellWidth, kCellHeight});
    }
  }
  if (whole) changed_.push_back({0, 0, kPictureWidth, kPictureHeight});
  drawn_ = true;
  // True when any area changed; a whole redraw always counts as a change.
  return !changed_.empty();
}

}  // namespace platform::picture
