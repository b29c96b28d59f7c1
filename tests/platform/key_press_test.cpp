// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/key_press.h"

#include <gtest/gtest.h>

#include "platform/key_actions.h"

namespace platform {
namespace {

using namespace key_actions;

// Each case feeds a key name and the modifiers held to ActionOfPress and compares the whole
// KeyAction. SCOPED_TRACE tags any failure with the case's description.
TEST(KeyPress, NamedPressesMeanWhatThePcKeysMeant) {
  struct Case {
    const char* what;
    const char* name;
    KeyModifiers held;
    KeyAction action;
  };
  // Ctrl with a letter gives the letter's place in the alphabet (A 1, C 3, Z 26), with or without
  // Shift. Alt with a letter gives an extended code instead. AltGr gives no action, so the letter
  // arrives as text, whether it is held alone, with Alt, or reported together with Ctrl and Alt.
  // Names must match exactly: "c" and "Shift" mean nothing.
  const Case cases[] = {
      {"Enter", "Enter", kNothing, Char(13)},
      {"Ctrl+Enter is still Enter", "Enter", kCtrl, Char(13)},
      {"Backspace", "Backspace", kNothing, Char(8)},
      {"Tab", "Tab", kNothing, Char(9)},
      {"Shift+Tab", "Tab", kShift, Char(9)},
      {"Escape", "Escape", kNothing, Char(27)},
      {"Up", "Up", kNothing, Extended(72)},
      {"Down", "Down", kNothing, Extended(80)},
      {"Left", "Left", kNothing, Extended(75)},
      {"Right", "Right", kNothing, Extended(77)},
      {"Home", "Home", kNothing, Extended(71)},
      {"End", "End", kNothing, Extended(79)},
      {"Page Up", "PageUp", kNothing, Extended(73)},
      {"Page Down", "PageDown", kNothing, Extended(81)},
      {"Insert", "Insert", kNothing, Extended(82)},
      {"Delete", "Delete", kNothing, Extended(83)},
      {"F1", "F1", kNothing, Extended(59)},
      {"F10", "F10", kNothing, Extended(68)},
      {"F11", "F11", kNothing, kFullScreen},
      {"Alt+Enter", "Enter", kAlt, kFullScreen},
      {"AltGr+Enter", "Enter", kAltGr, kFullScreen},
      {"F12", "F12", kNothing, kScreenshot},
      {"Ctrl+Break", "Pause", kCtrl, kBreak},
      {"Pause alone is no break", "Pause", kNothing, kNoAction},
      {"Ctrl-\\", "Backslash", kCtrl, kBreak},
      {"a backslash comes as text", "Backslash", kNothing, kNoAction},
      {"Ctrl-A", "A", kCtrl, Char(1)},
      {"Ctrl-C is the character 3", "C", kCtrl, Char(3)},
      {"Ctrl-Z", "Z", kCtrl, Char(26)},
      {"Ctrl+Shift-C", "C", kCtrlShift, Char(3)},
      {"a letter comes as text", "C", kNothing, kNoAction},
      {"a shifted letter comes as text", "C", kShift, kNoAction},
      {"Alt+Q", "Q", kAlt, Extended(16)},
      {"Alt+X", "X", kAlt, Extended(45)},
      {"Alt+M", "M", kAlt, Extended(50)},
      {"Ctrl+Alt with a letter is neither", "X", kCtrlAlt, kNoAction},
      {"AltGr with a letter comes as text", "Q", kAltGr, kNoAction},
      {"AltGr reported as Ctrl+Alt is still AltGr", "Q", kAltGrAsCtrlAlt, kNoAction},
      {"Alt with AltGr is AltGr", "Q", KeyModifiers{.alt = true, .alt_gr = true}, kNoAction},
      {"a name outside the vocabulary", "Shift", kNothing, kNoAction},
      {"a lower-case letter is no name", "c", kCtrl, kNoAction},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ActionOfPress(c.name, c.held), c.action);
  }
}

// KeysOfText turns typed text, with the modifiers held, into code page 437 keystrokes, one for
// each character the page has.
TEST(KeyPress, TypedTextBecomesCodePage437Characters) {
  struct Case {
    const char* what;
    const char* text;
    KeyModifiers held;
    std::vector<KeyEvent> keys;
  };
  // Each escaped string is a multi-byte sequence that maps to one code-page byte, or is dropped
  // when the page lacks it. Control characters are dropped because their presses already produce
  // them. Text typed with Alt is dropped whole, because Alt made it an Alt key. A sequence cut
  // short at the end ends the text after what came before it.
  const Case cases[] = {
      {"letters, digits and space", "q1 Y", kNothing,
       {KeyEvent::Char('q'), KeyEvent::Char('1'), KeyEvent::Char(' '), KeyEvent::Char('Y')}},
      {"shifted text", "A!", kShift, {KeyEvent::Char('A'), KeyEvent::Char('!')}},
      {"accented letters of the code page", "\xC3\xA9\xC3\xB1", kNothing, {KeyEvent::Char(0x82), KeyEvent::Char(0xA4)}},
      {"pound and one half", "\xC2\xA3\xC2\xBD", kNothing, {KeyEvent::Char(0x9C), KeyEvent::Char(0xAB)}},
      {"what the code page lacks is dropped", "\xE2\x82\xAC" "a", kNothing, {KeyEvent::Char('a')}},
      {"controls come from presses", "a\tb\x7F\r", kNothing, {KeyEvent::Char('a'), KeyEvent::Char('b')}},
      {"AltGr's characters", "@", kAltGr, {KeyEvent::Char('@')}},
      {"AltGr reported as Ctrl+Alt", "@", kAltGrAsCtrlAlt, {KeyEvent::Char('@')}},
      {"Alt made it an Alt key", "x", kAlt, {}},
      {"a cut sequence ends the text", "a\xC3", kNothing, {KeyEvent::Char('a')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(KeysOfText(c.text, c.held), c.keys);
  }
}

// KeyOfName reads a name, with an optional modifier prefix, into the keystroke its press sends, or
// gives nullopt.
TEST(KeyPress, NamesGiveTheKeystrokesTheirPressesMake) {
  // Unlike ActionOfPress, F11 and F12 give extended keystrokes here, not the full-screen and
  // screenshot actions. "Esc" is not a name and a bare letter gives nothing. A missing key after
  // "Ctrl+" and a Ctrl+Alt combination are both refused.
  const std::pair<const char*, std::optional<KeyEvent>> cases[] = {
      {"Escape", KeyEvent::Char(27)},     {"Enter", KeyEvent::Char(13)},       {"Space", KeyEvent::Char(' ')},
      {"Ctrl+C", KeyEvent::Char(3)},      {"Alt+Q", KeyEvent::Extended(16)},  {"Alt+M", KeyEvent::Extended(50)},
      {"Up", KeyEvent::Extended(72)},     {"F12", KeyEvent::Extended(134)},   {"F11", KeyEvent::Extended(133)},
      {"Esc", std::nullopt},              {"A", std::nullopt},                 {"Ctrl+", std::nullopt},
      {"Ctrl+Alt+Space", std::nullopt},
  };
  // The name is streamed on failure so the failing case shows.
  for (const auto& [name, key] : cases) EXPECT_EQ(KeyOfName(name), key) << name;
}

}  // namespace
}  // namespace platform
