// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/display/key_click.h"

namespace lexibravo {

// Blocks for 90 ms in all; with sound off it returns at once and makes no sound.
void Beep(GameState& game) {
  if (!game.SoundOn) return;
  game.Pc.StartTone(350);
  game.Pc.DelayMs(40);
  game.Pc.StopTone();
  game.Pc.DelayMs(50);
}

}  // namespace lexibravo
