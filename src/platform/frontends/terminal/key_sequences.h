// SPDX-License-Identifier: GPL-2.0-or-later
// What terminals send for the PC's keys: the escape sequences of the cursor,
// editing and function keys, and Alt chords, as their PC keyboard keys.
#pragma once

#include <optional>

#include "platform/keys.h"

namespace platform::terminal {

std::optional<KeyEvent> TildeKey(int number);        // ESC [ number ~
std::optional<KeyEvent> CsiLetterKey(char final);    // ESC [ (modifiers) letter
std::optional<KeyEvent> Ss3Key(char final);          // ESC O letter (application mode, keypad)
std::optional<KeyEvent> LinuxConsoleKey(char final); // ESC [ [ letter
std::optional<KeyEvent> AltKey(char c);              // ESC c: Alt with a letter, digit, - or =

// The Pause key of the keyboard protocol that reports every key as ESC [ code u.
inline constexpr int kPauseKeyCode = 57362;

}  // namespace platform::terminal
