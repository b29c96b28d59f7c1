// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontend_choice.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A forced choice always wins; otherwise a terminal is used if there is one, then a window if
// there is a display, and with neither there is no choice.
TEST(FrontendChoiceTest, TheTerminalFirstThenAWindowUnlessThePlayerChose) {
  using K = FrontendKind;
  struct Case {
    std::optional<K> forced;
    bool on_terminal, has_display;
    std::optional<K> chosen;
  };
  const Case cases[] = {
      {{}, true, true, K::kTerminal},
      {{}, true, false, K::kTerminal},
      {{}, false, true, K::kWindow},
      {{}, false, false, std::nullopt},
      {K::kWindow, true, true, K::kWindow},
      {K::kTerminal, false, true, K::kTerminal},
      {K::kWindow, false, false, K::kWindow},  // and the window says why it cannot open
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseFrontend(c.forced, c.on_terminal, c.has_display), c.chosen)
        << "terminal " << c.on_terminal << ", display " << c.has_display;
  }
}

}  // namespace
}  // namespace platform
