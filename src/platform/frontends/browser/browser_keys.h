// SPDX-License-Identifier: GPL-2.0-or-later
// The page's keys by the names every front-end shares: a DOM keydown event's
// `key` (the character the layout typed, or the key's name) and `code` (the
// key's place on the keyboard). The page fills KeyModifiers from the event:
// ctrlKey, altKey, getModifierState("AltGraph"), shiftKey and metaKey.
#pragma once

#include <string_view>

#include "platform/key_press.h"

namespace platform::browser {

struct BrowserKey {
  // The browser takes no screenshot: F12 is the PC's F12. F11 and Alt+Enter
  // still ask for full screen, which the page toggles itself.
  KeyAction action;
  // The page calls preventDefault, so the browser does not act on the press
  // too: every press the program takes (Tab, Backspace, the arrows and the
  // function keys always mean something). Presses with Command or Windows
  // held are the browser's and mean nothing to the program.
  bool keep = false;
};

BrowserKey KeyOfBrowserPress(std::string_view key, std::string_view code, KeyModifiers held);

}  // namespace platform::browser
