// SPDX-License-Identifier: GPL-2.0-or-later
// The PC speaker in the browser page. The speaker's stream is rendered on the
// program's own thread, on the program's clock, a few tens of milliseconds
// ahead (see render_ahead.h), and handed in blocks to the page's audio
// worklet (web/page_audio.js), which plays them in order. Nothing calls in
// from outside: the console pumps it in every wait and wakes for NextPump;
// while the stream rests nothing is rendered, posted or woken for. Until the
// page's audio plays (the first key or tap starts it; a browser without an
// audio worklet never does) tones are dropped. With the page's recordTones
// set, the tones made and the changes handed to Web Audio are logged in
// tonesMade and tonesPlayed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/speaker/render_ahead.h"

namespace platform {

class BrowserSpeaker {
 public:
  BrowserSpeaker();
  BrowserSpeaker(const BrowserSpeaker&) = delete;
  BrowserSpeaker& operator=(const BrowserSpeaker&) = delete;

  // A square wave of hz from program_time on, or silence for 0.
  void Tone(int hz, sound::nanoseconds program_time);
  // Hands the page's audio what it needs soon. Cheap while the stream rests.
  // `now` is on the tones' clock but keeps to the real time: while the
  // program sleeps, the real time, not the end of its delay (which a tone
  // made after the delay is stamped with), or the sound runs dry.
  void Pump(sound::nanoseconds now);
  // When the console must wake to pump again; none while the stream rests.
  std::optional<sound::nanoseconds> NextPump() const { return ahead_.NextPump(); }
  // The program is done: the rest of its sound is handed over at once, so it
  // plays out after the program has gone.
  void Finish(sound::nanoseconds now);

 private:
  // Whether the page's audio plays; while it does not, nothing is kept.
  bool Live();
  // Samples handed to the page and not yet played.
  std::int64_t Queued();
  void Post(std::span<const float> samples);

  sound::RenderAhead ahead_;
  const bool recording_;
  // The page's index of the stream's first sample, for tonesPlayed.
  double first_frame_ = 0.0;
};

}  // namespace platform
