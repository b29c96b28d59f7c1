// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/speaker/render_ahead.h"

#include <algorithm>

namespace platform::sound {
namespace {

constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

constexpr std::int64_t FramesIn(nanoseconds span) { return span.count() * kSampleRate / kNanosPerSecond; }
constexpr nanoseconds DurationOf(std::int64_t frames) { return nanoseconds(frames * kNanosPerSecond / kSampleRate); }

constexpr std::int64_t kAheadFrames = FramesIn(kQueueAhead);
constexpr std::int64_t kSmallestBlockFrames = FramesIn(kSmallestBlock);

}  // namespace

void RenderAhead::Tone(int hz, nanoseconds now) {
  stream_.Tone(hz, now);
  if (!next_pump_) next_pump_ = now;  // wakes from rest: pump at once
}

void RenderAhead::TopUp(nanoseconds now, std::int64_t queued) {
  const std::int64_t missing = kAheadFrames - std::max<std::int64_t>(queued, 0);
  if (missing < kSmallestBlockFrames) return;
  const std::size_t start = block_.size();
  block_.resize(start + static_cast<std::size_t>(missing));
  // These samples follow the ones queued, so a device with a buffer of
  // kQueueAhead would have asked for them `missing` ago: the stream then
  // stays kPlaybackDelay behind `now`, and a change made from now on is
  // never overdue.
  stream_.Fill(std::span(block_).subspan(start), now - DurationOf(missing));
}

void RenderAhead::RestIfDone() {
  if (!stream_.Resting()) return;
  stream_.Sleep();
  next_pump_.reset();
}

std::span<const float> RenderAhead::Pump(nanoseconds now, std::int64_t queued) {
  block_.clear();
  if (!next_pump_) return {};
  TopUp(now, queued);
  next_pump_ = now + kPumpEvery;
  RestIfDone();
  return block_;
}

std::span<const float> RenderAhead::Finish(nanoseconds now, std::int64_t queued) {
  block_.clear();
  stream_.Finish(now);
  if (stream_.Resting()) return {};
  // Pumps at the steady pace, each finding the queue as the one before left
  // it less a pace's worth played, until the sound has settled to silence:
  // a player that then runs dry steps to nothing from nothing, not a click.
  TopUp(now, queued);
  for (nanoseconds at = now + kPumpEvery; !stream_.Resting() && at - now < kDrainLimit; at += kPumpEvery) {
    TopUp(at, kAheadFrames - FramesIn(kPumpEvery));
  }
  stream_.Stop();
  next_pump_.reset();
  return block_;
}

void RenderAhead::Drop() {
  stream_.Stop();
  next_pump_.reset();
}

}  // namespace platform::sound
