// SPDX-License-Identifier: GPL-2.0-or-later
// PC keyboard scan codes of the extended keys, as the keyboard reports them
// after the 0 that announces an extended key.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

namespace scan {
inline constexpr std::uint8_t kF1 = 59;  // F1..F10 are 59..68
inline constexpr std::uint8_t kF9 = 67;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPageUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPageDown = 81;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;
}  // namespace scan

// One keystroke: a code page 437 character, or an extended key by scan code.
struct KeyEvent {
  bool extended = false;
  std::uint8_t code = 0;
  static constexpr KeyEvent Char(std::uint8_t c) { return {false, c}; }
  static constexpr KeyEvent Extended(std::uint8_t scan_code) { return {true, scan_code}; }
  friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// "Up", "PageDown", "F1", ...: the extended key of that name.
std::optional<KeyEvent> ExtendedKeyNamed(std::string_view name);
// Scan code of a letter's key, for Alt+letter.
std::optional<std::uint8_t> LetterScanCode(char letter);

}  // namespace platform
