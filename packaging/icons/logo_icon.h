// SPDX-License-Identifier: GPL-2.0-or-later
// The program's icon, drawn by the program's own code: the first letter of
// the title logo's name, as the VGA picture shows the logo, on a small black
// screen framed in the border colour, at the monitor's 4:3 shape.
#pragma once

#include <vector>

#include "platform/picture/vga_picture.h"

namespace lexibravo::icons {

using platform::picture::Pixel;

struct Image {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;  // rows, top row first
  Pixel border = 0;           // the overscan colour around the picture
};

// The letter's cells in one of the logo's accent colours on a text screen,
// drawn as the VGA card draws them and cut down to the lit pixels.
Image LogoLetter();

// letter scaled into a size x size square with each pixel as tall as the
// monitor showed it, centred on black in a frame of its border colour; every
// icon pixel is the average of the picture it covers.
Image SquareIcon(const Image& letter, int size);

// letter alone on black, no frame, small enough that its whole box stays
// inside the circle a platform's mask may leave of a maskable icon.
Image MaskableIcon(const Image& letter, int size);

}  // namespace lexibravo::icons
