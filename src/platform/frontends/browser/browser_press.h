// A key press's meaning as the program and the page pass it between them: one
// number holding the keystroke's code, whether it is extended, the kind of
// action and whether the browser must leave the press alone.
#pragma once

#include "platform/frontends/browser/browser_keys.h"
#include "platform/key_press.h"

namespace platform::browser {

int PackPress(const BrowserKey& press);
KeyAction UnpackPress(int packed);

}  // namespace platform::browser
