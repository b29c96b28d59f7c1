// SPDX-License-Identifier: GPL-2.0-or-later
// The screen in words, for players who do not see it: once the program waits
// for a key and the screen's text has settled, the rows whose words changed
// since the last announcement, in reading order. Frames and blocks are no
// words; colours, blinking and the cursor are not text, so what only
// animates says nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/text_screen.h"

namespace platform {

// One row's words as UTF-8: frame, block and shade characters left out, runs
// of blanks closed up to one space, none at either end.
std::string SpokenRow(const TextScreen& screen, int row);

class Announcer {
 public:
  // The program waits for a key with this screen: a blocking read, or a poll
  // that found none. The text has settled when a blocking read begins or when
  // two waits in a row find the same words. Returns the announcement due: the
  // changed rows' words, a line each.
  std::optional<std::string> AtWait(const TextScreen& screen, bool blocking);

 private:
  using Rows = std::array<std::string, kRows>;
  Rows Words(const TextScreen& screen);

  Rows announced_;     // the rows' words at the last announcement
  Rows seen_;          // at the last wait
  std::uint64_t seen_revision_ = 0;
  bool seen_any_ = false;
};

}  // namespace platform
