// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(Utf8, DecodesWholeSequencesOnly) {
  struct Case {
    const char* what;
    std::string_view utf8;
    std::optional<char32_t> code_point;
    std::size_t after;  // where the next code point starts; 0 when none was read
  };
  const Case cases[] = {
      {"ASCII", "Ab", U'A', 1},
      {"two bytes", "\xC3\xA9", U'\u00E9', 2},
      {"three bytes", "\xE2\x82\xAC!", U'\u20AC', 3},
      {"four bytes", "\xF0\x9F\x98\x80", U'\U0001F600', 4},
      {"nothing left", "", std::nullopt, 0},
      {"cut short", "\xE2\x82", std::nullopt, 0},
      {"a continuation byte first", "\x80" "a", std::nullopt, 0},
      {"no continuation byte", "\xC3" "a", std::nullopt, 0},
      {"an overlong form", "\xC0\xAF", std::nullopt, 0},
      {"a surrogate", "\xED\xA0\x80", std::nullopt, 0},
      {"beyond Unicode", "\xF4\x90\x80\x80", std::nullopt, 0},
      {"no such lead byte", "\xF8\x88\x80\x80\x80", std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::size_t at = 0;
    EXPECT_EQ(NextCodePoint(c.utf8, at), c.code_point);
    EXPECT_EQ(at, c.after);
  }
}

// Bytes arriving one at a time are read by the same rules, and a byte that
// breaks a character begun is told apart, to be read afresh.
TEST(Utf8, DecoderTakesAByteAtATime) {
  using Step = Utf8Decoder::Step;
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<Step> steps;
    char32_t last;  // the character of the last kCharacter step
  };
  const Case cases[] = {
      {"three bytes", "\xE2\x82\xAC", {Step::kMore, Step::kMore, Step::kCharacter}, U'\u20AC'},
      {"a byte breaks the character", "\xE2" "a", {Step::kMore, Step::kBroken}, 0},
      {"an overlong form", "\xE0\x80\xAF", {Step::kMore, Step::kMore, Step::kMalformed}, 0},
      {"a surrogate", "\xED\xB0\x80", {Step::kMore, Step::kMore, Step::kMalformed}, 0},
      {"a stray continuation byte", "\xBF" "b", {Step::kMalformed, Step::kCharacter}, U'b'},
      {"no such lead byte", "\xFF", {Step::kMalformed}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Utf8Decoder decoder;
    std::vector<Step> steps;
    char32_t last = 0;
    for (char byte : c.bytes) {
      steps.push_back(decoder.Feed(static_cast<std::uint8_t>(byte)));
      if (steps.back() == Step::kCharacter) last = decoder.Character();
    }
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(last, c.last);
    EXPECT_FALSE(decoder.InCharacter());
  }
}

}  // namespace
}  // namespace platform
