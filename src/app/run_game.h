// SPDX-License-Identifier: GPL-2.0-or-later
// The program: set-up, intro, rules and notice, then question rounds until
// one of the screens ends the program.
#pragma once

#include "game/state/game_state.h"
#include "platform/console.h"

namespace lexibravo {

// The whole run on a fresh game state.
[[noreturn]] void RunGame(platform::Console& console);
// The whole run on the given state, which a test may watch.
[[noreturn]] void RunGame(GameState& game);

}  // namespace lexibravo
