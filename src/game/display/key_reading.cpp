// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/display/key_reading.h"

namespace lexibravo {

void ReadKeyChar(GameState& game) {
  const std::uint8_t code = game.Pc.ReadKeyCode();
  game.KeyChar = code == 0 ? 27 : code;  // an extended key announces itself as Escape
}

void FlushKeys(GameState& game) {
  while (game.Pc.KeyWaiting()) ReadKeyChar(game);
}

}  // namespace lexibravo
