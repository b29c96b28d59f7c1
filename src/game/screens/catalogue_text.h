// SPDX-License-Identifier: GPL-2.0-or-later
// The words of the closing catalogue of the maker's other games.
#pragma once

#include <array>
#include <string_view>

namespace lexibravo::catalogue_text {

inline constexpr std::string_view kTitle = "LEXIBRAVO - VOLUME I";
inline constexpr std::string_view kProduction = "An Orvela Software Production";
inline constexpr std::string_view kHeader = "Other shareware games from Orvela Software that you may enjoy:";

// A title line, then continuation lines indented by five blanks; the last
// line ends with the price. Entries 3 and 4 have one continuation line.
struct Entry {
  std::string_view title_line;
  std::array<std::string_view, 2> continuation;  // an empty second line is absent
};

inline constexpr std::array<Entry, 4> kEntries = {{
    {"* MOSSWICK MANOR - A spooky text adventure in a crumbling old house on",
     {"     the moor. Find the seven lost keys, dodge the butler and escape",
      "     before the last candle burns out. Over 90 rooms!  ($10)"}},
    {"* ABACUS ALLEY - Arithmetic drills dressed up as a carnival midway for",
     {"     young players. Ring the bell, win the prizes and learn your times",
      "     tables without even noticing. Ages 6 to 12.  ($8)"}},
    {"* GRAVEL GULCH GOLF - Eighteen holes of miniature golf in the Old West,",
     {"     with windmills, mine carts and a very grumpy mule.  ($10)", ""}},
    {"* TINKER'S ORRERY - A quiet puzzle of planets and orbits for long",
     {"     evenings. Line up the worlds in as few moves as you can.  ($7.50)", ""}},
}};

inline constexpr std::string_view kGreeting = "Thanks for playing, and happy word hunting!";
inline constexpr std::string_view kSignature = "-- The Orvelas, Orvela Software";

}  // namespace lexibravo::catalogue_text
