// SPDX-License-Identifier: GPL-2.0-or-later
// The speaker's sound, rendered offline: a square wave whose edges are
// band-limited steps, faded in and out over a few milliseconds, through a
// gentle high-pass and low-pass like a small speaker's cone. Knows nothing of
// devices or clocks: it renders the next samples of one fixed-rate stream.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/speaker/speaker_tuning.h"

namespace platform::sound {

class SquareSynth {
 public:
  // From the next sample on: a square wave of hz, or silence for 0 (also for
  // pitches no one could hear). The pitch changes without breaking the wave.
  void SetTone(int hz);
  // The next out.size() samples of the stream, about -1..1.
  void Render(std::span<float> out);
  // True once the sound has died away completely, fade and filters too:
  // every sample until the next SetTone is then exactly 0.
  bool AtRest() const;

 private:
  static constexpr int kRingSize = 64;  // room for one step's window
  static_assert(kRingSize >= kStepTaps + 2 && (kRingSize & (kRingSize - 1)) == 0);

  void Advance();          // the wave from sample next_ to next_ + 1
  float Emit();            // the oldest sample no later change can reach
  double& Delta(std::int64_t sample) { return deltas_[sample & (kRingSize - 1)]; }
  double Level() const;    // the unfiltered level at the current phase

  // Changes of level, by the sample they happen at; their running sum is the
  // wave. Starts so that the first emitted sample is sample 0.
  std::array<double, kRingSize> deltas_{};
  std::int64_t next_ = kStepTaps / 2 - 1;

  double phase_ = 0.0;      // 0..1 through a cycle; the first half is high
  double increment_ = 0.0;  // cycles per sample
  double envelope_ = 0.0;   // 0..1, ramps towards target_
  double target_ = 0.0;
  double high_passed_ = 0.0;
  double low_passed_ = 0.0;
};

}  // namespace platform::sound
