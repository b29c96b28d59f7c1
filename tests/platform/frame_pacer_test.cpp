// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

// Offer notes the screen's contents; FrameSent records what went out and when. A frame is owed
// only when the offered screen differs from the last one sent.
TEST(FramePacerTest, SendsAFrameOnlyForAChangeAndNoSoonerThanTheInterval) {
  FramePacer pacer;
  TextScreen screen;
  const Clock::time_point t0{};
  pacer.Offer(screen);
  EXPECT_TRUE(pacer.Due(t0)) << "the first screen goes out at once";
  pacer.FrameSent(screen, t0);
  pacer.Offer(screen);
  EXPECT_FALSE(pacer.Dirty()) << "an unchanged screen owes no frame";

  screen.WriteText("a");
  pacer.Offer(screen);
  EXPECT_TRUE(pacer.Dirty());
  // A change within the interval after the last frame waits until the interval has passed.
  EXPECT_FALSE(pacer.Due(t0 + 10ms));
  EXPECT_TRUE(pacer.Due(t0 + FramePacer::kFrameInterval));
  // WakeForFrame returns the earlier of the caller's limit and the time the owed frame is due.
  EXPECT_EQ(pacer.WakeForFrame(t0 + 1s), t0 + FramePacer::kFrameInterval);

  pacer.FrameSent(screen, t0 + 20ms);
  EXPECT_EQ(pacer.WakeForFrame(t0 + 1s), t0 + 1s) << "nothing owed: the wait runs its course";
  // MarkDirty owes a frame without any change, still paced from the last frame sent at 20 ms.
  pacer.MarkDirty();
  EXPECT_TRUE(pacer.Due(t0 + 20ms + FramePacer::kFrameInterval));
}

// IdleDeadline gives no wait for the first polls after a change, then waits that double from 2 ms
// up to a cap of 50 ms; Busy starts the count again.
TEST(FramePacerTest, IdlePollsWaitLongerEachTimeUntilAKeyComes) {
  FramePacer pacer;
  TextScreen screen;
  const Clock::time_point now{};
  pacer.Offer(screen);
  pacer.FrameSent(screen, now);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(pacer.IdleDeadline(now).has_value()) << "poll " << i;
  pacer.IdleDeadline(now);  // the first wait still follows the change the first offer saw
  const Clock::duration expected[] = {2ms, 4ms, 8ms, 16ms, 32ms, 50ms, 50ms};
  for (Clock::duration want : expected) EXPECT_EQ(pacer.IdleDeadline(now), now + want);
  pacer.Busy();
  EXPECT_FALSE(pacer.IdleDeadline(now).has_value());
}

TEST(FramePacerTest, ALoopThatChangesTheScreenWaitsOnlyForItsNextFrame) {
  FramePacer pacer;
  TextScreen screen;
  Clock::time_point now{};
  pacer.Offer(screen);
  pacer.FrameSent(screen, now);
  // Ten idle polls take the wait up to the 50 ms cap.
  for (int i = 0; i < 10; ++i) pacer.IdleDeadline(now);  // long idle: waits of 50 ms
  screen.WriteText("x");
  pacer.Offer(screen);
  now += 20ms;
  pacer.FrameSent(screen, now);  // the change went out at once
  // A frame just sent cuts the next wait to one frame interval, so a screen that keeps moving is
  // drawn at the frame rate.
  EXPECT_EQ(pacer.IdleDeadline(now), now + FramePacer::kFrameInterval) << "no longer than a frame";
  EXPECT_EQ(pacer.IdleDeadline(now), now + 50ms) << "nothing moved since";
}

}  // namespace
}  // namespace platform
