// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture/picture_fit.h"

#include <algorithm>

namespace platform::picture {
namespace {

// The monitor showed the whole picture, border and all, at 4:3.
constexpr int kAspectWidth = 4;
constexpr int kAspectHeight = 3;

// At the monitor's shape the height follows from the width at 4:3 by integer division: 720 wide
// gives 540 high.
WindowSize ShapedSize(int width, int height, int scale, PixelShape shape) {
  if (shape == PixelShape::kSquare) return {width * scale, height * scale};
  const int w = width * scale;
  return {w, w * kAspectHeight / kAspectWidth};
}

}  // namespace

PictureFit FitPicture(int width, int height, int window_width, int window_height, PixelShape shape) {
  PictureFit fit;
  // A window of zero or negative size counts as 1 x 1, so the divisions below stay well defined.
  window_width = std::max(window_width, 1);
  window_height = std::max(window_height, 1);
  if (shape == PixelShape::kSquare) {
    // The largest integer scale that fits both ways, but never below 1: 720 x 400 in 1920 x 1080
    // gives 2, so 1440 x 800 at (240, 140). A smaller window gets scale 1, and x and y go
    // negative.
    const int scale = std::max(1, std::min(window_width / width, window_height / height));
    fit.prescale_x = fit.prescale_y = scale;
    fit.width = width * scale;
    fit.height = height * scale;
  } else {
    // The widest 4:3 area that fits: 1920 x 1080 gives min(1920, 1440) = 1440 wide and 1080 high.
    fit.width = std::min(window_width, window_height * kAspectWidth / kAspectHeight);
    fit.height = fit.width * kAspectHeight / kAspectWidth;
    // Integer scales that stay within the fitted size on each axis; a 720 x 400 picture in 1440 x
    // 1080 gives 2 and 2, and the scaler smooths the rest.
    fit.prescale_x = std::max(1, fit.width / width);
    fit.prescale_y = std::max(1, fit.height / height);
  }
  fit.x = (window_width - fit.width) / 2;
  fit.y = (window_height - fit.height) / 2;
  return fit;
}

WindowSize LargestWindow(int width, int height, int space_width, int space_height, PixelShape shape) {
  // Scale 1 is returned even when it does not fit the space.
  int scale = 1;
  for (;;) {
    const WindowSize next = ShapedSize(width, height, scale + 1, shape);
    if (next.width > space_width || next.height > space_height) break;
    ++scale;
  }
  return ShapedSize(width, height, scale, shape);
}

}  // namespace platform::picture
