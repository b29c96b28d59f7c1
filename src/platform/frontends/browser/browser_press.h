// SPDX-License-Identifier: GPL-2.0-or-later
// A key press on the page and what it means to the program. The page hands
// every keydown (and every touch key) to lexibravo_press, which reads it with
// the program's key table, queues a keystroke or the break key for the
// program, toggles full screen, and answers whether the browser must leave
// the press alone. Between the page's queue and the front-end a press is
// one number, which only the functions below read or write.
#pragma once

#include "platform/key_press.h"

namespace platform::browser {

int PackPress(const KeyAction& action);
KeyAction UnpackPress(int packed);

}  // namespace platform::browser
