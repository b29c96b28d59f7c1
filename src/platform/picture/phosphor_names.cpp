// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture/phosphor_names.h"

namespace platform::picture {

std::optional<Phosphor> PhosphorNamed(std::string_view name) {
  for (const PhosphorName& entry : kPhosphorNames) {
    // Matched exactly and case-sensitively: "Green" finds nothing.
    if (entry.name == name) return entry.phosphor;
  }
  return std::nullopt;
}

std::string PhosphorChoices() {
  std::string choices;
  for (std::size_t i = 0; i < kPhosphorNames.size(); ++i) {
    // The last name is joined with " or " and the earlier ones with ", "; a table of one name
    // would have no separator.
    if (i > 0) choices += i + 1 == kPhosphorNames.size() ? " or " : ", ";
    choices += kPhosphorNames[i].name;
  }
  return choices;
}

}  // namespace platform::picture
