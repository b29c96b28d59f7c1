// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/speaker/tone_timeline.h"

#include <algorithm>

namespace platform::sound {

nanoseconds ToneTimeline::Schedule(int hz, nanoseconds now) {
  nanoseconds at = now;
  if (last_at_) {
    at = sounding_ ? *last_at_ + std::max(now - last_made_, kMinChangeGap)
                   : std::max(now, *last_at_ + kMinChangeGap);
  }
  if (at > now + kMaxBacklog && !waiting_.empty()) {
    // The program outruns the speaker for good: keep the queue bounded and
    // let the newest change stand for the one it would have followed.
    waiting_.back().hz = hz;
    sounding_ = hz != 0;
    return waiting_.back().at;
  }
  waiting_.push_back({at, hz});
  last_at_ = at;
  last_made_ = now;
  sounding_ = hz != 0;
  return at;
}

std::optional<nanoseconds> ToneTimeline::NextTime() const {
  if (waiting_.empty()) return std::nullopt;
  return waiting_.front().at;
}

std::optional<ToneChange> ToneTimeline::TakeDue(nanoseconds until) {
  if (waiting_.empty() || waiting_.front().at >= until) return std::nullopt;
  const ToneChange change = waiting_.front();
  waiting_.pop_front();
  return change;
}

}  // namespace platform::sound
