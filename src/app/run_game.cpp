#include "app/run_game.h"

#include <memory>

#include "app/game_state.h"
#include "console/setup_screen.h"
#include "quiz/quiz.h"
#include "screens/screens.h"

namespace lexibravo {

void RunGame(platform::Console& console) {
  // The bank makes the state large; keep it off the stack.
  auto game = std::make_unique<GameState>(console);
  SetupDisplayAndSound(*game);
  NewGame(*game);
  ShowIntroLogo(*game);
  ShowInstructions(*game);
  ShowOrderingNotice(*game, true);
  DrawGameScreen(*game);
  for (;;) {
    NextQuestion(*game);
    AnswerQuestion(*game);
  }
}

}  // namespace lexibravo
