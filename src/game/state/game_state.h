// SPDX-License-Identifier: GPL-2.0-or-later
// The program's one game state: every procedure of the game reads and writes
// this value, so a test can run many games in one process.
#pragma once

#include <bitset>
#include <cstdint>

#include "platform/console.h"
#include "platform/text_screen.h"
#include "game/state/bank_texts.h"
#include "game/state/short_string.h"

namespace lexibravo {

struct GameState {
  explicit GameState(platform::Console& pc) : Pc(pc) {}

  platform::Console& Pc;  // the PC the game runs on: screen, keys, speaker, clock

  bool ColorDisplay = true;  // false: monochrome profile
  bool SoundOn = true;
  std::int16_t MissesLeft = 10;
  std::int16_t QuestionNumber = 0;  // rounds started
  std::int16_t CorrectCount = 0;
  std::int16_t CurrentQuestion = 1;  // bank index on the screen
  std::int16_t ChosenAnswer = 1;
  std::bitset<kBankSize + 1> AskedSet;  // bank indexes 1..100 already presented
  ShortString<30> RatingText;
  OneBased<std::int16_t, 4> AnswerRows;      // screen rows of answers 1..4
  OneBased<std::int16_t, 4> AccentHistory;   // element 1 the most recent pick
  std::uint8_t KeyChar = 0;                  // last key character read

  platform::Registers VideoRegisters;  // kept between video service calls
  QuestionBank Bank;
};

}  // namespace lexibravo
