// SPDX-License-Identifier: GPL-2.0-or-later
// The intro logo's art and words. Each art row is written from column 1; its
// leading blanks place the first glyph, one column further right on every row
// of the slanted name.
#pragma once

#include <array>
#include <string_view>

#include "game/screens/cp437_row.h"

namespace lexibravo::logo_art {

inline constexpr std::string_view kHeading = "Orvela Software Production's";

// Rows 4-10: the first half of the name.
inline constexpr std::array<Cp437Row, 7> kBand1 = {
    Cp437Row(u8"     ███        █████████   ███▌     ███  ███   █████████▄"),
    Cp437Row(u8"      ███        ███          ▐███  ▐██▌   ███   ███    ███"),
    Cp437Row(u8"       ███        ███            ██████     ███   ███    ███"),
    Cp437Row(u8"        ███        ████████        ████      ███   █████████"),
    Cp437Row(u8"         ███        ███            ██████     ███   ███    ███"),
    Cp437Row(u8"          ███        ███          ▐██▌  ███▌   ███   ███    ███"),
    Cp437Row(u8"           ████████   █████████   ███     ▐███  ███   █████████▌"),
};

// Rows 12-18: the second half, with the trademark sign on its first row.
inline constexpr std::array<Cp437Row, 7> kBand2 = {
    Cp437Row(u8"              █████████▄      ▄███▄      ████    ███   ▄██████████▄       (R)"),
    Cp437Row(u8"               ███    ███     ▐██▀██▌     ▐███▌  ▐██▌   ███      ███"),
    Cp437Row(u8"                ███    ███    ▐██▌ ▐██▌     ▐███▌▐██▌    ███      ███"),
    Cp437Row(u8"                 █████████▀    ███   ███      ███████     ███      ███"),
    Cp437Row(u8"                  ███  ███     ▐█████████▌     ▐█████▌     ███      ███"),
    Cp437Row(u8"                   ███   ███    ███     ███      ▐████      ███      ███"),
    Cp437Row(u8"                    ███    ███   ███     ███       ███       ▀██████████▀"),
};

// Rows 20-22: the volume, in small letters.
inline constexpr std::array<Cp437Row, 3> kBand3 = {
    Cp437Row(u8"                  █   █  ▄▀▀▀▄  █     █   █  █▄ ▄█  █▀▀▀      █"),
    Cp437Row(u8"                  ▀▄ ▄▀  █   █  █     █   █  █ ▀ █  █▀▀       █"),
    Cp437Row(u8"                   ▀▄▀   ▀▄▄▄▀  █▄▄▄  ▀▄▄▄▀  █   █  █▄▄▄      █"),
};

// Row 24, from column 22, with a blank at each end.
inline constexpr std::string_view kCreditLine = " Written by Corin Ashdale, Version 1 ";
static_assert(kCreditLine.size() == 37);

inline constexpr std::string_view kPrompt = "< Press any key. >";

}  // namespace lexibravo::logo_art
