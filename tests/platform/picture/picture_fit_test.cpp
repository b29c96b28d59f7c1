// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture/picture_fit.h"

#include <gtest/gtest.h>

namespace platform::picture {
namespace {

// One window size and pixel shape, with the full PictureFit expected for the 752 x 418 picture.
struct FitCase {
  const char* name;
  int window_width, window_height;
  PixelShape shape;
  PictureFit fit;
};

// The prescale is the largest whole factor that fits the final size on each axis. In a 1920 x 1080
// window the 4:3 picture is 1440 x 1080, so y doubles (836 fits in 1080) but x stays at 1 (1504
// exceeds 1440). The picture is centred, with x = (1920 - 1440) / 2 = 240. A picture larger than
// the window gets negative offsets: (400 - 752) / 2 = -176.
TEST(PictureFitTest, ScalesByWholeStepsThenSmoothsOnlyTheRest) {
  // The picture is 752 x 418, the monitor's shape 4:3.
  const FitCase cases[] = {
      {"4:3 at scale 1", 752, 564, PixelShape::kMonitor, {1, 1, 0, 0, 752, 564}},
      {"4:3, twice as large", 1504, 1128, PixelShape::kMonitor, {2, 2, 0, 0, 1504, 1128}},
      {"a wide window: black at the sides", 1920, 1080, PixelShape::kMonitor, {1, 2, 240, 0, 1440, 1080}},
      {"a tall window: black above and below", 800, 1000, PixelShape::kMonitor, {1, 1, 0, 200, 800, 600}},
      {"square pixels at the whole scale that fits", 1600, 900, PixelShape::kSquare, {2, 2, 48, 32, 1504, 836}},
      {"square pixels never below scale 1", 400, 300, PixelShape::kSquare, {1, 1, -176, -59, 752, 418}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PictureFit fit = FitPicture(752, 418, c.window_width, c.window_height, c.shape);
    EXPECT_EQ(fit.prescale_x, c.fit.prescale_x);
    EXPECT_EQ(fit.prescale_y, c.fit.prescale_y);
    EXPECT_EQ(fit.x, c.fit.x);
    EXPECT_EQ(fit.y, c.fit.y);
    EXPECT_EQ(fit.width, c.fit.width);
    EXPECT_EQ(fit.height, c.fit.height);
  }
}

// LargestWindow picks the largest whole scale whose window fits the given size. At 2560 x 1340,
// 4:3 stops at scale 2 (height 1128, where scale 3 needs 1692), while square pixels reach scale 3
// (2256 x 1254).
TEST(PictureFitTest, TheFirstWindowIsTheLargestWholeScaleThatFits) {
  EXPECT_EQ(LargestWindow(752, 418, 1248, 928, PixelShape::kMonitor).width, 752);
  EXPECT_EQ(LargestWindow(752, 418, 1248, 928, PixelShape::kMonitor).height, 564);
  EXPECT_EQ(LargestWindow(752, 418, 2560, 1340, PixelShape::kMonitor).width, 1504);
  EXPECT_EQ(LargestWindow(752, 418, 2560, 1340, PixelShape::kSquare).width, 2256);
  EXPECT_EQ(LargestWindow(752, 418, 2560, 1340, PixelShape::kSquare).height, 1254);
  EXPECT_EQ(LargestWindow(752, 418, 640, 400, PixelShape::kSquare).width, 752) << "never below scale 1";
}

}  // namespace
}  // namespace platform::picture
