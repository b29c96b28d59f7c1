// SPDX-License-Identifier: GPL-2.0-or-later
// What a player who does not see the screen hears, as lines of words, and
// the bank's texts as they are spoken.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"

namespace lexibravo::testing {

inline std::vector<std::string> Lines(const std::vector<std::string>& announcements) {
  std::vector<std::string> lines;
  for (const std::string& announcement : announcements) {
    std::istringstream in(announcement);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  return lines;
}

inline bool Has(const std::vector<std::string>& lines, std::string_view line) {
  for (const std::string& l : lines) {
    if (l == line) return true;
  }
  return false;
}

// A bank text (code page 437) as it is spoken: in UTF-8, blanks closed up,
// none at either end.
inline std::string Spoken(std::string_view text) {
  std::string words;
  for (char c : text) {
    if (c == ' ' && (words.empty() || words.back() == ' ')) continue;
    platform::AppendUtf8(words, platform::Cp437ToUnicode(static_cast<std::uint8_t>(c)));
  }
  while (!words.empty() && words.back() == ' ') words.pop_back();
  return words;
}

}  // namespace lexibravo::testing
