// SPDX-License-Identifier: GPL-2.0-or-later
// The question bank as the game state holds it: for each bank index 1..100,
// one or two question lines, four answers and a note; empty means absent.
#pragma once

#include "game/state/short_string.h"

namespace lexibravo {

inline constexpr int kBankSize = 100;

struct QuestionBank {
  OneBased<OneBased<ShortString<75>, 2>, kBankSize> QuestionText;
  OneBased<OneBased<ShortString<69>, 4>, kBankSize> AnswerText;
  OneBased<ShortString<75>, kBankSize> NoteText;
};

}  // namespace lexibravo
