// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/run_game.h"

#include <memory>

#include "app/new_game.h"
#include "game/screens/setup_screen.h"
#include "game/quiz/quiz.h"
#include "game/screens/screens.h"

namespace lexibravo {

void RunGame(platform::Console& console) {
  // The bank makes the state large; keep it off the stack.
  auto game = std::make_unique<GameState>(console);
  RunGame(*game);
}

void RunGame(GameState& game) {
  SetupDisplayAndSound(game);
  NewGame(game);
  ShowIntroLogo(game);
  ShowInstructions(game);
  ShowOrderingNotice(game, true);
  DrawGameScreen(game);
  // No exit of its own: the rounds end the program through the results.
  for (;;) {
    NextQuestion(game);
    AnswerQuestion(game);
  }
}

}  // namespace lexibravo
