// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/utf8.h"

namespace platform {
namespace {

// The smallest code point each length may carry: shorter forms are malformed.
constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

// The leads 110xxxxx, 1110xxxx and 11110xxx start two-, three- and four-byte forms. A continuation
// byte 10xxxxxx, or any byte from 0xF8 up, gives 0.
int LengthOfLead(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 0;
}

}  // namespace

Utf8Decoder::Step Utf8Decoder::Feed(std::uint8_t byte) {
  if (remaining_ > 0) {
    // This byte is not decoded. Because remaining_ is reset, feeding it again starts a new
    // character.
    if ((byte & 0xC0) != 0x80) {
      remaining_ = 0;
      return Step::kBroken;
    }
    code_point_ = (code_point_ << 6) | (byte & 0x3F);
    if (--remaining_ > 0) return Step::kMore;
    // The range is checked only at the last byte: C0 80 decodes to 0, which is under 0x80 and so
    // malformed, and ED A0 80 gives 0xD800, a surrogate.
    const bool valid = code_point_ >= kLeastOfLength[length_] && code_point_ <= 0x10FFFF &&
                       (code_point_ < 0xD800 || code_point_ > 0xDFFF);
    return valid ? Step::kCharacter : Step::kMalformed;
  }
  length_ = LengthOfLead(byte);
  if (length_ == 0) return Step::kMalformed;
  if (length_ == 1) {
    code_point_ = byte;
    return Step::kCharacter;
  }
  // The lead keeps 7 minus length bits: 0x1F for two bytes, 0x0F for three and 0x07 for four.
  code_point_ = byte & (0x7F >> length_);
  remaining_ = length_ - 1;
  return Step::kMore;
}

// On failure `at` stays where it was, so a sequence cut off at the end also gives nothing.
std::optional<char32_t> NextCodePoint(std::string_view utf8, std::size_t& at) {
  Utf8Decoder decoder;
  for (std::size_t k = at; k < utf8.size(); ++k) {
    switch (decoder.Feed(static_cast<std::uint8_t>(utf8[k]))) {
      case Utf8Decoder::Step::kMore:
        continue;
      case Utf8Decoder::Step::kCharacter:
        at = k + 1;
        return decoder.Character();
      case Utf8Decoder::Step::kMalformed:
      case Utf8Decoder::Step::kBroken:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace platform
