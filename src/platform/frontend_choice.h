// SPDX-License-Identifier: GPL-2.0-or-later
// Which console the program shows itself on: the terminal it was started
// from, or else a window when there is a display to open one on.
#pragma once

#include <optional>

namespace platform {

enum class FrontendKind { kTerminal, kWindow };

// forced: the player's choice, if any. Nothing when there is neither a
// terminal nor a display.
std::optional<FrontendKind> ChooseFrontend(std::optional<FrontendKind> forced, bool on_terminal, bool has_display);

// What this process has: standard input and output on a terminal; an X11 or
// Wayland display named in the environment.
bool OnTerminal();
bool HasDisplay();

}  // namespace platform
