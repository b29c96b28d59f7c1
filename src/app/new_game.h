// SPDX-License-Identifier: GPL-2.0-or-later
// A new game: the state's initial values, then the question bank.
#pragma once

#include "game/state/game_state.h"

namespace lexibravo {

void NewGame(GameState& game);

}  // namespace lexibravo
