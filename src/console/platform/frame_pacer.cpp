/*
 * Tracks whether a screen needs sending and when the next frame may go: Offer marks it dirty,
 * FrameSent clears that and sets the next frame one interval on, and WakeForFrame shortens waits
 * to that time.
 */
#include "console/platform/frame_pacer.h"

#include <algorithm>

namespace platform {

void FramePacer::Offer(const TextScreen& screen) {
  if (screen_ != &screen || !sent_ || screen.Revision() != sent_revision_) dirty_ = true;
  screen_ = &screen;
}

void FramePacer::FrameSent(const TextScreen& screen, Clock::time_point now) {
  screen_ = &screen;
  sent_revision_ = screen.Revision();
  sent_ = true;
  dirty_ = false;
  next_frame_ = now + kFrameInterval;
}

FramePacer::Clock::time_point FramePacer::WakeForFrame(Clock::time_point deadline) const {
  return Dirty() ? std::min(deadline, next_frame_) : deadline;
}

std::optional<FramePacer::Clock::duration> FramePacer::IdleWait() {
  // Empty polls before the kBusyPolls-th get no wait; each later wait doubles, up to a cap, until
  // Busy resets it.
  if (++idle_polls_ < kBusyPolls) return std::nullopt;
  const Clock::duration wait = idle_wait_;
  idle_wait_ = std::min(idle_wait_ * 2, kLongestIdleWait);
  return wait;
}

void FramePacer::Busy() {
  idle_polls_ = 0;
  idle_wait_ = kFirstIdleWait;
}

}  // namespace platform
