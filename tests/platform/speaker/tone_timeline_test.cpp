// SPDX-License-Identifier: GPL-2.0-or-later
// When the program's tone changes are heard.
#include "platform/speaker/tone_timeline.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::sound {
namespace {

constexpr nanoseconds kStart = 10s;  // any point on the program's clock

std::vector<ToneChange> TakeAll(ToneTimeline& timeline) {
  std::vector<ToneChange> played;
  while (const auto change = timeline.TakeDue(nanoseconds::max())) played.push_back(*change);
  return played;
}

TEST(ToneTimelineTest, ASweepWithNoPauseIsSpreadOverAboutAHundredAndTwentyMs) {
  ToneTimeline timeline;
  for (int i = 500; i >= 10; --i) timeline.Schedule(2 * i, kStart);
  timeline.Schedule(0, kStart);  // the stop after it waits its turn too

  const std::vector<ToneChange> played = TakeAll(timeline);
  ASSERT_EQ(played.size(), 492u);
  EXPECT_EQ(played.front().at, kStart) << "the first change is not delayed";
  for (std::size_t i = 1; i < played.size(); ++i) {
    ASSERT_EQ(played[i].at - played[i - 1].at, kMinChangeGap) << "change " << i;
  }
  EXPECT_EQ(played.front().hz, 1000);
  EXPECT_EQ(played[490].hz, 20);
  EXPECT_EQ(played.back().hz, 0);
  const nanoseconds length = played.back().at - played.front().at;
  EXPECT_GE(length, 100ms);
  EXPECT_LE(length, 150ms);
}

TEST(ToneTimelineTest, ChangesMadeWithPausesKeepTheirTimes) {
  // The right-answer rise: tone k*k*k/3, then a pause of k ms.
  ToneTimeline timeline;
  std::vector<nanoseconds> made;
  nanoseconds now = kStart;
  for (int k = 5; k <= 15; ++k) {
    made.push_back(now);
    EXPECT_EQ(timeline.Schedule(k * k * k / 3, now), now);
    now += std::chrono::milliseconds(k);
  }
  made.push_back(now);
  EXPECT_EQ(timeline.Schedule(0, now), now);
  EXPECT_EQ(now - kStart, 110ms);

  const std::vector<ToneChange> played = TakeAll(timeline);
  ASSERT_EQ(played.size(), made.size());
  for (std::size_t i = 0; i < played.size(); ++i) EXPECT_EQ(played[i].at, made[i]);
}

TEST(ToneTimelineTest, AfterABurstTonesKeepTheirLengthAndSilencesCatchUp) {
  // A burst of 100 changes made at once plays until 99 gaps later; the
  // program makes its next change some time after the burst.
  constexpr nanoseconds kBurstEnd = 99 * kMinChangeGap;
  struct Case {
    bool burst_ends_sounding;
    nanoseconds made;  // after the burst was made
    nanoseconds played;
  };
  const Case cases[] = {
      // The tone left sounding lasts as long as the program let it sound.
      {true, 0ms, kBurstEnd + kMinChangeGap},
      {true, 40ms, kBurstEnd + 40ms},
      {true, 1s, kBurstEnd + 1s},
      // A silence shrinks until the speaker has caught up with the program.
      {false, 0ms, kBurstEnd + kMinChangeGap},
      {false, 10ms, kBurstEnd + kMinChangeGap},
      {false, kBurstEnd + kMinChangeGap, kBurstEnd + kMinChangeGap},
      {false, kBurstEnd + 2ms, kBurstEnd + 2ms},
      {false, 1s, 1s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.burst_ends_sounding ? "sounding, " : "silent, ")
                                    << c.made.count() << " ns");
    ToneTimeline timeline;
    for (int i = 0; i < 99; ++i) timeline.Schedule(1000 + i, kStart);
    timeline.Schedule(c.burst_ends_sounding ? 350 : 0, kStart);
    EXPECT_EQ(timeline.Schedule(c.burst_ends_sounding ? 0 : 350, kStart + c.made) - kStart, c.played);
  }
}

TEST(ToneTimelineTest, AClickMadeDuringASweepFollowsItWhole) {
  // A key is echoed with a 40 ms click 10 ms after a rejected key's sweep began.
  ToneTimeline timeline;
  for (int i = 500; i >= 10; --i) timeline.Schedule(2 * i, kStart);
  const nanoseconds sweep_stop = timeline.Schedule(0, kStart);
  const nanoseconds click = timeline.Schedule(350, kStart + 10ms);
  const nanoseconds click_stop = timeline.Schedule(0, kStart + 50ms);
  const nanoseconds next = timeline.Schedule(0, kStart + 300ms);
  EXPECT_EQ(click, sweep_stop + kMinChangeGap);
  EXPECT_EQ(click_stop - click, 40ms);
  EXPECT_EQ(next, kStart + 300ms) << "the silence after it has caught up";
}

TEST(ToneTimelineTest, ChangesComeOutInOrderOnlyOnceDue) {
  ToneTimeline timeline;
  timeline.Schedule(400, kStart);
  timeline.Schedule(0, kStart + 90ms);
  EXPECT_EQ(timeline.NextTime(), kStart);
  EXPECT_FALSE(timeline.TakeDue(kStart).has_value()) << "due strictly before the limit";
  const auto first = timeline.TakeDue(kStart + 1ns);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->hz, 400);
  EXPECT_FALSE(timeline.TakeDue(kStart + 90ms).has_value());
  EXPECT_EQ(timeline.NextTime(), kStart + 90ms);
  ASSERT_TRUE(timeline.TakeDue(kStart + 91ms).has_value());
  EXPECT_FALSE(timeline.NextTime().has_value());
}

TEST(ToneTimelineTest, AProgramThatOutrunsTheSpeakerForGoodKeepsABoundedQueue) {
  ToneTimeline timeline;
  constexpr int kChanges = 20000;  // five seconds of changes, made at once
  for (int i = 1; i <= kChanges; ++i) {
    EXPECT_LE(timeline.Schedule(i, kStart), kStart + kMaxBacklog) << "change " << i;
  }
  const std::vector<ToneChange> played = TakeAll(timeline);
  EXPECT_LE(played.size(), static_cast<std::size_t>(kMaxBacklog / kMinChangeGap) + 1);
  EXPECT_EQ(played.back().hz, kChanges) << "the newest change is the one left sounding";
}

}  // namespace
}  // namespace platform::sound
