// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/speaker/square_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/speaker/band_limited_step.h"

namespace platform::sound {
namespace {

constexpr double kFadeStep = 1000.0 / (kFadeMs * kSampleRate);  // envelope per sample

// One-pole filter coefficients for a corner at hz.
double PoleFor(double hz) { return std::exp(-2.0 * std::numbers::pi * hz / kSampleRate); }

const double kHighPassPole = PoleFor(kHighPassHz);
const double kLowPassPole = PoleFor(kLowPassHz);

// Below this a filter has settled; keeping it exactly zero avoids denormals.
constexpr double kSettled = 1e-12;

}  // namespace

void SquareSynth::SetTone(int hz) {
  if (hz <= 0 || hz > kHighestToneHz) {
    target_ = 0.0;  // fade out at the pitch that was sounding
    return;
  }
  // From rest the wave starts at the beginning of its high half; while a
  // fade is running it goes on where it is, so nothing jumps.
  if (envelope_ == 0.0) phase_ = 0.0;
  increment_ = static_cast<double>(hz) / kSampleRate;
  target_ = 1.0;
}

double SquareSynth::Level() const {
  return kAmplitude * envelope_ * (phase_ < 0.5 ? 1.0 : -1.0);
}

void SquareSynth::Advance() {
  const double level_before = Level();
  const double envelope_before = envelope_;
  envelope_ = envelope_ < target_ ? std::min(target_, envelope_ + kFadeStep)
                                  : std::max(target_, envelope_ - kFadeStep);
  if (envelope_before == 0.0 && envelope_ == 0.0) return;  // at rest

  // At most one edge per sample, as no pitch reaches half the sample rate.
  double edge_height = 0.0;
  double end = phase_ + increment_;
  double edge_phase = 0.0;
  if (phase_ < 0.5 && end >= 0.5) {
    edge_phase = 0.5;  // high to low
  } else if (end >= 1.0) {
    edge_phase = 1.0;  // low to high
  }
  if (edge_phase != 0.0) {
    const double fraction = (edge_phase - phase_) / increment_;  // 0..1
    const double envelope_at_edge =
        envelope_before + (envelope_ - envelope_before) * fraction;
    edge_height = (edge_phase == 0.5 ? -2.0 : 2.0) * kAmplitude * envelope_at_edge;
    const StepWeights weights = BandLimitedStep(fraction);
    const std::int64_t first = next_ - (kStepTaps / 2 - 1);
    for (int tap = 0; tap < kStepTaps; ++tap) Delta(first + tap) += edge_height * weights[tap];
  }
  phase_ = end >= 1.0 ? end - 1.0 : end;
  if (envelope_ == 0.0) phase_ = 0.0;

  // The envelope's share of the change is smooth: a plain delta is enough.
  Delta(next_ + 1) += Level() - level_before - edge_height;
}

float SquareSynth::Emit() {
  const std::int64_t sample = next_ - (kStepTaps / 2 - 1);
  double& delta = Delta(sample);
  // The leaky running sum is the wave through a one-pole high-pass: a square
  // wave's DC, and any level left when it stops, drains away.
  high_passed_ = kHighPassPole * high_passed_ + delta;
  low_passed_ = kLowPassPole * low_passed_ + (1.0 - kLowPassPole) * high_passed_;
  delta = 0.0;
  if (std::abs(high_passed_) < kSettled) high_passed_ = 0.0;
  if (std::abs(low_passed_) < kSettled) low_passed_ = 0.0;
  return static_cast<float>(low_passed_);
}

bool SquareSynth::AtRest() const {
  return target_ == 0.0 && envelope_ == 0.0 && high_passed_ == 0.0 && low_passed_ == 0.0 &&
         std::all_of(deltas_.begin(), deltas_.end(), [](double delta) { return delta == 0.0; });
}

void SquareSynth::Render(std::span<float> out) {
  for (float& sample : out) {
    Advance();
    sample = Emit();
    ++next_;
  }
}

}  // namespace platform::sound
