// SPDX-License-Identifier: GPL-2.0-or-later
// The answer prompt's sound effects on the speaker.
#pragma once

#include "platform/console.h"

namespace lexibravo {

// A falling sweep from 1000 Hz to 20 Hz, 491 changes with no pause.
void PlayRejectedKeySweep(platform::Console& console);
// Eleven rising steps of k ms each, k = 5..15: 110 ms.
void PlayRightAnswerRise(platform::Console& console);
// Twenty-five falling runs of twenty steps: 1575 ms.
void PlayWrongAnswerFall(platform::Console& console);

}  // namespace lexibravo
