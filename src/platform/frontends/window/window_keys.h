// SPDX-License-Identifier: GPL-2.0-or-later
// The window's keys by the names every front-end shares: typed characters
// come from SDL's text input, so the player's keyboard layout holds; Enter,
// Backspace, Tab, Escape, Ctrl+letter and the extended keys come from key
// presses, and key_press.h says what they mean.
#pragma once

#include <SDL2/SDL_keycode.h>

#include <string_view>
#include <vector>

#include "platform/key_press.h"

namespace platform::window {

using WindowKey = KeyAction;

// A key press with SDL's modifiers held.
WindowKey KeyOfPress(SDL_Keycode key, Uint16 modifiers);

// Text input, with the modifiers held as it was typed.
std::vector<KeyEvent> KeysOfText(std::string_view utf8, Uint16 modifiers);

}  // namespace platform::window
