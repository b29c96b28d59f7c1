// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/display/display_profile.h"
#include "game/quiz/game_texts.h"
#include "game/quiz/quiz.h"
#include "game/screens/screens.h"

namespace lexibravo {
namespace {

// Centres a question line on column 41.
int QuestionColumn(std::size_t length) { return 41 - static_cast<int>((length + 1) / 2); }

}  // namespace

void NextQuestion(GameState& game) {
  platform::Console& c = game.Pc;
  ++game.QuestionNumber;
  if (game.QuestionNumber > kBankSize) EndGame(game, true);

  // Erase the last round inside the frame; the window keeps column 80 (the
  // frame's right side) out of reach of the clearing.
  SetForeground(game, 11, 7);
  SetBackground(game, 0, 0);
  c.SetWindow(1, 1, 79, 25);
  for (int row : {6, 7, 20, 22, 10}) {
    c.MoveCursor(2, row);
    c.ClearToLineEnd();
  }
  for (int i = 1; i <= 4; ++i) {
    c.MoveCursor(6, game.AnswerRows[i]);
    c.ClearToLineEnd();
  }
  c.SetWindow(1, 1, 80, 25);

  SetForeground(game, 2, 7);
  SetBackground(game, 0, 0);
  c.MoveCursor(2, 10);
  c.WriteText(text::kAnswerPrompt);

  // Rejection sampling: at most 99 indexes are taken when this runs.
  do {
    game.CurrentQuestion = static_cast<std::int16_t>(c.RandomBelow(kBankSize) + 1);
  } while (game.AskedSet.test(static_cast<std::size_t>(game.CurrentQuestion)));
  game.AskedSet.set(static_cast<std::size_t>(game.CurrentQuestion));

  ShowStatus(game, false);

  SetForeground(game, 14, 9);
  SetBackground(game, 0, 0);
  const auto& line1 = game.Bank.QuestionText[game.CurrentQuestion][1];
  const auto& line2 = game.Bank.QuestionText[game.CurrentQuestion][2];
  if (line2.Empty()) {
    c.MoveCursor(QuestionColumn(line1.Length()), 7);
    c.WriteText(line1.View());
  } else {
    c.MoveCursor(QuestionColumn(line1.Length()), 6);
    c.WriteText(line1.View());
    c.MoveCursor(QuestionColumn(line2.Length()), 7);
    c.WriteText(line2.View());
  }

  SetForeground(game, 11, 7);
  for (int i = 1; i <= 4; ++i) {
    c.MoveCursor(6, game.AnswerRows[i]);
    c.WriteText(game.Bank.AnswerText[game.CurrentQuestion][i].View());
  }
  SetBackground(game, 0, 0);
}

}  // namespace lexibravo
