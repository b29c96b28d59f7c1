// What the window's keys mean to the PC: typed characters come from SDL's
// text input, so the player's keyboard layout holds; Enter, Backspace, Tab,
// Escape, Ctrl+letter and the extended keys come from key presses, the
// extended keys by the same names and scan codes as every other console.
#pragma once

#include <SDL2/SDL_keycode.h>

#include <string_view>
#include <vector>

#include "console/platform/keys.h"

namespace platform::window {

struct WindowKey {
  enum class Kind {
    kNone,        // nothing for the program (a letter: it comes as text)
    kKey,         // key holds a keystroke
    kBreak,       // Ctrl+Break or Ctrl-\ .
    kFullScreen,  // Alt+Enter or F11
    kScreenshot,  // F12
  };
  Kind kind = Kind::kNone;
  KeyEvent key;
};

// A key press with the modifiers held.
WindowKey KeyOfPress(SDL_Keycode key, Uint16 modifiers);

// Text input: the characters code page 437 has, each a keystroke. Text typed
// with Alt held (not AltGr) is dropped: the press made it an Alt key.
std::vector<KeyEvent> KeysOfText(std::string_view utf8, Uint16 modifiers);

}  // namespace platform::window
