// SPDX-License-Identifier: GPL-2.0-or-later
// The animated title: the logo is redrawn every half second in fresh accent
// colours until a key is waiting; from the 110th pass on a prompt shows too.
#include <array>
#include <cstdint>
#include <span>

#include "game/display/display_profile.h"
#include "game/display/accent_color.h"
#include "game/display/key_click.h"
#include "game/display/key_reading.h"
#include "game/screens/logo_art.h"
#include "game/screens/screens.h"

namespace lexibravo {
namespace {

namespace art = logo_art;

constexpr std::array<std::span<const Cp437Row>, 3> kBands = {art::kBand1, art::kBand2, art::kBand3};
constexpr int kPromptEvery = 110;  // passes
constexpr int kPromptToneHz = 400;
constexpr int kPromptToneMs = 90;
constexpr int kPassMs = 500;

// Only the colours change from pass to pass: every text lands on the same cells.
void DrawPass(GameState& game) {
  platform::Console& console = game.Pc;
  SetBorder(game, PickAccentColor(game));
  SetForeground(game, 14, 9);
  console.MoveCursor(26, 2);
  console.WriteText(art::kHeading);
  console.WriteLineBreak();
  console.WriteLineBreak();
  for (std::span<const Cp437Row> band : kBands) {
    SetForeground(game, PickAccentColor(game), 7);
    for (const Cp437Row& row : band) {
      console.WriteText(row.View());
      console.WriteLineBreak();
    }
    console.WriteLineBreak();
  }
  SetForeground(game, 0, 0);
  SetBackground(game, 1, 7);
  console.MoveCursor(22, console.CursorRow());
  console.WriteText(art::kCreditLine);
  SetBackground(game, 0, 0);
}

void ShowPrompt(GameState& game) {
  if (game.SoundOn) game.Pc.StartTone(kPromptToneHz);
  SetForeground(game, 31, 31);
  game.Pc.MoveCursor(32, 25);
  game.Pc.WriteText(art::kPrompt);
  game.Pc.DelayMs(kPromptToneMs);
  game.Pc.StopTone();
}

}  // namespace

void ShowIntroLogo(GameState& game) {
  platform::Console& console = game.Pc;
  console.SetVideoMode(game.ColorDisplay ? platform::kColorMode : platform::kBlackWhiteMode);
  SetBackground(game, 0, 0);
  console.ClearWindow();
  SetCursorShape(game, CursorHidden);

  std::int16_t pass = 0;  // 16 bits, as the prompt's period is counted
  do {
    ++pass;
    DrawPass(game);
    if (pass % kPromptEvery == 0) ShowPrompt(game);
    console.DelayMs(kPassMs);
  } while (!console.KeyWaiting());

  Beep(game);
  FlushKeys(game);
}

}  // namespace lexibravo
