// SPDX-License-Identifier: GPL-2.0-or-later
// Strict UTF-8, one decoder for all of the program's input: overlong forms,
// surrogates, code points past U+10FFFF and stray or missing continuation
// bytes are malformed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Decodes a byte at a time, for input that arrives in pieces.
class Utf8Decoder {
 public:
  enum class Step {
    kMore,       // inside a character
    kCharacter,  // Character() holds the character this byte ended
    kMalformed,  // this byte ends a malformed sequence, or is one
    kBroken,     // the character begun is malformed: this byte is not part of it and starts afresh
  };

  Step Feed(std::uint8_t byte);
  char32_t Character() const { return code_point_; }
  bool InCharacter() const { return remaining_ > 0; }

 private:
  char32_t code_point_ = 0;
  int length_ = 0;
  int remaining_ = 0;  // continuation bytes still to come
};

// The code point of UTF-8 text at `at`, moving past it; nothing at the end or
// at a malformed sequence.
std::optional<char32_t> NextCodePoint(std::string_view utf8, std::size_t& at);

}  // namespace platform
