// SPDX-License-Identifier: GPL-2.0-or-later
// Reading the keyboard as the screens do: one character per keystroke into
// KeyChar, and keys typed ahead thrown away.
#pragma once

#include <cstdint>

#include "game/state/game_state.h"

namespace lexibravo {

// One character per keystroke into KeyChar; an extended key gives 27, then its
// scan code on the next call.
void ReadKeyChar(GameState& game);
// Reads every waiting key into KeyChar.
void FlushKeys(GameState& game);

// Upper case of a-z only, as the program compares keys.
constexpr std::uint8_t UpCase(std::uint8_t c) { return (c >= 'a' && c <= 'z') ? static_cast<std::uint8_t>(c - 32) : c; }

}  // namespace lexibravo
