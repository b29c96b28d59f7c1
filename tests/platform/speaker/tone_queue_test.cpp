// SPDX-License-Identifier: GPL-2.0-or-later
// Tone changes handed from the program's thread to the audio callback's.
#include "platform/speaker/tone_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace platform::sound {
namespace {

constexpr nanoseconds kStart = 3s;  // any point on the program's clock
constexpr int kCapacity = static_cast<int>(ToneQueue::kCapacity);

// Change i: i Hz, made i microseconds after kStart.
ToneChange Change(int i) { return {kStart + std::chrono::microseconds(i), i}; }

std::vector<ToneChange> DrainAll(ToneQueue& queue) {
  std::vector<ToneChange> drained;
  queue.Drain([&](const ToneChange& change) { drained.push_back(change); });
  return drained;
}

void ExpectChanges(const std::vector<ToneChange>& drained, int first, int count) {
  ASSERT_EQ(drained.size(), static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(drained[i].hz, first + i);
    EXPECT_EQ(drained[i].at, Change(first + i).at);
  }
}

TEST(ToneQueueTest, ChangesComeOutOnceEachInTheOrderMadeWithTheirTimes) {
  // Batches between drains, up to a full ring; the ring wraps many times.
  for (int batch : {1, 3, 1000, kCapacity - 1, kCapacity}) {
    SCOPED_TRACE(batch);
    ToneQueue queue;
    int next = 0;
    while (next < 3 * kCapacity) {
      for (int i = 0; i < batch; ++i) queue.Push(Change(next + i));
      EXPECT_FALSE(queue.Empty());
      ExpectChanges(DrainAll(queue), next, batch);
      EXPECT_TRUE(queue.Empty());
      next += batch;
    }
    EXPECT_TRUE(DrainAll(queue).empty());
  }
}

TEST(ToneQueueTest, AFullRingKeepsTheNewestChangeForLastWithoutWaiting) {
  ToneQueue queue;
  for (int i = 0; i < kCapacity + 5; ++i) queue.Push(Change(i));
  EXPECT_FALSE(queue.Empty());
  const std::vector<ToneChange> drained = DrainAll(queue);
  ASSERT_EQ(drained.size(), static_cast<std::size_t>(kCapacity) + 1);
  ExpectChanges({drained.begin(), drained.end() - 1}, 0, kCapacity);
  // The five changes past the ring, as the last of them, after the ring's last.
  EXPECT_EQ(drained.back().hz, kCapacity + 4);
  EXPECT_EQ(drained.back().at, Change(kCapacity - 1).at);
  EXPECT_TRUE(queue.Empty());

  // The ring takes changes again, after the one held aside.
  queue.Push(Change(7));
  ExpectChanges(DrainAll(queue), 7, 1);
}

TEST(ToneQueueTest, AChangeMadeDuringADrainIsNotLost) {
  constexpr int kDuring = 99999;  // made while the callback takes the first change
  std::vector<int> held_then_during(kCapacity);
  for (int i = 0; i < kCapacity; ++i) held_then_during[i] = i;
  held_then_during.push_back(kDuring);
  struct Case {
    const char* name;
    int before;  // changes pushed before the drain
    std::vector<int> this_drain;
    std::vector<int> next_drain;
  };
  const Case cases[] = {
      // It waits in the ring for the next drain.
      {"room in the ring", 2, {0, 1}, {kDuring}},
      // It replaces the change held aside, which this drain hands over last.
      {"a change held aside", kCapacity + 1, held_then_during, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToneQueue queue;
    for (int i = 0; i < c.before; ++i) queue.Push(Change(i));
    std::vector<int> drained;
    queue.Drain([&](const ToneChange& change) {
      if (drained.empty()) queue.Push(Change(kDuring));
      drained.push_back(change.hz);
    });
    EXPECT_EQ(drained, c.this_drain);
    std::vector<int> next;
    for (const ToneChange& change : DrainAll(queue)) next.push_back(change.hz);
    EXPECT_EQ(next, c.next_drain);
  }
}

TEST(ToneQueueTest, ChangesCrossBetweenThreadsInOrderAndTheLastIsNeverLost) {
  // The program rises through pitches as fast as it can while the callback
  // drains as fast as it can: the ring fills now and then, and changes are
  // read while others are written.
  constexpr int kChanges = 1000000;
  ToneQueue queue;
  std::atomic<bool> done{false};
  std::thread program([&] {
    for (int i = 1; i <= kChanges; ++i) queue.Push(Change(i));
    done.store(true);
  });
  int last = 0;
  std::size_t out_of_order = 0;
  auto take = [&](const ToneChange& change) {
    if (change.hz <= last) ++out_of_order;
    last = change.hz;
  };
  while (!done.load()) queue.Drain(take);
  program.join();
  queue.Drain(take);
  EXPECT_EQ(out_of_order, 0u);
  EXPECT_EQ(last, kChanges);
  EXPECT_TRUE(queue.Empty());
}

}  // namespace
}  // namespace platform::sound
