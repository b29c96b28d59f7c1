// SPDX-License-Identifier: GPL-2.0-or-later
// The results screen over the game screen, then the way out of the program.
#include <cstdint>
#include <string>

#include "game/state/short_string.h"
#include "game/display/display_profile.h"
#include "game/display/key_click.h"
#include "game/display/key_reading.h"
#include "game/screens/end_of_game_text.h"
#include "game/screens/screens.h"

namespace lexibravo {
namespace {

namespace text = results_text;

void WriteLineAt(GameState& game, const text::PlacedLine& line) {
  game.Pc.MoveCursor(line.column, line.row);
  game.Pc.WriteText(line.text);
}

// Each line centred on column 40, then a line break.
void WriteCentred(GameState& game, std::string_view line, int row) {
  const int length = static_cast<int>(line.size());
  // Integer halving of the length: "You scored 42 points," is 21 characters, so it starts at
  // column 40 - 10 = 30.
  game.Pc.MoveCursor(text::kCentreColumn - length / 2, row);
  game.Pc.WriteText(line);
  game.Pc.WriteLineBreak();
}

}  // namespace

void ShowFinalScore(GameState& game) {
  // Right answers plus unused misses, e.g. 60 right with 3 misses left scores 63.
  const auto score = static_cast<std::int16_t>(game.CorrectCount + game.MissesLeft);
  ShortString<69> score_line = text::kScoreLead;
  score_line += std::to_string(score);
  score_line += text::kScoreTail;
  const ShortString<69> explanation = text::kExplanation;

  SetForeground(game, 11, 9);
  SetBackground(game, 0, 0);
  WriteCentred(game, score_line, text::kScoreRow);
  WriteCentred(game, explanation, text::kExplanationRow);
}

// Finished picks the banner and swaps the background and border colours between the two cases. It
// then shows the score and the credits, waits for a key, and hands over to the closing notice and
// the catalogue.
void EndGame(GameState& game, bool Finished) {
  platform::Console& console = game.Pc;
  // Only the playing area goes; the frame, status band and legend stay. It
  // clears in the caller's black background.
  console.SetWindow(2, 4, 79, 22);
  console.ClearWindow();
  SetForeground(game, 15, 0);
  // Back to the whole screen, so every placed line's column and row count from the screen's
  // top-left corner.
  console.SetWindow(1, 1, 80, 25);

  // Both banners are centred on column 40: 48 characters from column 16, or 38 from column 21.
  const text::PlacedLine& banner = Finished ? text::kFinishedBanner : text::kUnfinishedBanner;
  console.MoveCursor(banner.column, banner.row);
  if (Finished) {
    SetBackground(game, 2, 7);
    SetBorder(game, 4);
  } else {
    SetBackground(game, 4, 7);
    SetBorder(game, 2);
  }
  console.WriteText(banner.text);
  console.WriteLineBreak();

  // Writes its two lines in its own colours, so the colours are set again after it.
  ShowFinalScore(game);

  SetForeground(game, 9, 9);
  WriteLineAt(game, text::kReferencesHeading);
  console.WriteLineBreak();
  SetForeground(game, 6, 7);
  for (const text::PlacedLine& credit : text::kCredits) {
    WriteLineAt(game, credit);
    console.WriteLineBreak();
  }

  SetForeground(game, 14, 15);
  SetBackground(game, 0, 0);
  for (const text::PlacedLine& line : text::kOrderingLines) WriteLineAt(game, line);

  SetForeground(game, 7, 7);
  SetBackground(game, 0, 0);
  WriteLineAt(game, text::kPrompt);

  // Any key ends the results screen; the key's value is not used here.
  ReadKeyChar(game);
  Beep(game);
  FlushKeys(game);

  ShowOrderingNotice(game, false);
  // ShowCatalogue ends the program, so the catalogue is the last screen.
  ShowCatalogue(game);
}

}  // namespace lexibravo
