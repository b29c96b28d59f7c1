// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/browser/browser_keys.h"

#include <array>

#include "platform/utf8.h"

namespace platform::browser {
namespace {

struct NamedDomKey {
  std::string_view dom;   // a `key` that names its key, or a `code`
  std::string_view name;  // as ActionOfPress knows it
};

// The named keys' `key` and `code` are alike, and the `key` wins where they
// differ: it is what the system made of the press ("ArrowUp" from the keypad's
// 8 without Num Lock, "Delete" from Fn+Backspace). The backslash key has only
// its `code`.
constexpr std::array<NamedDomKey, 28> kNamedKeys = {{
    {"Enter", "Enter"},   {"Backspace", "Backspace"}, {"Tab", "Tab"},             {"Escape", "Escape"},
    {"Pause", "Pause"},   {"Backslash", "Backslash"},
    {"ArrowUp", "Up"},    {"ArrowDown", "Down"},      {"ArrowLeft", "Left"},      {"ArrowRight", "Right"},
    {"Home", "Home"},     {"End", "End"},             {"PageUp", "PageUp"},       {"PageDown", "PageDown"},
    {"Insert", "Insert"}, {"Delete", "Delete"},
    {"F1", "F1"},         {"F2", "F2"},               {"F3", "F3"},               {"F4", "F4"},
    {"F5", "F5"},         {"F6", "F6"},               {"F7", "F7"},               {"F8", "F8"},
    {"F9", "F9"},         {"F10", "F10"},             {"F11", "F11"},             {"F12", "F12"},
}};

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string_view Named(std::string_view dom) {
  for (const NamedDomKey& named : kNamedKeys) {
    if (named.dom == dom) return named.name;
  }
  return {};
}

std::string_view LetterNamed(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c < 'A' || c > 'Z') return {};
  return kLetters.substr(static_cast<std::size_t>(c - 'A'), 1);
}

// A letter key by the letter the layout puts on it, or else by its place
// ("KeyQ"), for layouts whose letters are not Latin.
std::string_view LetterOf(std::string_view key, std::string_view code) {
  if (key.size() == 1) {
    if (const std::string_view letter = LetterNamed(key[0]); !letter.empty()) return letter;
  }
  if (code.size() == 4 && code.starts_with("Key")) return LetterNamed(code[3]);
  return {};
}

std::string_view NameOf(std::string_view key, std::string_view code) {
  if (auto name = Named(key); !name.empty()) return name;
  if (auto name = Named(code); !name.empty()) return name;
  return LetterOf(key, code);
}

KeyAction ActionOf(std::string_view key, std::string_view code, KeyModifiers held) {
  if (key == "Cancel") return {KeyAction::Kind::kBreak, {}};  // how browsers report Ctrl+Break
  if (const std::string_view name = NameOf(key, code); !name.empty()) {
    KeyAction action = ActionOfPress(name, held);
    if (action.kind == KeyAction::Kind::kScreenshot) action = {KeyAction::Kind::kKey, KeyEvent::Extended(scan::kF12)};
    if (action.kind != KeyAction::Kind::kNone) return action;
  }
  // A character is one code point; longer keys ("Shift", "Dead") are names.
  std::size_t at = 0;
  const std::optional<char32_t> character = NextCodePoint(key, at);
  if (!character || at != key.size()) return {};
  // Ctrl with a character key typed nothing on the PC; in a browser Ctrl+Plus,
  // Ctrl+Minus and Ctrl+0 zoom the page, which stays usable at any zoom.
  if (held.ctrl && !held.alt_gr) return {};
  if (auto typed = KeyOfTyped(*character, held)) return {KeyAction::Kind::kKey, *typed};
  return {};
}

}  // namespace

BrowserKey KeyOfBrowserPress(std::string_view key, std::string_view code, KeyModifiers held) {
  if (held.meta) return {};
  const KeyAction action = ActionOf(key, code, held);
  return {action, action.kind != KeyAction::Kind::kNone};
}

}  // namespace platform::browser
