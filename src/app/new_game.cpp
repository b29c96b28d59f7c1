// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/new_game.h"

#include "game/quiz/question_bank.h"

namespace lexibravo {

void NewGame(GameState& game) {
  game.RatingText = "LEXIBRAVO!";
  game.MissesLeft = 10;
  game.QuestionNumber = 0;
  game.CorrectCount = 0;
  game.AccentHistory = {};
  const std::int16_t history[] = {15, 15, 15, 1};
  // Slot 0 keeps the zero from the reset above; only slots 1 to 4 get these values.
  for (int i = 1; i <= 4; ++i) game.AccentHistory[i] = history[i - 1];
  const std::int16_t rows[] = {12, 14, 16, 18};
  // Answer slots 1 to 4 get rows two apart: 12, 14, 16 and 18.
  for (int i = 1; i <= 4; ++i) game.AnswerRows[i] = rows[i - 1];
  game.AskedSet.reset();
  LoadQuestionBank(game.Bank);
}

}  // namespace lexibravo
