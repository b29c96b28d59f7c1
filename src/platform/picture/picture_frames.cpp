// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture/picture_frames.h"

#include <algorithm>

namespace platform::picture {

bool PictureFrames::Advance(Clock::time_point now) {
  // Until a screen has been offered there is nothing to draw.
  const TextScreen* screen = pacer_.Screen();
  if (screen == nullptr) return false;
  // A blink change due now forces a frame, even if the screen itself is unchanged.
  if (Blinking() && now >= next_blink_) pacer_.MarkDirty();
  if (!pacer_.Due(now)) return false;
  changed_ = picture_.Update(*screen, steady_ ? BlinkPhase{} : BlinkPhaseAt(now - epoch_));
  // Timed from now, so a late Advance never schedules a blink change in the past.
  next_blink_ = epoch_ + std::chrono::duration_cast<Clock::duration>(NextBlinkChange(now - epoch_));
  pacer_.FrameSent(*screen, now);
  return true;
}

void PictureFrames::DrawStill(const TextScreen& last) {
  pacer_.Offer(last);
  // Both phases on, so blinking text and the cursor are all shown in the still picture.
  changed_ = picture_.Update(last, {true, true});
  pacer_.FrameSent(last, Clock::now());
}

PictureFrames::Clock::time_point PictureFrames::Wake(Clock::time_point deadline) const {
  const Clock::time_point wake = pacer_.WakeForFrame(deadline);
  // Only a picture that is animated needs waking for a blink change.
  return Blinking() ? std::min(wake, next_blink_) : wake;
}

}  // namespace platform::picture
