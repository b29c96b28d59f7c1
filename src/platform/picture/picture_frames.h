// SPDX-License-Identifier: GPL-2.0-or-later
// The picture a pixel console shows, frame by frame: the text screen offered
// at every present is drawn when the frame pacer lets a frame go out, or when
// the card's blinking changes it, and a wait knows when the next frame may
// be needed. The window and the browser page show their frames from here.
#pragma once

#include "platform/frame_pacer.h"
#include "platform/picture/vga_picture.h"

namespace platform::picture {

class PictureFrames {
 public:
  using Clock = FramePacer::Clock;

  // steady: what blinks is shown on, and the picture changes only with the screen.
  explicit PictureFrames(Phosphor phosphor, bool steady = false) : picture_(phosphor), steady_(steady) {}

  // The pace of frames and of idle polls.
  FramePacer& Pacer() { return pacer_; }
  const VgaPicture& Picture() const { return picture_; }
  // When the blinking started; the console's own clock counts from here too.
  Clock::time_point Epoch() const { return epoch_; }

  // Something besides the screen changed (where the picture is shown): the
  // next frame goes out even if the picture stays the same.
  void MarkDirty() { pacer_.MarkDirty(); }
  // Draws the frame due at now, if one is; returns whether it did. Changed
  // tells whether that frame changed any pixel (see Picture().ChangedAreas()).
  bool Advance(Clock::time_point now);
  bool Changed() const { return changed_; }
  // The program has ended on last: drawn at once, and with everything that
  // blinks shown, as a picture that stands still.
  void DrawStill(const TextScreen& last);
  // The deadline of a wait, brought forward to the next frame owed or the
  // next change of the blinking.
  Clock::time_point Wake(Clock::time_point deadline) const;

 private:
  bool Blinking() const { return !steady_ && picture_.Animated(); }

  VgaPicture picture_;
  bool steady_;
  FramePacer pacer_;
  const Clock::time_point epoch_ = Clock::now();
  Clock::time_point next_blink_{};
  bool changed_ = false;
};

}  // namespace platform::picture
