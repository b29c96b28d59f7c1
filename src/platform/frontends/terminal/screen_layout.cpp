// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/terminal/screen_layout.h"

#include "platform/text_screen.h"

namespace platform::terminal {

ScreenLayout LayoutFor(int terminal_rows, int terminal_columns) {
  ScreenLayout layout;
  if (terminal_rows < kRows || terminal_columns < kColumns) return layout;
  layout.fits = true;
  // Halving rounds down, so an odd spare row or column goes below or to the right: 26 rows give
  // top 0 and so no ring.
  layout.top = (terminal_rows - kRows) / 2;
  layout.left = (terminal_columns - kColumns) / 2;
  if (layout.top >= 1 && layout.left >= 1) {
    layout.ring = true;
    layout.ring_rows = 1;
    // Two ring columns are as tall as one ring row; left of 1 leaves room for only one.
    layout.ring_columns = layout.left >= 2 ? 2 : 1;
  }
  return layout;
}

}  // namespace platform::terminal
