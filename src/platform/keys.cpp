// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/keys.h"

#include <array>
#include <cctype>
#include <charconv>

namespace platform {
namespace {

// Maps a name to the scan code sent after the extended key's 0.
struct NamedKey {
  std::string_view name;
  std::uint8_t scan;
};

// F12 is not in the table, and F1..F10 come from the number after 'F' in ExtendedKeyNamed.
constexpr std::array<NamedKey, 11> kNamedKeys = {{
    {"Up", scan::kUp},
    {"Down", scan::kDown},
    {"Left", scan::kLeft},
    {"Right", scan::kRight},
    {"Home", scan::kHome},
    {"End", scan::kEnd},
    {"PageUp", scan::kPageUp},
    {"PageDown", scan::kPageDown},
    {"Insert", scan::kInsert},
    {"Delete", scan::kDelete},
    {"F11", scan::kF11},
}};

// The letter keys' scan codes, row by row of the PC keyboard.
constexpr std::string_view kLetterRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
// Scan code of each row's first letter (Q, A, Z); each later letter adds its place in the row, so
// M is 44 + 6 = 50.
constexpr std::uint8_t kLetterRowStarts[] = {16, 30, 44};

}  // namespace

std::optional<std::uint8_t> LetterScanCode(char letter) {
  // A lower-case letter is upper-cased first; a character in no row, such as a digit, gives
  // nothing.
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (std::size_t r = 0; r < 3; ++r) {
    const std::size_t at = kLetterRows[r].find(upper);
    if (at != std::string_view::npos) return static_cast<std::uint8_t>(kLetterRowStarts[r] + at);
  }
  return std::nullopt;
}

std::optional<KeyEvent> ExtendedKeyNamed(std::string_view name) {
  for (const NamedKey& key : kNamedKeys) {
    if (key.name == name) return KeyEvent::Extended(key.scan);
  }
  // F12 is tested on its own because the number rule below accepts only 1..10.
  if (name == "F12") return KeyEvent::Extended(scan::kF12);
  if (name.size() >= 2 && name[0] == 'F') {
    int n = 0;
    const char* end = name.data() + name.size();
    // The whole rest of the name must be digits: "F5" gives 59 + 4 = 63, while "F0", "F13" and
    // "F5x" give nothing.
    if (std::from_chars(name.data() + 1, end, n).ptr == end && n >= 1 && n <= 10) {
      return KeyEvent::Extended(static_cast<std::uint8_t>(scan::kF1 + n - 1));
    }
  }
  return std::nullopt;
}

}  // namespace platform
