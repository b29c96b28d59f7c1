// SPDX-License-Identifier: GPL-2.0-or-later
// The random accent colour of the title and the notices.
#pragma once

#include <cstdint>

#include "game/state/game_state.h"

namespace lexibravo {

// A random colour of {1-6, 9-15} that differs from the last four picked.
std::int16_t PickAccentColor(GameState& game);

}  // namespace lexibravo
