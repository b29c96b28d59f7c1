// SPDX-License-Identifier: GPL-2.0-or-later
// A level change as a band-limited step: the weights with which one change
// spreads over the samples around it, so edges between samples alias no
// images of harmonics above half the sample rate back into the audible band.
#pragma once

#include <array>

#include "platform/speaker/speaker_tuning.h"

namespace platform::sound {

using StepWeights = std::array<double, kStepTaps>;

// The impulse of a unit change that happens `fraction` (0..1] of a sample
// after sample kStepTaps / 2 - 1 of the returned window. The weights sum to 1,
// so a running sum of them is a step of height 1.
StepWeights BandLimitedStep(double fraction);

}  // namespace platform::sound
