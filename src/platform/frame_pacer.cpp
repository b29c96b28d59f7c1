// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frame_pacer.h"

#include <algorithm>
#include <utility>

namespace platform {

void FramePacer::Offer(const TextScreen& screen) {
  // A frame is owed for a new screen, one never sent, or a revision other than the last one sent.
  if (screen_ != &screen || !sent_ || screen.Revision() != sent_revision_) dirty_ = true;
  // moving_ is cleared by the next IdleDeadline call.
  if (screen_ != &screen || screen.Revision() != offered_revision_) moving_ = true;
  screen_ = &screen;
  offered_revision_ = screen.Revision();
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

std::optional<FramePacer::Clock::time_point> FramePacer::IdleDeadline(Clock::time_point now) {
  const bool moving = std::exchange(moving_, false);
  // Polls 1 to 3 get no deadline. From the 4th on, the waits run 1, 2, 4 … 32 ms and then 50 ms
  // until Busy resets them.
  if (++idle_polls_ < kBusyPolls) return std::nullopt;
  Clock::time_point deadline = now + idle_wait_;
  idle_wait_ = std::min(idle_wait_ * 2, kLongestIdleWait);
  // Using max with now keeps a frame that is already overdue from giving a deadline in the past.
  if (Dirty() || moving) deadline = std::min(deadline, std::max(now, next_frame_));
  return deadline;
}

void FramePacer::Busy() {
  idle_polls_ = 0;
  idle_wait_ = kFirstIdleWait;
}

}  // namespace platform
