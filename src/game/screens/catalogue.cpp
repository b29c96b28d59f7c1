// SPDX-License-Identifier: GPL-2.0-or-later
// The last screen: the maker's other games. It ends the program without
// waiting, so the catalogue is what stays on the screen.
#include <string_view>

#include "game/display/display_profile.h"
#include "game/display/key_reading.h"
#include "game/screens/catalogue_text.h"
#include "game/screens/screens.h"

namespace lexibravo {
namespace {

namespace text = catalogue_text;

void WriteLine(GameState& game, std::string_view s) {
  game.Pc.WriteText(s);
  game.Pc.WriteLineBreak();
}

}  // namespace

void ShowCatalogue(GameState& game) {
  platform::Console& console = game.Pc;
  SetForeground(game, 7, 7);
  SetBorder(game, 0);
  SetBackground(game, 0, 0);
  console.ClearWindow();

  console.MoveCursor(30, 1);
  console.WriteText(text::kTitle);
  console.MoveCursor(26, 2);
  console.WriteText(text::kProduction);

  console.MoveCursor(1, console.CursorRow() + 2);
  WriteLine(game, text::kHeader);
  console.WriteLineBreak();

  for (const text::Entry& entry : text::kEntries) {
    WriteLine(game, entry.title_line);
    for (std::string_view line : entry.continuation) {
      if (!line.empty()) WriteLine(game, line);
    }
    console.WriteLineBreak();
  }

  WriteLine(game, text::kGreeting);
  console.WriteText(text::kSignature);

  SetCursorShape(game, CursorNormal);
  FlushKeys(game);
  console.TerminateProgram();
}

}  // namespace lexibravo
