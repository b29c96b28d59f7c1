// SPDX-License-Identifier: GPL-2.0-or-later
// Code page 437: the glyph of every byte as Unicode, the way back for typed
// characters, and ASCII stand-ins for terminals that cannot show Unicode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

char32_t Cp437ToUnicode(std::uint8_t byte);          // every byte is a glyph (0 shows blank)
std::optional<std::uint8_t> UnicodeToCp437(char32_t code_point);
char Cp437ToAscii(std::uint8_t byte);                // a printable ASCII stand-in
void AppendUtf8(std::string& out, char32_t code_point);

}  // namespace platform
