// SPDX-License-Identifier: GPL-2.0-or-later
// One round on the drawn game screen with a chosen bank question.
#pragma once

#include <string>

#include "game_fixture.h"
#include "game/quiz/quiz.h"

namespace lexibravo::testing {

// Marks every other bank index as asked, so the next round draws `index`.
inline void AskNext(GameState& game, int index) {
  game.AskedSet.set();
  game.AskedSet.reset(0);
  game.AskedSet.reset(static_cast<std::size_t>(index));
}

struct RoundFixture : GameFixture {
  explicit RoundFixture(int index, bool color = true, bool sound = true) : GameFixture(color, sound), index(index) {}

  // Draws the screen and plays one round; Run returns when the round waits.
  RunResult Start() {
    return Run([this](GameState& g) {
      DrawGameScreen(g);
      AskNext(g, index);
      NextQuestion(g);
      round_started_us = console.NowUs();
      AnswerQuestion(g);
      returned = true;
    });
  }

  // Types a character key, or presses an extended key by name; then lets the
  // round go on.
  RunResult Send(const char* key, bool extended) {
    if (extended) {
      console.Press(key);
    } else {
      console.Type(key);
    }
    return Resume();
  }

  int index;
  bool returned = false;
  long round_started_us = 0;
};

}  // namespace lexibravo::testing
