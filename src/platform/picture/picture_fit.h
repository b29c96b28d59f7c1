// SPDX-License-Identifier: GPL-2.0-or-later
// Where the picture goes in a window of any size, scaled crisply: first an
// integer scale by pixel repetition, then, at the monitor's 4:3 shape, only
// the remaining step smoothed ("sharp bilinear"), so text neither turns to
// mush nor shimmers. With square pixels the integer scale is the whole story.
#pragma once

namespace platform::picture {

enum class PixelShape { kMonitor, kSquare };

struct PictureFit {
  int prescale_x = 1, prescale_y = 1;  // integer scales, by repetition
  int x = 0, y = 0, width = 0, height = 0;  // the picture's place, centred
};

// The picture of width x height pixels in a window of window_width x
// window_height; black fills the rest.
PictureFit FitPicture(int width, int height, int window_width, int window_height, PixelShape shape);

// The largest window, at an integer scale, that fits in the space given.
struct WindowSize {
  int width = 0, height = 0;
};
WindowSize LargestWindow(int width, int height, int space_width, int space_height, PixelShape shape);

}  // namespace platform::picture
