// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/display/accent_color.h"

#include <algorithm>

namespace lexibravo {
namespace {

// Rules out 0, 7 and 8, leaving 1-6 and 9-15.
constexpr bool IsAccentColor(int c) { return c != 0 && c != 7 && c != 8 && c >= 0 && c <= 15; }

}  // namespace

std::int16_t PickAccentColor(GameState& game) {
  auto& history = game.AccentHistory;
  std::int16_t v;
  do {
    v = static_cast<std::int16_t>(game.Pc.RandomBelow(16));
  } while (!IsAccentColor(v) || std::find(history.begin(), history.end(), v) != history.end());
  // Shifts entries 1..3 into 2..4 and drops entry 4; entry 0 is never written here.
  for (int i = 4; i > 1; --i) history[i] = history[i - 1];
  history[1] = v;
  return v;
}

}  // namespace lexibravo
