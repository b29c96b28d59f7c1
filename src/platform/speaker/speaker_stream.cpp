// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/speaker/speaker_stream.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace platform::sound {
namespace {

constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

// Rounds down: one 512-frame callback at 48000 Hz is 512e9 / 48000 = 10,666,666 ns.
nanoseconds DurationOf(std::size_t frames) {
  return nanoseconds(static_cast<std::int64_t>(frames) * kNanosPerSecond / kSampleRate);
}

std::size_t FramesIn(nanoseconds span) {
  // A span at or before zero gives no frames, so a change already behind the cursor lands at the
  // buffer's first free sample.
  return span.count() <= 0 ? 0 : static_cast<std::size_t>(span.count() * kSampleRate / kNanosPerSecond);
}

}  // namespace

void SpeakerStream::FollowClock(nanoseconds now) {
  const nanoseconds target = now - kPlaybackDelay;
  const nanoseconds error = target - cursor_;
  // Re-anchors at once after Sleep or Stop, or when drift passes kResyncAfter; otherwise moves an
  // eighth of the error, at most kMaxSlewPerBuffer.
  if (!anchored_ || error > kResyncAfter || error < -kResyncAfter) {
    cursor_ = target;
    anchored_ = true;
  } else {
    // Small steps, so callback jitter moves no change noticeably.
    cursor_ += std::clamp(error / 8, -kMaxSlewPerBuffer, kMaxSlewPerBuffer);
  }
  // A change already overdue: the stream falls back to it rather than play a
  // burst of late changes all at one sample.
  if (const auto next = timeline_.NextTime(); next && *next < cursor_) {
    // Steps back no further than kMaxLateness behind the target.
    cursor_ = std::min(cursor_, std::max(*next, target - kMaxLateness));
  }
}

void SpeakerStream::Fill(std::span<float> out, nanoseconds now) {
  FollowClock(now);
  const nanoseconds end = cursor_ + DurationOf(out.size());
  std::size_t done = 0;
  while (const auto change = timeline_.TakeDue(end)) {
    // The clamp keeps each change at or after the previous one within the buffer.
    const std::size_t at = std::clamp(FramesIn(change->at - cursor_), done, out.size());
    synth_.Render(out.subspan(done, at - done));
    done = at;
    synth_.SetTone(change->hz);
    last_played_ = change->at;
    if (observer_) observer_(change->hz, filled_ + static_cast<std::int64_t>(at));
  }
  synth_.Render(out.subspan(done));
  // Set exactly, so the next FollowClock measures drift against what was actually played.
  cursor_ = end;
  filled_ += static_cast<std::int64_t>(out.size());
}

void SpeakerStream::Finish(nanoseconds now) {
  if (timeline_.EndsSounding()) timeline_.Schedule(0, now);
}

void SpeakerStream::Stop() {
  timeline_ = ToneTimeline{};
  synth_ = SquareSynth{};
  last_played_.reset();
  anchored_ = false;
}

bool SpeakerStream::PlayedOut() const {
  // With no change ever played, only an empty timeline is needed.
  return !timeline_.NextTime() && (!last_played_ || cursor_ >= *last_played_ + kFadeTail);
}

}  // namespace platform::sound
