// SPDX-License-Identifier: GPL-2.0-or-later
// The question bank: 100 questions of one or two lines, four answers and an
// optional note. The right answer's position follows from the bank index.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/state/bank_texts.h"

namespace lexibravo {

// One question as the bank's text table writes it; empty means absent.
struct QuestionEntry {
  std::string_view line1;
  std::string_view line2;
  std::array<std::string_view, 4> answers;
  std::string_view note;
};

// The texts in bank order: element 0 is bank index 1.
extern const std::array<QuestionEntry, kBankSize> kQuestionEntries;

// Fills the bank from kQuestionEntries.
void LoadQuestionBank(QuestionBank& bank);

// Position 1..4 of the right answer: 1 for indexes 1..25, 2 for 26..50, 3 for
// 51..75, 4 for 76..100.
std::int16_t CorrectAnswerFor(std::int16_t index);

}  // namespace lexibravo
