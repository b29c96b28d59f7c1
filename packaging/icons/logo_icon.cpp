// SPDX-License-Identifier: GPL-2.0-or-later
#include "packaging/icons/logo_icon.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/text_screen.h"
#include "game/screens/logo_art.h"

namespace lexibravo::icons {
namespace {

using platform::picture::kActiveHeight;
using platform::picture::kActiveWidth;
using platform::picture::kBorderHeight;
using platform::picture::kBorderWidth;
using platform::picture::kPictureWidth;

constexpr int kLetterColour = 11;  // light cyan, one of the logo's accent colours
constexpr int kBorderColour = 1;   // blue, the colour of the game's status band
constexpr int kFirstArtRow = 4;    // where the title puts the name's first band
// The 720 x 400 text area filled the monitor's 4:3 screen: each pixel showed
// 1.35 times as tall as wide.
constexpr double kPixelHeight = 3.0 / 4.0 * kActiveWidth / kActiveHeight;
constexpr int kFramePerSide = 16;  // the frame is a sixteenth of the side
constexpr double kMargin = 1.0 / 8;  // from the edge to the letter's longer side
// A maskable icon's mask may leave as little as a centred circle of 0.8 of
// the side: the letter's whole box, blurred edges and all, stays inside it.
constexpr double kMaskableBoxDiagonal = 0.76;

// On a row of the name's band, the glyphs up to the first blank after them.
std::string_view FirstLetter(std::string_view row) {
  const std::size_t start = row.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return row.substr(0, row.find(' ', start));
}

struct Channels {
  double r = 0, g = 0, b = 0;
};

Channels ChannelsOf(Pixel p) { return {double((p >> 16) & 0xFF), double((p >> 8) & 0xFF), double(p & 0xFF)}; }

Pixel PixelOf(const Channels& c) {
  const auto byte = [](double v) { return static_cast<Pixel>(std::clamp(std::lround(v), 0L, 255L)); };
  return 0xFF000000u | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

// One axis of a box filter: target pixel t covers the source span [origin +
// t * step, origin + (t + 1) * step); each source pixel inside it weighs by
// its share of the span. Source pixels outside the image are black.
struct Tap {
  int source;
  double weight;
};
std::vector<std::vector<Tap>> BoxTaps(int target, int source, double origin, double step) {
  std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(target));
  for (int t = 0; t < target; ++t) {
    const double from = origin + t * step, to = from + step;
    const int first = std::max(0, static_cast<int>(std::floor(from)));
    const int last = std::min(source, static_cast<int>(std::ceil(to)));
    for (int s = first; s < last; ++s) {
      const double overlap = std::min(to, s + 1.0) - std::max(from, double(s));
      if (overlap > 0) taps[static_cast<std::size_t>(t)].push_back({s, overlap / step});
    }
  }
  return taps;
}

// letter scaled about the square's centre by step source pixels per icon
// pixel (rows counted as tall as they showed), on black; the outermost frame
// pixels in the border colour.
Image DrawIcon(const Image& letter, int size, double step, int frame) {
  const double shown_height = letter.height * kPixelHeight;
  const auto columns = BoxTaps(size, letter.width, (letter.width - size * step) / 2, step);
  const auto rows = BoxTaps(size, letter.height, (shown_height - size * step) / 2 / kPixelHeight, step / kPixelHeight);

  Image icon{size, size, std::vector<Pixel>(std::size_t(size) * size), letter.border};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Pixel& pixel = icon.pixels[std::size_t(y) * size + x];
      if (std::min({x, y, size - 1 - x, size - 1 - y}) < frame) {
        pixel = letter.border;
        continue;
      }
      Channels sum;
      for (const Tap& row : rows[std::size_t(y)]) {
        for (const Tap& column : columns[std::size_t(x)]) {
          const Channels c = ChannelsOf(letter.pixels[std::size_t(row.source) * letter.width + column.source]);
          const double weight = row.weight * column.weight;
          sum.r += c.r * weight, sum.g += c.g * weight, sum.b += c.b * weight;
        }
      }
      pixel = PixelOf(sum);
    }
  }
  return icon;
}

}  // namespace

Image LogoLetter() {
  platform::TextScreen screen;
  screen.SetVideoMode(platform::kColorMode);
  screen.VideoServiceCall({.AX = 0x0B00, .BX = kBorderColour});
  screen.SetTextColor(kLetterColour);
  int row = kFirstArtRow;
  for (const Cp437Row& art : logo_art::kBand1) {
    screen.MoveCursor(1, row++);
    screen.WriteText(FirstLetter(art.View()));
  }
  const std::vector<Pixel> picture =
      platform::picture::RenderPicture(screen, {.text_on = true, .cursor_on = false});
  const Pixel black = platform::picture::PixelOf(platform::kVgaPalette[0]);

  // The smallest rectangle of the text area that holds every lit pixel.
  int left = kPictureWidth, right = -1, top = kActiveHeight + kBorderHeight, bottom = -1;
  for (int y = kBorderHeight; y < kBorderHeight + kActiveHeight; ++y) {
    for (int x = kBorderWidth; x < kBorderWidth + kActiveWidth; ++x) {
      if (picture[std::size_t(y) * kPictureWidth + x] == black) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  Image letter{right - left + 1, bottom - top + 1, {}, platform::picture::BorderPixel(screen)};
  for (int y = top; y <= bottom; ++y) {
    const auto line = picture.begin() + std::ptrdiff_t(y) * kPictureWidth;
    letter.pixels.insert(letter.pixels.end(), line + left, line + right + 1);
  }
  return letter;
}

Image SquareIcon(const Image& letter, int size) {
  // The letter's longer side fills the square less its margins.
  const double step = std::max<double>(letter.width, letter.height * kPixelHeight) / (size * (1 - 2 * kMargin));
  return DrawIcon(letter, size, step, std::max(1, size / kFramePerSide));
}

Image MaskableIcon(const Image& letter, int size) {
  const double step = std::hypot(double(letter.width), letter.height * kPixelHeight) / (size * kMaskableBoxDiagonal);
  return DrawIcon(letter, size, step, 0);
}

}  // namespace lexibravo::icons
