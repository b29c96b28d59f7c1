// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture/sharp_scaler.h"

#include <algorithm>
#include <cmath>

namespace platform::picture {
namespace {

// The total weight: a weight of 256 would be the second pixel alone.
constexpr unsigned kWeightOne = 256;

// a and b mixed, b's share weight/256, all three channels at once.
inline Pixel Blend(Pixel a, Pixel b, unsigned weight) {
  // Returns a unchanged, alpha included, when the weight is zero or the pixels are equal.
  if (weight == 0 || a == b) return a;
  const unsigned keep = kWeightOne - weight;
  // Red and blue each have 8 free bits above them, and keep plus weight is 256, so at most 0xFF x
  // 256 = 0xFF00. One multiply serves both channels without a carry into the other; alpha is set
  // to opaque.
  const Pixel red_blue = (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight) >> 8) & 0xFF00FFu;
  const Pixel green = (((a & 0x00FF00u) * keep + (b & 0x00FF00u) * weight) >> 8) & 0x00FF00u;
  return 0xFF000000u | red_blue | green;
}

}  // namespace

void SharpScaler::Axis::Build(int source, int prescale, int target) {
  // A negative target size leaves no taps.
  taps.assign(static_cast<std::size_t>(std::max(target, 0)), {});
  // Start values that make a source pixel read by no target give an empty reach in Reach.
  first_reader.assign(static_cast<std::size_t>(source), target);
  last_reader.assign(static_cast<std::size_t>(source), -1);
  const int prescaled = source * prescale;
  for (int t = 0; t < target; ++t) {
    // The target pixel's centre in the integer-scaled picture.
    const double u = std::clamp((t + 0.5) * prescaled / target - 0.5, 0.0, prescaled - 1.0);
    const int p0 = static_cast<int>(std::floor(u));
    const int p1 = std::min(p0 + 1, prescaled - 1);
    Tap& tap = taps[static_cast<std::size_t>(t)];
    tap.first = p0 / prescale;
    tap.second = p1 / prescale;
    // Both prescaled pixels inside one source pixel means no blend at all: this is where the
    // sharpness comes from.
    tap.weight = tap.first == tap.second ? 0 : static_cast<unsigned>(std::lround((u - p0) * kWeightOne));
    // Rounding up to 256 means the second pixel alone; it becomes the only pixel with weight 0.
    if (tap.weight == kWeightOne) tap.first = tap.second, tap.weight = 0;
    // With weight 0 the second pixel is made equal to the first, so it is recorded as a reader
    // only where it is really read.
    if (tap.weight == 0) tap.second = tap.first;
    // Each source pixel a tap reads records t, which widens its [first, last] readers range.
    for (int s : {tap.first, tap.second}) {
      first_reader[static_cast<std::size_t>(s)] = std::min(first_reader[static_cast<std::size_t>(s)], t);
      last_reader[static_cast<std::size_t>(s)] = std::max(last_reader[static_cast<std::size_t>(s)], t);
    }
  }
}

std::pair<int, int> SharpScaler::Axis::Reach(int from, int to) const {
  // Starting with begin at the number of taps and end at 0 makes an empty or unread source range
  // give the empty range (size, size).
  int begin = static_cast<int>(taps.size()), end = 0;
  // The source range is clipped to the pixels that exist, so an area partly outside the source is
  // allowed.
  for (int s = std::max(from, 0); s < std::min(to, static_cast<int>(first_reader.size())); ++s) {
    begin = std::min(begin, first_reader[static_cast<std::size_t>(s)]);
    end = std::max(end, last_reader[static_cast<std::size_t>(s)] + 1);
  }
  return {begin, std::max(begin, end)};
}

// Must come before Scale; source_width_ is the row stride that Scale uses to read the source.
void SharpScaler::SetFit(int source_width, int source_height, const PictureFit& fit) {
  source_width_ = source_width;
  columns_.Build(source_width, fit.prescale_x, fit.width);
  rows_.Build(source_height, fit.prescale_y, fit.height);
}

PixelRect SharpScaler::Scale(std::span<const Pixel> source, PixelRect changed, PixelRect clip, Pixel* target,
                             int target_pitch) const {
  // The changed source area becomes the target area that reads it, and that area is then cut to
  // clip.
  auto [x0, x1] = columns_.Reach(changed.x, changed.x + changed.width);
  auto [y0, y1] = rows_.Reach(changed.y, changed.y + changed.height);
  x0 = std::max(x0, clip.x);
  // x1 never falls below x0, so an area wholly outside clip gives zero width and no writes; rows
  // below work the same way.
  x1 = std::max(x0, std::min(x1, clip.x + clip.width));
  y0 = std::max(y0, clip.y);
  y1 = std::max(y0, std::min(y1, clip.y + clip.height));
  for (int y = y0; y < y1; ++y) {
    const Tap& row = rows_.taps[static_cast<std::size_t>(y)];
    // The two source rows this target row blends; they are the same row when its weight is 0.
    const Pixel* upper = source.data() + static_cast<std::ptrdiff_t>(row.first) * source_width_;
    const Pixel* lower = source.data() + static_cast<std::ptrdiff_t>(row.second) * source_width_;
    Pixel* out = target + static_cast<std::ptrdiff_t>(y) * target_pitch;
    for (int x = x0; x < x1; ++x) {
      const Tap& column = columns_.taps[static_cast<std::size_t>(x)];
      const Pixel top = Blend(upper[column.first], upper[column.second], column.weight);
      // Each source row is blended across first and then the two results down; the lower row is
      // skipped when the row's weight is 0.
      out[x] = row.weight == 0 ? top : Blend(top, Blend(lower[column.first], lower[column.second], column.weight), row.weight);
    }
  }
  // The area written, in target coordinates; it may be empty.
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace platform::picture
