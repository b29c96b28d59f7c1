// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/browser/browser_keys.h"

#include <gtest/gtest.h>

#include "platform/key_actions.h"

namespace platform {
namespace browser {
namespace {

using namespace key_actions;

// key is the browser's name for what was pressed, code is the key's physical place, held is the
// modifiers down at the time, and action is what the program should get.
struct Case {
  const char* what;
  const char* key;
  const char* code;
  KeyModifiers held;
  KeyAction action;
  bool keep;  // the browser must not act on it
};

// Converts one browser press and checks both the action and whether the browser's own handling is
// held back.
void Check(const Case& c) {
  SCOPED_TRACE(c.what);
  const BrowserKey pressed = KeyOfBrowserPress(c.key, c.code, c.held);
  EXPECT_EQ(pressed.action, c.action);
  EXPECT_EQ(pressed.keep, c.keep);
}

// Typed characters come from the layout's key, not the key's place, and are mapped to their code
// page 437 byte. A character that page lacks, one outside the first plane, a combined sequence of
// two characters, or text typed with Alt gives no action and is left to the browser.
TEST(BrowserKeys, CharactersComeByTheKeyTheLayoutTyped) {
  const Case cases[] = {
      {"a letter", "a", "KeyA", kNothing, Char('a'), true},
      {"a capital", "A", "KeyA", kShift, Char('A'), true},
      {"a digit", "7", "Digit7", kNothing, Char('7'), true},
      {"a digit on the keypad", "8", "Numpad8", kNothing, Char('8'), true},
      {"space, which would scroll the page", " ", "Space", kNothing, Char(' '), true},
      {"a backslash", "\\", "Backslash", kNothing, Char('\\'), true},
      {"e acute", "\xC3\xA9", "Digit2", kNothing, Char(0x82), true},
      {"the pound sign", "\xC2\xA3", "Digit3", kShift, Char(0x9C), true},
      {"one half", "\xC2\xBD", "Backquote", kNothing, Char(0xAB), true},
      {"AltGr's character", "@", "KeyQ", kAltGr, Char('@'), true},
      {"AltGr's character reported as Ctrl+Alt", "@", "KeyQ", kAltGrAsCtrlAlt, Char('@'), true},
      {"the euro, which code page 437 lacks", "\xE2\x82\xAC", "KeyE", kAltGr, kNoAction, false},
      {"a Cyrillic letter", "\xD0\xB6", "Semicolon", kNothing, kNoAction, false},
      {"a character outside the first plane", "\xF0\x9F\x98\x80", "", kNothing, kNoAction, false},
      {"a letter with a combining accent is two characters", "e\xCC\x81", "KeyE", kNothing, kNoAction, false},
      {"text typed with Alt is an Alt key's", "1", "Digit1", kAlt, kNoAction, false},
  };
  for (const Case& c : cases) Check(c);
}

// Named keys go by the key's name rather than its place: a keypad key that reports an arrow or
// Delete, and Fn combinations, give the key they name. F12 and F5 are kept from the browser; F11
// and Alt+Enter toggle full screen instead of reaching the program.
TEST(BrowserKeys, NamedKeysComeByTheirPlace) {
  const Case cases[] = {
      {"Enter", "Enter", "Enter", kNothing, Char(13), true},
      {"keypad Enter", "Enter", "NumpadEnter", kNothing, Char(13), true},
      {"Escape", "Escape", "Escape", kNothing, Char(27), true},
      {"Tab", "Tab", "Tab", kNothing, Char(9), true},
      {"Shift+Tab", "Tab", "Tab", kShift, Char(9), true},
      {"Backspace", "Backspace", "Backspace", kNothing, Char(8), true},
      {"Up", "ArrowUp", "ArrowUp", kNothing, Extended(72), true},
      {"Down", "ArrowDown", "ArrowDown", kNothing, Extended(80), true},
      {"Left", "ArrowLeft", "ArrowLeft", kNothing, Extended(75), true},
      {"Right", "ArrowRight", "ArrowRight", kNothing, Extended(77), true},
      {"Home", "Home", "Home", kNothing, Extended(71), true},
      {"End", "End", "End", kNothing, Extended(79), true},
      {"Page Up", "PageUp", "PageUp", kNothing, Extended(73), true},
      {"Page Down", "PageDown", "PageDown", kNothing, Extended(81), true},
      {"Insert", "Insert", "Insert", kNothing, Extended(82), true},
      {"Delete", "Delete", "Delete", kNothing, Extended(83), true},
      {"keypad Up without Num Lock", "ArrowUp", "Numpad8", kNothing, Extended(72), true},
      {"keypad Delete without Num Lock", "Delete", "NumpadDecimal", kNothing, Extended(83), true},
      {"Fn+Backspace is Delete", "Delete", "Backspace", kNothing, Extended(83), true},
      {"Fn+Left is Home", "Home", "ArrowLeft", kNothing, Extended(71), true},
      {"F1", "F1", "F1", kNothing, Extended(59), true},
      {"F5, which would reload the page", "F5", "F5", kNothing, Extended(63), true},
      {"F10", "F10", "F10", kNothing, Extended(68), true},
      {"F12 is the PC's F12: the page takes no screenshot", "F12", "F12", kNothing, Extended(134), true},
      {"F11 toggles the page's full screen", "F11", "F11", kNothing, kFullScreen, true},
      {"Alt+Enter too", "Enter", "Enter", kAlt, kFullScreen, true},
  };
  for (const Case& c : cases) Check(c);
}

// Ctrl with a Latin letter uses the letter the layout typed (q at KeyA gives 17); with a non-Latin
// letter it falls back to the key's place. Alt keys become extended scan codes by place, even when
// Alt composed a character. Break comes from Ctrl with Pause, with Cancel (placed or not), or with
// backslash, but Pause alone does nothing.
TEST(BrowserKeys, CtrlAndAltKeysFollowThePc) {
  const Case cases[] = {
      {"Ctrl-C is the character 3", "c", "KeyC", kCtrl, Char(3), true},
      {"Ctrl+Shift-C", "C", "KeyC", kCtrlShift, Char(3), true},
      {"Ctrl with the letter the layout puts there", "q", "KeyA", kCtrl, Char(17), true},
      {"Ctrl with a non-Latin letter goes by its place", "\xD1\x81", "KeyC", kCtrl, Char(3), true},
      {"Alt+X", "x", "KeyX", kAlt, Extended(45), true},
      {"Alt+Q by its place when Alt composed a character", "\xC5\x93", "KeyQ", kAlt, Extended(16), true},
      {"Ctrl+Break", "Pause", "Pause", kCtrl, kBreak, true},
      {"Ctrl+Break as the browser names it", "Cancel", "Pause", kCtrl, kBreak, true},
      {"Ctrl+Break from a key the browser cannot place", "Cancel", "", kCtrl, kBreak, true},
      {"Ctrl-\\", "\\", "Backslash", kCtrl, kBreak, true},
      {"Pause alone means nothing", "Pause", "Pause", kNothing, kNoAction, false},
  };
  for (const Case& c : cases) Check(c);
}

// Modifiers pressed alone, dead keys, keys the browser cannot name, presses taken by an input
// method, the zoom shortcuts and any Meta combination give no action and are not kept, so the
// browser and system go on handling them.
TEST(BrowserKeys, WhatMeansNothingIsLeftToTheBrowser) {
  const Case cases[] = {
      {"Shift alone", "Shift", "ShiftLeft", kShift, kNoAction, false},
      {"Ctrl alone", "Control", "ControlLeft", kCtrl, kNoAction, false},
      {"Alt alone", "Alt", "AltLeft", kAlt, kNoAction, false},
      {"AltGr alone", "AltGraph", "AltRight", kAltGr, kNoAction, false},
      {"Caps Lock", "CapsLock", "CapsLock", kNothing, kNoAction, false},
      {"a dead key, which the next press completes", "Dead", "BracketLeft", kNothing, kNoAction, false},
      {"a key the browser cannot name", "Unidentified", "", kNothing, kNoAction, false},
      {"a press the input method takes", "Process", "KeyA", kNothing, kNoAction, false},
      {"Ctrl+Plus zooms the page", "+", "Equal", kCtrlShift, kNoAction, false},
      {"Ctrl+Minus zooms out", "-", "Minus", kCtrl, kNoAction, false},
      {"Ctrl+0 resets the zoom", "0", "Digit0", kCtrl, kNoAction, false},
      {"Command+C", "c", "KeyC", kMeta, kNoAction, false},
      {"Command+Up", "ArrowUp", "ArrowUp", kMeta, kNoAction, false},
      {"Windows+Tab", "Tab", "Tab", kMeta, kNoAction, false},
  };
  for (const Case& c : cases) Check(c);
}

}  // namespace
}  // namespace browser
}  // namespace platform
