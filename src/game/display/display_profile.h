// SPDX-License-Identifier: GPL-2.0-or-later
// Colours, border and cursor through the display profile: every colour is a
// pair (colour-display value, monochrome value), resolved by ColorDisplay.
#pragma once

#include <cstdint>

#include "game/state/game_state.h"

namespace lexibravo {

enum CursorShapeId : std::uint8_t { CursorNormal = 1, CursorBlock = 2, CursorHidden = 3 };

void SetForeground(GameState& game, int color, int mono);
void SetBackground(GameState& game, int color, int mono);
void SetBorder(GameState& game, int color);  // colour profile only
void SetCursorShape(GameState& game, int shape);

}  // namespace lexibravo
