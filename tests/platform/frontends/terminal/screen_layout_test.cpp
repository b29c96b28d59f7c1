// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/terminal/screen_layout.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

// One terminal size, rows first, and the ScreenLayout that LayoutFor must give it; the empty
// layout is the answer when an 80 x 25 screen does not fit.
struct LayoutCase {
  int rows, columns;
  ScreenLayout layout;
};

class Layouts : public ::testing::TestWithParam<LayoutCase> {};

// From the table: 40 x 100 leaves 15 spare rows and 20 spare columns, giving top 7 and left 10
// with a ring of 1 row and 2 columns, while 27 x 81 is centred but gets no ring.
TEST_P(Layouts, CentreTheScreenAndRingItWhenThereIsRoom) {
  const LayoutCase& c = GetParam();
  // The message names the size as columns x rows, the reverse of the order LayoutFor takes.
  EXPECT_EQ(LayoutFor(c.rows, c.columns), c.layout) << c.columns << " x " << c.rows;
}

// fits, top, left, ring, ring rows, ring columns
INSTANTIATE_TEST_SUITE_P(Terminal, Layouts,
                         ::testing::Values(LayoutCase{25, 80, {true, 0, 0, false, 0, 0}},
                                           LayoutCase{24, 80, {}},
                                           LayoutCase{25, 79, {}},
                                           LayoutCase{26, 81, {true, 0, 0, false, 0, 0}},
                                           LayoutCase{27, 81, {true, 1, 0, false, 0, 0}},
                                           LayoutCase{27, 82, {true, 1, 1, true, 1, 1}},
                                           LayoutCase{27, 84, {true, 1, 2, true, 1, 2}},
                                           LayoutCase{40, 100, {true, 7, 10, true, 1, 2}}));

}  // namespace
}  // namespace platform::terminal
