// SPDX-License-Identifier: GPL-2.0-or-later
// The information screens around the game.
#pragma once

#include "game/state/game_state.h"

namespace lexibravo {

// The animated title: colour-cycling logo until a key.
void ShowIntroLogo(GameState& game);
// The rules on a blue screen; stirs the random generator while it waits.
void ShowInstructions(GameState& game);
// The framed shareware notice; lower-case q ends the program here.
void ShowOrderingNotice(GameState& game, bool AtStart);
// The results over the game screen, then the notice and the catalogue.
[[noreturn]] void EndGame(GameState& game, bool Finished);
// The two score lines of the results screen (rows 7 and 8).
void ShowFinalScore(GameState& game);
// The maker's other games; ends the program.
[[noreturn]] void ShowCatalogue(GameState& game);

}  // namespace lexibravo
