// SPDX-License-Identifier: GPL-2.0-or-later
// A scripted player for whole runs: it answers the screen it is shown.
#pragma once

#include <string>

#include "app/run_game.h"
#include "game_fixture.h"
#include "game/quiz/question_bank.h"

namespace lexibravo::testing {

struct Player : GameFixture {
  using GameFixture::GameFixture;

  // Types the keys and lets the program go on until it waits again or ends.
  RunResult Press(const std::string& keys) {
    console.Type(keys);
    return Resume();
  }

  // From the set-up screen to the first question's prompt: colour or
  // monochrome, sound on or off, a key for the logo, the rules and the notice.
  RunResult StartGame(bool color = true, bool sound = true) {
    RunResult r = Run([](GameState& g) { RunGame(g); });
    for (const char* key : {color ? "c" : "m", sound ? "y" : "n", " ", " ", " "}) r = Press(key);
    return r;
  }

  bool AtContinuePrompt() const { return Bytes(22, 26, 55) == "< Press any key to continue. >"; }
  bool AtResults() const { return Bytes(22, 26, 55) == "< Press any key to end game. >"; }
  char RightKey() const { return static_cast<char>('0' + CorrectAnswerFor(game.CurrentQuestion)); }
  char WrongKey() const { return static_cast<char>('0' + CorrectAnswerFor(game.CurrentQuestion) % 4 + 1); }
};

}  // namespace lexibravo::testing
