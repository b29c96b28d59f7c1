// The speaker as a stream: tone changes stamped on the program's clock go in,
// samples at kSampleRate come out, each change at the sample where its time
// falls. The device's callback time anchors the program's clock to the
// stream, kPlaybackDelay behind so that changes are never late in a steady
// stream; the anchor follows the device slowly, so pauses keep their length.
// Pure: the caller supplies every time, so it can be driven offline.
#pragma once

#include <optional>
#include <span>

#include "console/platform/speaker/square_synth.h"
#include "console/platform/speaker/tone_timeline.h"

namespace platform::sound {

class SpeakerStream {
 public:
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
  // The device stops asking for a while: the next Fill anchors the stream to
  // the clock afresh rather than catch up on the pause, which would delay
  // the next tone by the pause's length.
  void Sleep() { anchored_ = false; }

 private:
  void FollowClock(nanoseconds now);

  ToneTimeline timeline_;
  SquareSynth synth_;
  nanoseconds cursor_{};  // the program's time at the next sample
  std::optional<nanoseconds> last_played_;
  bool anchored_ = false;
};

}  // namespace platform::sound
