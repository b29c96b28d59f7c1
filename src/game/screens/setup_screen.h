// SPDX-License-Identifier: GPL-2.0-or-later
// The first screen: seeds the random generator and asks colour or monochrome
// and sound on or off.
#pragma once

#include "game/state/game_state.h"

namespace lexibravo {

void SetupDisplayAndSound(GameState& game);

}  // namespace lexibravo
