// SPDX-License-Identifier: GPL-2.0-or-later
// The ASCII stand-ins a terminal without Unicode shows. Each byte's stand-in
// is judged by what its glyph means, so an entry in the wrong place shows up.
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace platform {
namespace {

// The straight lines of the box drawing block, in every weight, dash and half.
bool IsHorizontalLine(char32_t u) {
  for (char32_t line : {0x2500, 0x2501, 0x2504, 0x2505, 0x2508, 0x2509, 0x254C, 0x254D, 0x2550, 0x2574, 0x2576,
                        0x2578, 0x257A, 0x257C, 0x257E}) {
    if (u == line) return true;
  }
  return false;
}
bool IsVerticalLine(char32_t u) {
  for (char32_t line : {0x2502, 0x2503, 0x2506, 0x2507, 0x250A, 0x250B, 0x254E, 0x254F, 0x2551, 0x2575, 0x2577,
                        0x2579, 0x257B, 0x257D, 0x257F}) {
    if (u == line) return true;
  }
  return false;
}

// Latin-1's letters U+00C0-U+00FF as the letters they are built on; 0 where
// there is none (the signs x and /, thorn and sharp s).
constexpr char kLatin1Base[] =
    "AAAAAAACEEEEIIIIDNOOOOO\0OUUUUY\0\0"
    "aaaaaaaceeeeiiiidnooooo\0ouuuuy\0y";
static_assert(sizeof kLatin1Base == 64 + 1);

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

struct Wanted {
  std::string allowed;  // the stand-ins that fit; empty: any visible character
  const char* what;
};

Wanted WantedFor(char32_t u) {
  if (u == 0x20 || u == 0xA0) return {" ", "a space"};
  if (u > 0x20 && u < 0x7F) return {std::string(1, static_cast<char>(u)), "ASCII, as itself"};
  if (u >= 0x2500 && u <= 0x257F) {
    if (u == 0x2550) return {"=", "a double horizontal line"};
    if (IsHorizontalLine(u)) return {"-", "a horizontal line"};
    if (IsVerticalLine(u)) return {"|", "a vertical line"};
    return {"+", "a corner or junction"};
  }
  if (u == 0x2580) return {"\"", "the upper half block"};
  if (u == 0x2584) return {"_", "the lower half block"};
  if ((u > 0x2580 && u <= 0x259F) || u == 0x25A0) return {"#", "a block or shade"};
  if (u >= 0xC0 && u <= 0xFF && kLatin1Base[u - 0xC0] != '\0') {
    return {std::string(1, kLatin1Base[u - 0xC0]), "a letter with a mark, as its base letter"};
  }
  if (u == 0x192) return {"f", "f with a hook"};
  if (u == 0xDF || u == 0xB5 || (u >= 0x370 && u <= 0x3FF)) {
    return {std::string(kLetters), "a Greek letter (sharp s as beta, the micro sign as mu)"};
  }
  switch (u) {
    case 0xAA: return {"a", "a raised a"};
    case 0xBA: return {"o", "a raised o"};
    case 0x207F: return {"n", "a raised n"};
    case 0xB2: return {"2", "a raised 2"};
    case 0xBD: return {"2", "one half, by its denominator"};
    case 0xBC: return {"4", "one quarter, by its denominator"};
    case 0x2191: case 0x25B2: return {"^", "pointing up"};
    case 0x2193: case 0x25BC: return {"v", "pointing down"};
    case 0x2190: case 0x25C4: return {"<", "pointing left"};
    case 0x2192: case 0x25BA: return {">", "pointing right"};
    case 0x2195: case 0x21A8: return {"|", "pointing up and down"};
    case 0x2194: return {"-", "pointing left and right"};
    default: return {"", "a symbol, by likeness"};
  }
}

TEST(Cp437, EveryByteStandsInByWhatItsGlyphMeans) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    const char32_t glyph = Cp437ToUnicode(byte);
    const char stand_in = Cp437ToAscii(byte);
    const Wanted wanted = WantedFor(glyph);
    char where[64];
    std::snprintf(where, sizeof where, "byte 0x%02X, U+%04X, %s", b, static_cast<unsigned>(glyph), wanted.what);
    SCOPED_TRACE(where);
    if (wanted.allowed.empty()) {
      EXPECT_TRUE(stand_in > ' ' && stand_in < 0x7F) << "a visible character, not " << static_cast<int>(stand_in);
    } else {
      EXPECT_NE(wanted.allowed.find(stand_in), std::string::npos) << "'" << stand_in << "' is none of " << wanted.allowed;
    }
  }
}

}  // namespace
}  // namespace platform
