// SPDX-License-Identifier: GPL-2.0-or-later
// The rules on a blue screen. The wait keeps drawing random numbers, so where
// the game starts in the random sequence depends on how long the player reads.
#include <string_view>

#include "game/display/display_profile.h"
#include "game/display/key_click.h"
#include "game/display/key_reading.h"
#include "game/screens/instructions_text.h"
#include "game/screens/screens.h"

namespace lexibravo {
namespace {

namespace text = instructions_text;

constexpr char kLowerHalfBlock = static_cast<char>(220);
constexpr char kUpperHalfBlock = static_cast<char>(223);
constexpr int kTitleWidth = 22;

void WriteAt(GameState& game, int column, int row, std::string_view s) {
  game.Pc.MoveCursor(column, row);
  game.Pc.WriteText(s);
}

void WriteBar(GameState& game, int row, char glyph) {
  game.Pc.MoveCursor(29, row);
  for (int i = 0; i < kTitleWidth; ++i) game.Pc.WriteText(glyph);
}

// On colour the two half-block bars and the red title row make one red box.
void DrawTitleBlock(GameState& game) {
  SetBackground(game, 1, 0);
  SetForeground(game, 15, 7);
  WriteAt(game, 26, 2, text::kProduction);
  SetForeground(game, 4, 7);
  WriteBar(game, 3, kLowerHalfBlock);
  SetBackground(game, 4, 7);
  SetForeground(game, 14, 0);
  WriteAt(game, 29, 4, text::kTitle);
  SetBackground(game, 1, 0);
  SetForeground(game, 4, 7);
  WriteBar(game, 5, kUpperHalfBlock);
  SetBackground(game, 1, 0);
  SetForeground(game, 13, 9);
  WriteAt(game, 25, 6, text::kOwnership);
}

void DrawRules(GameState& game) {
  game.Pc.MoveCursor(1, 8);
  SetForeground(game, 11, 7);
  for (std::string_view line : text::kRules) {
    if (!line.empty()) game.Pc.WriteText(line);
    game.Pc.WriteLineBreak();
  }
}

}  // namespace

void ShowInstructions(GameState& game) {
  platform::Console& console = game.Pc;
  SetBackground(game, 1, 0);
  console.ClearWindow();
  SetCursorShape(game, CursorHidden);
  SetBorder(game, 1);

  DrawTitleBlock(game);
  DrawRules(game);
  SetForeground(game, 0, 7);
  WriteAt(game, 32, 25, text::kPrompt);

  do {
    console.RandomBelow(32767);
  } while (!console.KeyWaiting());

  Beep(game);
  FlushKeys(game);
}

}  // namespace lexibravo
