// SPDX-License-Identifier: GPL-2.0-or-later
// How a front-end that draws the VGA picture shows it: the shape of its
// pixels on the screen and the monochrome monitor's phosphor. The window's
// and the browser page's options start from these.
#pragma once

#include "platform/picture/picture_fit.h"
#include "platform/picture/vga_picture.h"

namespace platform::picture {

struct PictureOptions {
  PixelShape pixel_shape = PixelShape::kMonitor;
  Phosphor phosphor = Phosphor::kWhite;
  // Blinking text and the cursor shown steadily, for players whose system
  // asks for less motion.
  bool steady = false;
};

}  // namespace platform::picture
