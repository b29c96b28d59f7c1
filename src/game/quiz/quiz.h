// SPDX-License-Identifier: GPL-2.0-or-later
// The quiz engine: the framed game screen, the question rounds, judging the
// answers and the status line. The bank is in question_bank.h.
#pragma once

#include <string_view>

#include "game/state/game_state.h"

namespace lexibravo {

// Frame, header, status labels, legend, prompt and answer labels, once.
void DrawGameScreen(GameState& game);
// Counts the round, draws a question not yet asked and shows it; ends the
// game once all 100 have been presented.
void NextQuestion(GameState& game);
// Waits for an answer or a quit, judges it, shows the outcome and waits for
// a key; ends the game when no misses are left.
void AnswerQuestion(GameState& game);
// The status values on row 2; with UpdateRating, the rating recomputed first.
void ShowStatus(GameState& game, bool UpdateRating);
// The rating text for these counts, or empty when no band matches.
std::string_view RatingFor(int question_number, int correct_count);

}  // namespace lexibravo
