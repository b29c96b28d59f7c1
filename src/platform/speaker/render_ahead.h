// SPDX-License-Identifier: GPL-2.0-or-later
// The speaker's stream for a player that plays samples from a queue which
// the program's own thread fills (the browser's audio worklet). No callback
// asks for samples there: the program pumps on its own clock, and each pump
// tops the queue up to kQueueAhead, enough to ride out a late wake-up and
// no more, as every queued sample delays the sound. The stream is asked as
// by a device whose buffer is kQueueAhead long, so its own timing (the
// playback delay, the gaps between changes, following a drifting player)
// holds here as it does for a device: what is rendered always lies
// kPlaybackDelay behind the program's clock, and sounds kQueueAhead later.
// Pure: the caller supplies the clock and the queue's depth.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/speaker/speaker_stream.h"

namespace platform::sound {

// Queued after every pump: a wake-up kPumpEvery apart that comes up to this
// much later still finds samples queued.
inline constexpr nanoseconds kQueueAhead = 40ms;
// The pace of wake-ups the queue asks for while sound plays.
inline constexpr nanoseconds kPumpEvery = 10ms;
// Less missing than this waits for a later pump: fewer, larger blocks.
inline constexpr nanoseconds kSmallestBlock = 5ms;

class RenderAhead {
 public:
  // The program changes the tone (0: silence) at `now`.
  void Tone(int hz, nanoseconds now);
  // At `now`, with `queued` samples handed to the player and not yet played:
  // the samples to hand over now, empty when none are due. Valid until the
  // next call. `now` keeps to the real time, and no tone made after it is
  // stamped earlier: while the program sleeps it is the real time, not the
  // end of the delay.
  std::span<const float> Pump(nanoseconds now, std::int64_t queued);
  // When to pump next, on the program's clock: none while the stream rests.
  std::optional<nanoseconds> NextPump() const { return next_pump_; }
  // The program is done at `now`: all that its changes still have to play,
  // and the fade after them (at most kDrainLimit), to hand over at once.
  std::span<const float> Finish(nanoseconds now, std::int64_t queued);
  // The player has stopped (no audio, or the browser suspended it): the
  // changes waiting and the sound playing are dropped, and the stream rests.
  void Drop();

  // Every change played, with its sample counted from the stream's first.
  void ObserveChanges(SpeakerStream::ChangeObserver observer) { stream_.ObserveChanges(std::move(observer)); }
  // Samples rendered so far: the index of the next one.
  std::int64_t Rendered() const { return stream_.Filled(); }

 private:
  void TopUp(nanoseconds now, std::int64_t queued);  // appends to block_
  void RestIfDone();

  SpeakerStream stream_;
  std::vector<float> block_;
  std::optional<nanoseconds> next_pump_;
};

}  // namespace platform::sound
