// SPDX-License-Identifier: GPL-2.0-or-later
// The first screen: it seeds the random generator, then asks for the display
// and the sound, each question showing its default under a block cursor. The
// waits keep drawing random numbers, so the player's timing stirs the sequence.
#include "game/screens/setup_screen.h"

#include <string_view>

#include "game/display/display_profile.h"
#include "game/display/key_click.h"
#include "game/display/key_reading.h"

namespace lexibravo {
namespace {

constexpr std::string_view kTitle = "LEXIBRAVO - VOLUME I";
constexpr std::string_view kDisplayQuestion = "Color or Monochrome (C/M)? C";
constexpr std::string_view kSoundQuestion = "Do you want sound ON (Y/N)? Y";
constexpr int kQuestionColumn = 26;
constexpr int kDisplayRow = 10;
constexpr int kSoundRow = 14;
constexpr std::string_view kBlankQuestion = "                              ";  // columns 26-55
static_assert(kBlankQuestion.size() == 30);

void WriteQuestion(GameState& game, int row, std::string_view question) {
  game.Pc.MoveCursor(kQuestionColumn, row);
  game.Pc.WriteText(question);
}

// The key pressed is never echoed: the cursor sits on the default letter.
void StepBackOntoDefault(GameState& game) {
  game.Pc.MoveCursor(game.Pc.CursorColumn() - 1, game.Pc.CursorRow());
}

// Keys typed before the question was shown never answer it. The wait stirs the
// generator; the answer is left in KeyChar.
void AwaitAnswer(GameState& game) {
  FlushKeys(game);
  do {
    game.Pc.RandomBelow(32767);
  } while (!game.Pc.KeyWaiting());
  ReadKeyChar(game);
}

}  // namespace

void SetupDisplayAndSound(GameState& game) {
  platform::Console& console = game.Pc;
  console.SeedRandomFromClock();
  // Until the player answers, the profile procedures act for colour; so the
  // border is set on every display.
  game.ColorDisplay = true;
  SetBorder(game, 4);
  console.ClearWindow();
  SetForeground(game, 15, 15);
  console.MoveCursor(30, 2);
  console.WriteText(kTitle);
  SetBackground(game, 0, 0);
  SetForeground(game, 9, 9);

  WriteQuestion(game, kDisplayRow, kDisplayQuestion);
  SetCursorShape(game, CursorBlock);
  StepBackOntoDefault(game);
  AwaitAnswer(game);
  if (UpCase(game.KeyChar) == 'M') game.ColorDisplay = false;
  FlushKeys(game);  // also an extended key's scan code, which may read as 'M'

  WriteQuestion(game, kDisplayRow, kBlankQuestion);
  WriteQuestion(game, kSoundRow, kSoundQuestion);
  StepBackOntoDefault(game);
  AwaitAnswer(game);
  game.SoundOn = UpCase(game.KeyChar) != 'N';
  Beep(game);  // heard only when sound is now on
  FlushKeys(game);

  console.ClearWindow();
  SetBorder(game, 0);
  SetCursorShape(game, CursorHidden);
}

}  // namespace lexibravo
