// SPDX-License-Identifier: GPL-2.0-or-later
// The picture scaled to its place in a window, in software: each target pixel
// is the source pixel it falls on after the integer scale, blended with its
// neighbour only where the last, fractional step lands between two ("sharp
// bilinear"). Only the target pixels a changed source area reaches are
// computed again, so a blinking cursor costs a few hundred pixels, not a frame.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/picture/picture_fit.h"
#include "platform/picture/vga_picture.h"

namespace platform::picture {

class SharpScaler {
 public:
  // A source of source_width x source_height pixels to fit.width x fit.height.
  void SetFit(int source_width, int source_height, const PictureFit& fit);

  // The target pixels that the source area `changed` reaches, within clip
  // (the part of the target that exists), written at target (row pitch in
  // pixels, the target's top-left corner at target[0]); returns the target
  // area written.
  PixelRect Scale(std::span<const Pixel> source, PixelRect changed, PixelRect clip, Pixel* target,
                  int target_pitch) const;

 private:
  // One target column or row: the two source pixels it blends, and the
  // second's weight out of 256.
  struct Tap {
    int first = 0, second = 0;
    unsigned weight = 0;
  };
  // The taps of one axis, and for each source pixel the first and last
  // target pixel that reads it.
  struct Axis {
    std::vector<Tap> taps;
    std::vector<int> first_reader, last_reader;
    void Build(int source, int prescale, int target);
    // The target range [begin, end) reached by source pixels [from, to).
    std::pair<int, int> Reach(int from, int to) const;
  };

  int source_width_ = 0;
  Axis columns_, rows_;
};

}  // namespace platform::picture
