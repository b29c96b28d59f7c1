// SPDX-License-Identifier: GPL-2.0-or-later
// The monochrome monitor's phosphors by name, as the command line, the page's
// address and the tests' tools spell them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/picture/vga_picture.h"

namespace platform::picture {

struct PhosphorName {
  std::string_view name;
  Phosphor phosphor;
};

inline constexpr std::array<PhosphorName, 3> kPhosphorNames = {{
    {"white", Phosphor::kWhite},
    {"green", Phosphor::kGreen},
    {"amber", Phosphor::kAmber},
}};

// The phosphor of that name (exactly as spelt in the table), or none.
std::optional<Phosphor> PhosphorNamed(std::string_view name);
// The names for a message: "white, green or amber".
std::string PhosphorChoices();

}  // namespace platform::picture
