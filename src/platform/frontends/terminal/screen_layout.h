// SPDX-License-Identifier: GPL-2.0-or-later
// Where the 80 x 25 screen sits in a terminal of any size: centred, framed by
// a ring in the border colour when there is room, as a monitor's overscan.
#pragma once

namespace platform::terminal {

struct ScreenLayout {
  bool fits = false;      // false: the terminal is smaller than 80 x 25
  int top = 0, left = 0;  // terminal row and column (0-based) of screen cell (1, 1)
  bool ring = false;
  int ring_rows = 0;      // rows of ring above and below the screen
  int ring_columns = 0;   // columns of ring left and right of it (cells are twice as high as wide)
  friend bool operator==(const ScreenLayout&, const ScreenLayout&) = default;
};

ScreenLayout LayoutFor(int terminal_rows, int terminal_columns);

}  // namespace platform::terminal
