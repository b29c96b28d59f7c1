// SPDX-License-Identifier: GPL-2.0-or-later
// One screen row of code page 437 text, written in the source as UTF-8 so that
// block art reads as it looks. The conversion runs while compiling: a
// character other than ASCII and the five block glyphs stops the build.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace lexibravo {

class Cp437Row {
 public:
  static constexpr std::size_t kCapacity = 80;  // one screen row

  consteval explicit Cp437Row(std::u8string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
      const auto lead = static_cast<unsigned char>(utf8[i]);
      unsigned char byte = lead;
      if (lead < 0x80) {
        i += 1;
      } else {
        // The block glyphs are all three-byte sequences E2 96 xx.
        if (lead != 0xE2 || i + 2 >= utf8.size()) throw "only ASCII and block glyphs";
        const char32_t code_point = static_cast<char32_t>(((lead & 0x0F) << 12) |
                                                          ((static_cast<unsigned char>(utf8[i + 1]) & 0x3F) << 6) |
                                                          (static_cast<unsigned char>(utf8[i + 2]) & 0x3F));
        byte = BlockGlyph(code_point);
        i += 3;
      }
      if (length_ == kCapacity) throw "longer than a screen row";
      bytes_[length_++] = static_cast<char>(byte);
    }
  }

  constexpr std::string_view View() const { return {bytes_.data(), length_}; }

 private:
  static consteval unsigned char BlockGlyph(char32_t code_point) {
    switch (code_point) {
      case U'\u2588': return 219;  // full block
      case U'\u2584': return 220;  // lower half
      case U'\u258C': return 221;  // left half
      case U'\u2590': return 222;  // right half
      case U'\u2580': return 223;  // upper half
      default: throw "not a block glyph";
    }
  }

  std::array<char, kCapacity> bytes_{};
  std::size_t length_ = 0;
};

}  // namespace lexibravo
