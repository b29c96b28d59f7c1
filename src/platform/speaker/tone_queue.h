// SPDX-License-Identifier: GPL-2.0-or-later
// Tone changes on their way from the program's thread to their reader (the
// audio callback while a device plays them; one reader at a time),
// with no lock: one thread pushes, the other drains, and neither ever waits
// for the other. A fixed ring with atomic indices holds the changes.
//
// A full ring (the program made more changes than it holds between two
// callbacks) does not stop the program: a change that finds it full is held
// aside, and the changes after it replace it until the callback has taken it.
// It comes out after the ring's changes with the newest pitch, stamped with
// the time of the last change in the ring: the newest change stands for the
// ones it would have followed, as in ToneTimeline's own backlog, and the
// program's last word is never lost.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "platform/speaker/tone_timeline.h"

namespace platform::sound {

class ToneQueue {
 public:
  static constexpr std::uint32_t kCapacity = 4096;  // eight rejected-key sweeps

  // The program's thread only. Never waits.
  void Push(ToneChange change);

  // The reader only: passes every change pushed so far to take(change),
  // oldest first, the one held aside last.
  template <typename Take>
  void Drain(Take&& take);
  // The reader only: whether nothing waits to be drained.
  bool Empty() const;

 private:
  static_assert((kCapacity & (kCapacity - 1)) == 0);
  static constexpr std::uint64_t kNothingAside = 0;
  static std::uint64_t Aside(int hz) { return std::uint64_t{1} << 32 | static_cast<std::uint32_t>(hz); }
  static int HzAside(std::uint64_t aside) { return static_cast<int>(static_cast<std::uint32_t>(aside)); }

  std::array<ToneChange, kCapacity> ring_{};
  // Free-running counts of changes pushed and drained; they wrap together.
  alignas(64) std::atomic<std::uint32_t> pushed_{0};
  alignas(64) std::atomic<std::uint32_t> drained_{0};
  // The change held aside from a full ring. While one is, the program's
  // thread pushes nothing into the ring, so the callback knows which ring
  // changes come before it: all of them.
  alignas(64) std::atomic<std::uint64_t> aside_{kNothingAside};
  // The reader's: the time of the last change it drained.
  nanoseconds last_made_{};
};

template <typename Take>
void ToneQueue::Drain(Take&& take) {
  // Read before the ring: a change held aside then has all of its ring
  // changes in view.
  const bool held = aside_.load(std::memory_order_acquire) != kNothingAside;
  const std::uint32_t end = pushed_.load(std::memory_order_acquire);
  for (std::uint32_t next = drained_.load(std::memory_order_relaxed); next != end; ++next) {
    const ToneChange change = ring_[next & (kCapacity - 1)];
    drained_.store(next + 1, std::memory_order_release);  // the slot is free again
    last_made_ = change.at;
    take(change);
  }
  if (held) take(ToneChange{last_made_, HzAside(aside_.exchange(kNothingAside, std::memory_order_acq_rel))});
}

}  // namespace platform::sound
