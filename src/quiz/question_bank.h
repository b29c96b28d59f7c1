// The question bank: 100 questions of one or two lines, four answers and an
// optional note. The right answer's position follows from the bank index.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "app/short_string.h"

namespace lexibravo {

inline constexpr int kBankSize = 100;

// One question as the bank's text table writes it; empty means absent.
struct QuestionEntry {
  std::string_view line1;
  std::string_view line2;
  std::array<std::string_view, 4> answers;
  std::string_view note;
};

// The texts in bank order: element 0 is bank index 1.
extern const std::array<QuestionEntry, kBankSize> kQuestionEntries;

struct QuestionBank {
  OneBased<OneBased<ShortString<75>, 2>, kBankSize> QuestionText;
  OneBased<OneBased<ShortString<69>, 4>, kBankSize> AnswerText;
  OneBased<ShortString<75>, kBankSize> NoteText;
};

// Fills the bank from kQuestionEntries.
void LoadQuestionBank(QuestionBank& bank);

// Position 1..4 of the right answer: 1 for indexes 1..25, 2 for 26..50, 3 for
// 51..75, 4 for 76..100.
std::int16_t CorrectAnswerFor(std::int16_t index);

}  // namespace lexibravo
