// A new game: the state's initial values, then the question bank.
#pragma once

#include "state/game_state.h"

namespace lexibravo {

void NewGame(GameState& game);

}  // namespace lexibravo
