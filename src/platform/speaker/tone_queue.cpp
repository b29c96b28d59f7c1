// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/speaker/tone_queue.h"

namespace platform::sound {

void ToneQueue::Push(ToneChange change) {
  // A change held aside and not yet taken: this one replaces it. The callback
  // can only clear it, so this loops at most twice.
  std::uint64_t aside = aside_.load(std::memory_order_acquire);
  while (aside != kNothingAside) {
    if (aside_.compare_exchange_strong(aside, Aside(change.hz), std::memory_order_acq_rel,
                                       std::memory_order_acquire)) {
      return;
    }
  }
  const std::uint32_t next = pushed_.load(std::memory_order_relaxed);
  if (next - drained_.load(std::memory_order_acquire) == kCapacity) {
    aside_.store(Aside(change.hz), std::memory_order_release);
    return;
  }
  ring_[next & (kCapacity - 1)] = change;
  pushed_.store(next + 1, std::memory_order_release);
}

bool ToneQueue::Empty() const {
  return pushed_.load(std::memory_order_acquire) == drained_.load(std::memory_order_relaxed) &&
         aside_.load(std::memory_order_acquire) == kNothingAside;
}

}  // namespace platform::sound
