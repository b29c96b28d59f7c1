// SPDX-License-Identifier: GPL-2.0-or-later
#include <cmath>

#include "game/display/display_profile.h"
#include "game/quiz/game_texts.h"
#include "game/quiz/quiz.h"

namespace lexibravo {

// The share is 100 divided by (questions / right answers), so 15 right of 20 gives 100 * (1 /
// 1.333...) = 75. With no right answers the value stays 0, except on question 1, where it is 100.
std::string_view RatingFor(int question_number, int correct_count) {
  double value = 0.0;
  if (correct_count > 0) {
    // The share of right answers, computed in this order.
    value = 100.0 * (1.0 / (static_cast<double>(question_number) / correct_count));
  } else if (question_number == 1) {
    value = 100.0;
  }
  const long rounded = std::lround(value);  // halves away from zero
  for (const auto& band : text::kRatingBands) {
    if (rounded >= band.low && rounded <= band.high) return band.text;
  }
  // Reached only when no band matched; a value from 90 to 100 then gets the top rating, or its
  // late variant after question 85.
  if (rounded >= 90 && rounded <= 100) return question_number <= 85 ? text::kTopRating : text::kTopRatingLate;
  return {};
}

// Writes the three counts at fixed columns of row 2, then the rating text, in one colour pair.
void ShowStatus(GameState& game, bool UpdateRating) {
  platform::Console& c = game.Pc;
  SetBackground(game, 1, 7);
  SetForeground(game, 15, 0);
  c.MoveCursor(12, 2);
  c.WriteText(game.QuestionNumber);
  c.MoveCursor(25, 2);
  c.WriteText(game.CorrectCount);
  c.MoveCursor(42, 2);
  // Blanks the misses cell first, because writing 9 over 10 would otherwise leave "90" on screen.
  c.WriteText("   ");
  c.MoveCursor(42, 2);
  c.WriteText(game.MissesLeft);
  if (UpdateRating) {
    const std::string_view rating = RatingFor(game.QuestionNumber, game.CorrectCount);
    // An empty result keeps the rating shown before.
    if (!rating.empty()) game.RatingText = rating;
  }
  c.MoveCursor(54, 2);
  c.WriteText(game.RatingText.View());
}

}  // namespace lexibravo
