// SPDX-License-Identifier: GPL-2.0-or-later
// The pace every front-end keeps: a frame goes out only when the screen has
// changed and at most about 60 times a second, and a loop that polls for a
// key with nothing else to do waits a little longer each time instead of
// spinning.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/text_screen.h"

namespace platform {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kFrameInterval = std::chrono::microseconds(16'667);

  // Frames. Offer the screen at every present; send a frame when Due.
  void Offer(const TextScreen& screen);
  void MarkDirty() { dirty_ = true; }  // something besides the screen changed
  bool Dirty() const { return dirty_ && screen_ != nullptr; }
  const TextScreen* Screen() const { return screen_; }
  bool Due(Clock::time_point now) const { return Dirty() && now >= next_frame_; }
  void FrameSent(const TextScreen& screen, Clock::time_point now);
  // The deadline of a wait, brought forward to the next frame when one is owed.
  Clock::time_point WakeForFrame(Clock::time_point deadline) const;

  // Idle polls. A poll that found no key asks until when the next look may
  // wait for one: not at all for the first few, then from 1 ms doubling up to
  // 50 ms, where the wake-ups cost next to nothing. A key or a signal ends
  // such a wait at once, and a loop that changed the screen since the last
  // poll waits no longer than until its next frame is due, so only the pace
  // of a loop that changes nothing slows down.
  std::optional<Clock::time_point> IdleDeadline(Clock::time_point now);
  void Busy();  // a key came, or the program waits or sleeps on purpose

 private:
  const TextScreen* screen_ = nullptr;  // the screen last offered
  std::uint64_t offered_revision_ = 0;
  bool moving_ = false;  // the screen changed since the last idle poll
  std::uint64_t sent_revision_ = 0;
  bool sent_ = false;
  bool dirty_ = false;
  Clock::time_point next_frame_{};
  int idle_polls_ = 0;
  Clock::duration idle_wait_ = kFirstIdleWait;

  static constexpr int kBusyPolls = 4;
  static constexpr Clock::duration kFirstIdleWait = std::chrono::milliseconds(1);
  static constexpr Clock::duration kLongestIdleWait = std::chrono::milliseconds(50);
};

}  // namespace platform
