// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture/sharp_scaler.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::picture {
namespace {

constexpr Pixel kBlack = 0xFF000000u, kWhite = 0xFFFFFFFFu, kRed = 0xFFAA0000u;

// A source with a distinct colour in every pixel.
std::vector<Pixel> Gradient(int width, int height) {
  std::vector<Pixel> source;
  for (int y = 0; y < height; ++y) {
    // x goes into the green byte and y into the blue byte, in steps of 16, so each pixel is
    // distinct while both stay below 16.
    for (int x = 0; x < width; ++x) source.push_back(0xFF000000u | static_cast<Pixel>(x * 16) << 8 | static_cast<Pixel>(y * 16));
  }
  return source;
}

// Scales the whole source into a target exactly the fit's size, with the clip covering all of it.
// The fit's centring offsets play no part, and the target's stride is fit.width.
std::vector<Pixel> ScaleAll(const SharpScaler& scaler, const std::vector<Pixel>& source, int width, int height,
                            const PictureFit& fit) {
  std::vector<Pixel> target(static_cast<std::size_t>(fit.width) * fit.height, 0);
  scaler.Scale(source, {0, 0, width, height}, {0, 0, fit.width, fit.height}, target.data(), fit.width);
  return target;
}

TEST(SharpScalerTest, AWholeScaleRepeatsEachPixel) {
  const auto source = Gradient(5, 3);
  // Square pixels at scale 2 give a 10 x 6 picture, so target pixel (x, y) must equal source pixel
  // (x / 2, y / 2).
  const PictureFit fit = FitPicture(5, 3, 15, 6, PixelShape::kSquare);  // scale 2, inside a wider window
  ASSERT_EQ(fit.prescale_x, 2);
  SharpScaler scaler;
  scaler.SetFit(5, 3, fit);
  const auto target = ScaleAll(scaler, source, 5, 3, fit);
  for (int y = 0; y < fit.height; ++y) {
    for (int x = 0; x < fit.width; ++x) {
      ASSERT_EQ(target[static_cast<std::size_t>(y * fit.width + x)], source[static_cast<std::size_t>(y / 2 * 5 + x / 2)])
          << x << "," << y;
    }
  }
}

TEST(SharpScalerTest, OnlyTheLastStepBlendsAndOnlyBetweenNeighbours) {
  // Rows alternate black and white; 4 rows to 11 target rows at 4:3-like
  // stretching: after the whole step of 2, each target row is a pure source
  // row or a blend of two neighbouring ones, never anything else.
  std::vector<Pixel> source;
  // Each source row is three pixels of one colour, so the first pixel of a target row stands for
  // the whole row.
  for (int y = 0; y < 4; ++y) source.insert(source.end(), 3, y % 2 == 0 ? kBlack : kWhite);
  // Set by hand: a prescale of 2 takes the 4 rows to 8, and only the last step, from 8 rows to 11,
  // may blend.
  PictureFit fit;
  fit.prescale_x = 1;
  fit.prescale_y = 2;
  fit.width = 3;
  fit.height = 11;
  SharpScaler scaler;
  scaler.SetFit(3, 4, fit);
  const auto target = ScaleAll(scaler, source, 3, 4, fit);
  int pure = 0;
  for (int y = 0; y < fit.height; ++y) {
    const Pixel p = target[static_cast<std::size_t>(y * 3)];
    const unsigned grey = p & 0xFF;
    // A blend of black and white keeps red, green and blue equal; a blend with any other colour
    // would not.
    EXPECT_EQ(p, 0xFF000000u | grey << 16 | grey << 8 | grey) << "row " << y << " is grey";
    if (p == kBlack || p == kWhite) ++pure;
  }
  // At least 7 of the 11 rows must be pure black or pure white.
  EXPECT_GE(pure, 7) << "most rows stay sharp";
  EXPECT_EQ(target.front(), kBlack);
  EXPECT_EQ(target.back(), kWhite);
}

TEST(SharpScalerTest, AChangedAreaRedrawsExactlyWhatAWholeScaleWouldThere) {
  auto source = Gradient(12, 8);
  const PictureFit fit = FitPicture(12, 8, 30, 15, PixelShape::kMonitor);
  SharpScaler scaler;
  scaler.SetFit(12, 8, fit);
  auto target = ScaleAll(scaler, source, 12, 8, fit);

  // Source pixel (5, 3) turns red, and the area passed to Scale is that one pixel.
  source[3 * 12 + 5] = kRed;  // one pixel changes
  const auto whole = ScaleAll(scaler, source, 12, 8, fit);
  // Rescaling only that area over the old target must give the same result as scaling the whole
  // changed source. The returned rectangle, the area written, must be non-empty and smaller than a
  // quarter of the frame.
  const PixelRect written = scaler.Scale(source, {5, 3, 1, 1}, {0, 0, fit.width, fit.height}, target.data(), fit.width);
  EXPECT_EQ(target, whole);
  EXPECT_GT(written.width * written.height, 0);
  EXPECT_LT(written.width * written.height, fit.width * fit.height / 4) << "a small area, not the frame";
}

TEST(SharpScalerTest, WritesNothingOutsideTheClip) {
  const auto source = Gradient(6, 4);
  const PictureFit fit = FitPicture(6, 4, 12, 8, PixelShape::kSquare);
  SharpScaler scaler;
  scaler.SetFit(6, 4, fit);
  std::vector<Pixel> target(static_cast<std::size_t>(fit.width) * fit.height, kRed);
  // The clip here is 5 x 3 at (2, 1). The returned rectangle must equal it, and every target pixel
  // outside it must keep its red fill.
  const PixelRect written = scaler.Scale(source, {0, 0, 6, 4}, {2, 1, 5, 3}, target.data(), fit.width);
  EXPECT_EQ(written, (PixelRect{2, 1, 5, 3}));
  for (int y = 0; y < fit.height; ++y) {
    for (int x = 0; x < fit.width; ++x) {
      const bool inside = x >= 2 && x < 7 && y >= 1 && y < 4;
      EXPECT_EQ(target[static_cast<std::size_t>(y * fit.width + x)] == kRed, !inside) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace platform::picture
