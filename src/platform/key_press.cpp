// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/key_press.h"

#include <array>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace platform {
namespace {

// A press name that makes a plain character whatever modifiers are held: Ctrl+Enter and Shift+Tab
// give the same byte as Enter and Tab.
struct ControlKey {
  std::string_view name;
  std::uint8_t character;
};

// These are looked up before letters and extended keys; Alt+Enter never gets here, as the
// full-screen test above takes it first.
constexpr std::array<ControlKey, 4> kControlKeys = {{
    {"Enter", 13},
    {"Backspace", 8},
    {"Tab", 9},
    {"Escape", 27},
}};

KeyAction Key(KeyEvent key) { return {KeyAction::Kind::kKey, key}; }

// Only one upper-case letter counts: "a" or "AB" is no letter and goes on to the extended keys,
// where it finds nothing.
std::optional<char> LetterNamed(std::string_view name) {
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return name[0];
  return std::nullopt;
}

}  // namespace

KeyAction ActionOfPress(std::string_view name, KeyModifiers held) {
  const bool any_alt = held.alt || held.alt_gr;
  // Backslash without Ctrl matches nothing below and ends as kNone; Pause without Ctrl does the
  // same.
  if (held.ctrl && (name == "Pause" || name == "Backslash")) return {KeyAction::Kind::kBreak, {}};
  // These tests come before any keystroke, so Alt+Enter is full screen rather than character 13.
  if (name == "F11" || (any_alt && name == "Enter")) return {KeyAction::Kind::kFullScreen, {}};
  if (name == "F12") return {KeyAction::Kind::kScreenshot, {}};

  for (const ControlKey& control : kControlKeys) {
    if (control.name == name) return Key(KeyEvent::Char(control.character));
  }
  // Ctrl+letter gives the letter's place in the alphabet: C is 'C' - 'A' + 1 = 3.
  if (auto letter = LetterNamed(name)) {
    // Ctrl+C is the ordinary character 3, as on the PC; AltGr is no Ctrl.
    if (held.ctrl && !any_alt) return Key(KeyEvent::Char(static_cast<std::uint8_t>(*letter - 'A' + 1)));
    // Alt+letter, with neither AltGr nor Ctrl, becomes the letter key's scan code as an extended
    // key: Alt+X gives 44 + 1 = 45.
    if (held.alt && !held.alt_gr && !held.ctrl) {
      if (auto code = LetterScanCode(*letter)) return Key(KeyEvent::Extended(*code));
    }
    // A bare letter, or one typed with AltGr, makes no keystroke here; its character arrives
    // through KeyOfTyped as text.
    return {};
  }
  // Arrows, F1..F10 and the like are extended keys whatever modifiers are held; any name still
  // unknown gives kNone.
  if (auto extended = ExtendedKeyNamed(name)) return Key(*extended);
  return {};
}

// The prefixes may repeat and come in either order ("Alt+Ctrl+X"); AltGr can never be set from a
// name.
std::optional<KeyEvent> KeyOfName(std::string_view name) {
  KeyModifiers held;
  for (;;) {
    if (name.starts_with("Ctrl+")) {
      held.ctrl = true;
      name.remove_prefix(5);
    } else if (name.starts_with("Alt+")) {
      held.alt = true;
      name.remove_prefix(4);
    } else {
      break;
    }
  }
  const bool plain = !held.ctrl && !held.alt;
  if (plain && name == "Space") return KeyEvent::Char(' ');
  // A name with no prefix is taken as an extended key first, so "F11" and "F12" are the PC's keys
  // and not full screen or a screenshot.
  if (plain) {
    if (auto extended = ExtendedKeyNamed(name)) return extended;
  }
  // Anything else follows the rules of a real press; Break, full screen, a screenshot or nothing
  // gives no keystroke, so "Ctrl+F12" and "A" both give none.
  const KeyAction action = ActionOfPress(name, held);
  if (action.kind == KeyAction::Kind::kKey) return action.key;
  return std::nullopt;
}

std::optional<KeyEvent> KeyOfTyped(char32_t character, KeyModifiers held) {
  // The press already made Alt+letter into an extended key; keeping this text as well would send
  // the key twice.
  if (held.alt && !held.alt_gr) return std::nullopt;
  // The code page's way back has no controls: those come from presses.
  if (auto byte = UnicodeToCp437(character)) return KeyEvent::Char(*byte);
  return std::nullopt;
}

std::vector<KeyEvent> KeysOfText(std::string_view utf8, KeyModifiers held) {
  std::vector<KeyEvent> keys;
  std::size_t at = 0;
  // NextCodePoint moves at forward. Characters with no byte in code page 437 are skipped, so there
  // can be fewer keys than characters.
  while (auto character = NextCodePoint(utf8, at)) {
    if (auto key = KeyOfTyped(*character, held)) keys.push_back(*key);
  }
  return keys;
}

}  // namespace platform
