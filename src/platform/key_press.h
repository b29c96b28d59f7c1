// SPDX-License-Identifier: GPL-2.0-or-later
// What a key press means to the PC, whichever front-end saw it. Each front-end
// names its keys in one small vocabulary and reports the modifiers held; the
// rules for Break, full screen, Ctrl+letter and Alt+letter live here once.
// Typed characters come as text, so the player's keyboard layout holds.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace platform {

struct KeyModifiers {
  bool ctrl = false;
  bool alt = false;     // the Alt key (left Alt; any Alt that is not AltGr)
  bool alt_gr = false;  // AltGr: a character key with it held types a character
  bool shift = false;   // shapes the text; no press below depends on it
  bool meta = false;    // Command or Windows: the PC had none (the page leaves these to the browser)
};

struct KeyAction {
  enum class Kind {
    kNone,        // nothing for the program (a letter: it comes as text)
    kKey,         // key holds a keystroke
    kBreak,       // Ctrl+Break or Ctrl-\ .
    kFullScreen,  // Alt+Enter or F11
    kScreenshot,  // F12
  };
  Kind kind = Kind::kNone;
  KeyEvent key;
  friend bool operator==(const KeyAction&, const KeyAction&) = default;
};

// name: "Enter", "Backspace", "Tab", "Escape", "Pause" (the Break key),
// "Backslash", "Up", "Down", "Left", "Right", "Home", "End", "PageUp",
// "PageDown", "Insert", "Delete", "F1".."F12", or a letter "A".."Z".
KeyAction ActionOfPress(std::string_view name, KeyModifiers held);

// The keystroke of a press named as scripts and tests write it: a name above
// (F12 being the PC's F12 here), "Space", or a name after "Ctrl+" and/or
// "Alt+" ("Alt+X", "Ctrl+C"). Nothing for a name that makes no keystroke.
std::optional<KeyEvent> KeyOfName(std::string_view name);

// Typed text. A character code page 437 has is a keystroke; controls come
// from presses, and text typed with the Alt key held (not AltGr) is dropped:
// the press made it an Alt key.
std::optional<KeyEvent> KeyOfTyped(char32_t character, KeyModifiers held);
std::vector<KeyEvent> KeysOfText(std::string_view utf8, KeyModifiers held);

}  // namespace platform
