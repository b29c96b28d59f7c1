// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture/phosphor_names.h"

#include <gtest/gtest.h>

namespace platform::picture {
namespace {

// PhosphorNamed matches exactly: a different case, a missing letter, a trailing space or the empty
// string all give nullopt.
TEST(PhosphorNamesTest, EachNameGivesItsPhosphorAndNothingElseGivesOne) {
  const struct {
    const char* name;
    std::optional<Phosphor> phosphor;
  } cases[] = {
      {"white", Phosphor::kWhite}, {"green", Phosphor::kGreen}, {"amber", Phosphor::kAmber},
      {"", std::nullopt},          {"Green", std::nullopt},     {"blue", std::nullopt},
      {"whit", std::nullopt},      {"amber ", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PhosphorNamed(c.name), c.phosphor);
  }
}

// The names are joined with commas and "or" before the last one, in the order white, green, amber.
TEST(PhosphorNamesTest, TheChoicesNameEveryPhosphorInTheTablesOrder) {
  EXPECT_EQ(PhosphorChoices(), "white, green or amber");
}

}  // namespace
}  // namespace platform::picture
