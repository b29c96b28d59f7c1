// SPDX-License-Identifier: GPL-2.0-or-later
// The speaker as a stream: tone changes stamped on the program's clock go in,
// samples at kSampleRate come out, each change at the sample where its time
// falls. The device's callback time anchors the program's clock to the
// stream, kPlaybackDelay behind so that changes are never late in a steady
// stream; the anchor follows the device slowly, so pauses keep their length.
// Pure: the caller supplies every time, so it can be driven offline.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>

#include "platform/speaker/square_synth.h"
#include "platform/speaker/tone_timeline.h"

namespace platform::sound {

class SpeakerStream {
 public:
  // Told of every change as it is played: its pitch (0: silence) and the
  // sample it lands on, counted from the stream's first sample.
  using ChangeObserver = std::function<void(int hz, std::int64_t sample)>;

  // The program changes the tone (0: silence) at `now`.
  void Tone(int hz, nanoseconds now) { timeline_.Schedule(hz, now); }
  // The device asks at `now` for the next out.size() samples.
  void Fill(std::span<float> out, nanoseconds now);
  // The program is done: silence after the changes already made.
  void Finish(nanoseconds now);
  // True once every change has been played and its fade has died away.
  bool PlayedOut() const;
  // True once, besides, the sound has settled to exact silence: the device
  // may stop asking for samples until the next change.
  bool Resting() const { return PlayedOut() && synth_.AtRest(); }
  // When, on the program's clock, the last change played has faded out.
  nanoseconds QuietSince() const { return last_played_.value_or(nanoseconds{}) + kFadeTail; }
  // The device stops asking for a while: the next Fill anchors the stream to
  // the clock afresh rather than catch up on the pause, which would delay
  // the next tone by the pause's length.
  void Sleep() { anchored_ = false; }
  // The device is gone: the changes waiting are dropped and the sound stops
  // where it is, so nothing stale plays once a device asks again.
  void Stop();

  // For a record of what is heard; costs nothing while none is set.
  void ObserveChanges(ChangeObserver observer) { observer_ = std::move(observer); }
  // Samples filled so far: the index of the next one.
  std::int64_t Filled() const { return filled_; }

 private:
  void FollowClock(nanoseconds now);

  ToneTimeline timeline_;
  SquareSynth synth_;
  nanoseconds cursor_{};  // the program's time at the next sample
  std::optional<nanoseconds> last_played_;
  bool anchored_ = false;
  std::int64_t filled_ = 0;
  ChangeObserver observer_;
};

}  // namespace platform::sound
