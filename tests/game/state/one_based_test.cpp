// SPDX-License-Identifier: GPL-2.0-or-later
// The one-based arrays of the program's tables: indexes run First..First+N-1
// and any other index stops the program at its assert, not in memory beyond.
#include "game/state/short_string.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace lexibravo {
namespace {

TEST(OneBased, IndexesRunFromFirstToLast) {
  OneBased<int, 4> ones;
  OneBased<int, 3, 0> zeros;
  for (int i = 1; i <= 4; ++i) ones[i] = 10 * i;
  for (int i = 0; i <= 2; ++i) zeros[i] = 10 * i;
  EXPECT_EQ(std::vector<int>(ones.begin(), ones.end()), (std::vector<int>{10, 20, 30, 40}));
  EXPECT_EQ(std::vector<int>(zeros.begin(), zeros.end()), (std::vector<int>{0, 10, 20}));
  EXPECT_EQ((OneBased<int, 4>::kFirst), 1);
  EXPECT_EQ((OneBased<int, 4>::kLast), 4);
  EXPECT_EQ((OneBased<int, 3, 0>::kLast), 2);
}

// An assert's failure, so a sanitizer's report of a stray access does not pass.
constexpr const char* kBoundsAssert = "Assertion .* failed";

TEST(OneBasedDeathTest, AnIndexOutsideTheArrayFailsItsAssert) {
  for (int index : {0, 5, -1, 1000}) {
    SCOPED_TRACE(index);
    OneBased<int, 4> ones;
    const OneBased<int, 4>& read_only = ones;
    EXPECT_DEATH(ones[index] = 1, kBoundsAssert);
    EXPECT_DEATH(std::printf("%d", read_only[index]), kBoundsAssert);
  }
  OneBased<int, 3, 0> zeros;
  for (int index : {-1, 3}) {
    SCOPED_TRACE(index);
    EXPECT_DEATH(zeros[index] = 1, kBoundsAssert);
  }
}

}  // namespace
}  // namespace lexibravo
