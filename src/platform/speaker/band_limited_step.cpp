// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/speaker/band_limited_step.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::sound {
namespace {

using Table = std::array<StepWeights, kStepPhases + 1>;

// Blackman-windowed sinc at distance x (in samples) from the change.
double WindowedSinc(double x) {
  constexpr double kPi = std::numbers::pi;
  constexpr double kCutoff = kStepCutoffHz / kSampleRate;  // cycles per sample
  constexpr double kHalfWidth = kStepTaps / 2.0;
  if (std::abs(x) >= kHalfWidth) return 0.0;
  // At x = 0 the sinc's limit, twice the cutoff, stands in for the division by zero.
  const double sinc = x == 0.0 ? 2.0 * kCutoff : std::sin(2.0 * kPi * kCutoff * x) / (kPi * x);
  const double w = x / kHalfWidth;  // -1..1
  // Blackman window: 0.42 + 0.5 + 0.08 = 1 at the centre and 0.42 - 0.5 + 0.08 = 0 at the edges,
  // so the cut sinc ends smoothly.
  const double window = 0.42 + 0.5 * std::cos(kPi * w) + 0.08 * std::cos(2.0 * kPi * w);
  return sinc * window;
}

Table MakeTable() {
  Table table{};
  for (int phase = 0; phase <= kStepPhases; ++phase) {
    const double fraction = static_cast<double>(phase) / kStepPhases;
    StepWeights& weights = table[phase];
    double sum = 0.0;
    for (int tap = 0; tap < kStepTaps; ++tap) {
      // The offset puts the change `fraction` of a sample after tap kStepTaps / 2 - 1, so phase 0
      // and phase kStepPhases lie one sample apart.
      weights[tap] = WindowedSinc(tap - (kStepTaps / 2 - 1) - fraction);
      sum += weights[tap];
    }
    // Exactly unit area: the level after the change is exact, whatever the phase.
    for (double& weight : weights) weight /= sum;
  }
  return table;
}

}  // namespace

StepWeights BandLimitedStep(double fraction) {
  static const Table table = MakeTable();
  const double position = fraction * kStepPhases;
  // Clamped so that fraction 1 blends phases kStepPhases - 1 and kStepPhases with blend 1 and
  // never reads past the table.
  const int phase = std::min(static_cast<int>(position), kStepPhases - 1);
  const double blend = position - phase;
  StepWeights weights;
  for (int tap = 0; tap < kStepTaps; ++tap) {
    // Linear blend of neighbouring phases; each sums to 1, so the blend does too.
    weights[tap] = table[phase][tap] + blend * (table[phase + 1][tap] - table[phase][tap]);
  }
  return weights;
}

}  // namespace platform::sound
