// Helpers the screens share: reading one key character, discarding keys typed
// ahead, the key click, and the random accent colour.
#pragma once

#include <cstdint>

#include "game/state/game_state.h"

namespace lexibravo {

// One character per keystroke into KeyChar; an extended key gives 27, then its
// scan code on the next call.
void ReadKeyChar(GameState& game);
// Reads every waiting key into KeyChar.
void FlushKeys(GameState& game);
// A 350 Hz click of 40 ms and 50 ms of silence, when sound is on.
void Beep(GameState& game);
// A random colour of {1-6, 9-15} that differs from the last four picked.
std::int16_t PickAccentColor(GameState& game);

// Upper case of a-z only, as the program compares keys.
constexpr std::uint8_t UpCase(std::uint8_t c) { return (c >= 'a' && c <= 'z') ? static_cast<std::uint8_t>(c - 32) : c; }

}  // namespace lexibravo
