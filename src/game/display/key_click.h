// SPDX-License-Identifier: GPL-2.0-or-later
// The click that answers a key the screens take.
#pragma once

#include "game/state/game_state.h"

namespace lexibravo {

// A 350 Hz click of 40 ms and 50 ms of silence, when sound is on.
void Beep(GameState& game);

}  // namespace lexibravo
