// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/browser/browser_speaker.h"

#include <emscripten.h>

#include <chrono>
#include <cstdint>

// The page's side: Module.page.audio (page_audio.js) and the tone logs
// Module.page.tones (page.js).

EM_JS(int, lexi_audio_live, (), { return Module.page.audio.live ? 1 : 0; });

EM_JS(double, lexi_audio_queued, (), { return Module.page.audio.queuedFrames; });

EM_JS(double, lexi_audio_posted, (), { return Module.page.audio.postedFrames; });

// A copy out of the program's memory, which the worklet then owns.
EM_JS(void, lexi_audio_post, (const float* samples, int count), {
  Module.page.audio.post(HEAPF32.slice(samples >> 2, (samples >> 2) + count));
});

EM_JS(int, lexi_tones_recorded, (), { return Module.page.tones.recording() ? 1 : 0; });

EM_JS(void, lexi_tone_made, (int hz, double ms), { Module.page.tones.made(hz, ms); });

EM_JS(void, lexi_tone_played, (int hz, double frame), { Module.page.tones.played(hz, frame); });

namespace platform {

BrowserSpeaker::BrowserSpeaker() : recording_(lexi_tones_recorded() != 0) {
  if (!recording_) return;
  ahead_.ObserveChanges([this](int hz, std::int64_t sample) {
    lexi_tone_played(hz, first_frame_ + static_cast<double>(sample));
  });
}

bool BrowserSpeaker::Live() {
  if (lexi_audio_live() != 0) return true;
  ahead_.Drop();
  return false;
}

void BrowserSpeaker::Tone(int hz, sound::nanoseconds program_time) {
  if (recording_) lexi_tone_made(hz, std::chrono::duration<double, std::milli>(program_time).count());
  if (Live()) ahead_.Tone(hz, program_time);
}

void BrowserSpeaker::Pump(sound::nanoseconds now) {
  if (!ahead_.NextPump() || !Live()) return;
  Post(ahead_.Pump(now, Queued()));
}

void BrowserSpeaker::Finish(sound::nanoseconds now) {
  if (!Live()) return;
  Post(ahead_.Finish(now, Queued()));
}

std::int64_t BrowserSpeaker::Queued() {
  // Everything the stream renders is posted at once, so the stream's samples
  // follow on from what the page had been handed before.
  if (recording_) first_frame_ = lexi_audio_posted() - static_cast<double>(ahead_.Rendered());
  return static_cast<std::int64_t>(lexi_audio_queued());
}

void BrowserSpeaker::Post(std::span<const float> samples) {
  if (!samples.empty()) lexi_audio_post(samples.data(), static_cast<int>(samples.size()));
}

}  // namespace platform
