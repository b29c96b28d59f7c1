// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/program_clock.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using std::chrono::milliseconds;
using Time = ProgramClock::Clock::time_point;

// A timer that never wakes sooner than 4 ms after it was set, as a browser's.
Time CoarseWake(Time now, Time deadline) { return std::max(deadline, now + milliseconds(4)); }

TEST(ProgramClockTest, ShortDelaysOversleptByTheTimerKeepTheirPace) {
  ProgramClock clock;
  const Time start{};
  Time now = start;
  int waits = 0;
  // The wrong-answer fall's pattern: delays of 0 to 6 ms.
  milliseconds meant{0};
  for (int j = 20; j >= 1; --j) {
    const milliseconds length(j / 3);
    meant += length;
    const Time end = clock.Delay(length, now);
    EXPECT_EQ(end, start + meant) << "delay " << j;
    if (end > now) {
      now = CoarseWake(now, end);
      ++waits;
    }
  }
  EXPECT_LT(waits, 20);
  // The program's clock stands at its schedule, however late the last wake.
  EXPECT_EQ(clock.Now(now), start + meant);
  EXPECT_LE(now - (start + meant), milliseconds(4));
}

TEST(ProgramClockTest, StartsAfreshAfterWaitingForAKey) {
  ProgramClock clock;
  const Time start{};
  clock.Delay(milliseconds(40), start);
  const Time key = start + milliseconds(40) + ProgramClock::kMaxLag + milliseconds(1);
  EXPECT_EQ(clock.Now(key), key);
  EXPECT_EQ(clock.Delay(milliseconds(50), key), key + milliseconds(50));
}

TEST(ProgramClockTest, IsTheRealTimeBeforeAnyDelay) {
  const ProgramClock clock;
  const Time now = Time{} + milliseconds(123);
  EXPECT_EQ(clock.Now(now), now);
}

}  // namespace
}  // namespace platform
