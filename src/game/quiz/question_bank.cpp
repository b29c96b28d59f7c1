// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/quiz/question_bank.h"

namespace lexibravo {

// Notes and both question lines for indexes 1..kBankSize are blanked first, so an entry with an
// empty line2 or note leaves that slot empty; answers are always overwritten by the loop.
void LoadQuestionBank(QuestionBank& bank) {
  for (int i = 1; i <= kBankSize; ++i) {
    bank.NoteText[i] = "";
    bank.QuestionText[i][1] = "";
    bank.QuestionText[i][2] = "";
  }
  // One entry from each quarter in turn: 1, 26, 51, 76, 2, 27, ...
  constexpr int kQuarter = kBankSize / 4;
  for (int k = 1; k <= kQuarter; ++k) {
    for (int quarter = 0; quarter < 4; ++quarter) {
      // For example, k = 3 and quarter = 2 give index 53, which is read from element 52.
      const int index = k + quarter * kQuarter;
      // The bank is indexed from 1 and kQuestionEntries from 0.
      const QuestionEntry& entry = kQuestionEntries[static_cast<std::size_t>(index - 1)];
      bank.QuestionText[index][1] = entry.line1;
      if (!entry.line2.empty()) bank.QuestionText[index][2] = entry.line2;
      for (int a = 1; a <= 4; ++a) bank.AnswerText[index][a] = entry.answers[static_cast<std::size_t>(a - 1)];
      if (!entry.note.empty()) bank.NoteText[index] = entry.note;
    }
  }
}

// Depends only on the index. An index below 1 gives 1 and one above 100 gives 4.
std::int16_t CorrectAnswerFor(std::int16_t index) {
  if (index <= 25) return 1;
  if (index <= 50) return 2;
  if (index <= 75) return 3;
  return 4;
}

}  // namespace lexibravo
