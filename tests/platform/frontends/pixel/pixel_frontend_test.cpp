// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/pixel/pixel_frontend.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace platform {
namespace {

using std::chrono::milliseconds;
using picture::kPictureHeight;
using picture::kPictureWidth;

// kSlice is the longest single doze the frontend may take. The tests check that no recorded doze
// exceeds it.
constexpr milliseconds kSlice{40};

void HideCursor(TextScreen& screen) { screen.VideoServiceCall({0x0100, 0, 0x2000}); }

// A pixel front-end whose input comes from the test: on its n-th sleep (from
// 1), what the test put there for that sleep arrives.
class ScriptedPixels : public PixelFrontend {
 public:
  // Square pixels: the picture fits its own size pixel for pixel.
  ScriptedPixels() : PixelFrontend({picture::PixelShape::kSquare}, kSlice) {
    FitTo(kPictureWidth, kPictureHeight, true);
  }

  // Breaks come only from NoteBreak, and the base class reports them through BreakSeen.
  bool BreakPending() override { return BreakSeen(); }
  void Tone(int) override {}

  // At the n-th sleep.
  void At(int doze, std::function<void(ScriptedPixels&)> what) { script_.push_back({doze, std::move(what)}); }
  // These wrappers expose the base class's protected input, repaint and timing steps to the tests.
  void Key(const KeyEvent& key) { QueueKey(key); }
  void Break() { NoteBreak(); }
  void Press() { NotePress(); }
  void RepaintAll() { Repaint(); }
  void ClosingWait() { WaitForPress(); }
  void LookAround() { LookIfDue(); }

  // Setting cut makes WaitsCut report true, which ends a delay in progress.
  bool cut = false;
  // When set, own_wake is handed back by OwnWake as a wake time belonging to the frontend itself.
  std::optional<Clock::time_point> own_wake;
  // dozes records each requested sleep in order. Its size is the doze number that At's scripted
  // actions are matched against.
  std::vector<milliseconds> dozes;
  int looks = 0;
  int takes = 0;
  struct Shown {
    bool whole;
    std::vector<picture::PixelRect> areas;
  };
  // BeginShow adds one entry per frame, and ShowArea appends to the latest entry, so areas[0] is a
  // frame's first updated rectangle.
  std::vector<Shown> shown;

 private:
  void TakeInput() override { ++takes; }
  void Look() override { ++looks; }
  std::optional<Clock::time_point> OwnWake() const override { return own_wake; }
  // Doze really sleeps, so the Clock-based deadlines pass in real time. After that it runs every
  // action scripted for this doze's number, counted from 1.
  void Doze(milliseconds longest) override {
    dozes.push_back(longest);
    std::this_thread::sleep_for(longest);
    const int n = static_cast<int>(dozes.size());
    for (const auto& [when, what] : script_) {
      if (when == n) what(*this);
    }
  }
  bool WaitsCut() const override { return cut; }
  Clock::time_point DelayEnd(int ms, Clock::time_point now) override { return now + milliseconds(ms); }
  std::optional<ShowTarget> BeginShow(bool whole) override {
    shown.push_back({whole, {}});
    // Every frame draws into the same full-picture buffer, one row every kPictureWidth pixels.
    return ShowTarget{pixels_.data(), kPictureWidth, {0, 0, kPictureWidth, kPictureHeight}};
  }
  void ShowArea(const picture::PixelRect& area) override { shown.back().areas.push_back(area); }
  void EndShow(bool) override {}

  std::vector<std::pair<int, std::function<void(ScriptedPixels&)>>> script_;
  std::vector<picture::Pixel> pixels_ = std::vector<picture::Pixel>(kPictureWidth * kPictureHeight);
};

using Clock = PixelFrontend::Clock;

milliseconds Since(Clock::time_point start) {
  return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
}

// PollKey never dozes. With the queue empty it looks once; with keys queued it returns them oldest
// first, without looking.
TEST(PixelFrontendTest, APollGivesTheQueuedKeyOrNothingAndLooksAroundWithoutSleeping) {
  ScriptedPixels pixels;
  EXPECT_EQ(pixels.PollKey(), std::nullopt);
  EXPECT_TRUE(pixels.dozes.empty()) << "the first polls do not wait";
  EXPECT_EQ(pixels.looks, 1);
  pixels.Key(KeyEvent::Char('a'));
  pixels.Key(KeyEvent::Char('b'));
  EXPECT_EQ(pixels.PollKey(), KeyEvent::Char('a'));
  EXPECT_EQ(pixels.PollKey(), KeyEvent::Char('b'));
  EXPECT_EQ(pixels.looks, 1) << "a key waiting needs no look";
}

// The key is scripted for the third doze, so WaitKey must doze exactly three times, each at most
// one slice, and must never call Look.
TEST(PixelFrontendTest, AKeyReadSleepsInSlicesUntilTheKeyComes) {
  ScriptedPixels pixels;
  pixels.At(3, [](ScriptedPixels& p) { p.Key(KeyEvent::Char('x')); });
  EXPECT_EQ(pixels.WaitKey(), KeyEvent::Char('x'));
  ASSERT_EQ(pixels.dozes.size(), 3u);
  for (const milliseconds doze : pixels.dozes) EXPECT_LE(doze, kSlice);
  EXPECT_EQ(pixels.looks, 0) << "a wait sleeps for its input";
}

// A break noted during the second doze ends the read at once with character 0.
TEST(PixelFrontendTest, TheBreakKeyEndsAKeyReadWithCodeZero) {
  ScriptedPixels pixels;
  pixels.At(2, [](ScriptedPixels& p) { p.Break(); });
  EXPECT_EQ(pixels.WaitKey(), KeyEvent::Char(0));
  EXPECT_EQ(pixels.dozes.size(), 2u);
}

// Sleep(30) must take at least 30 ms of real time in slices. With cut set during the first doze, a
// 10 s sleep must stop right after that doze.
TEST(PixelFrontendTest, ADelayLastsUntilItsEndOrUntilWaitsAreCut) {
  ScriptedPixels pixels;
  Clock::time_point start = Clock::now();
  pixels.Sleep(30);
  EXPECT_GE(Since(start), milliseconds(30));
  for (const milliseconds doze : pixels.dozes) EXPECT_LE(doze, kSlice);

  ScriptedPixels cut;
  cut.At(1, [](ScriptedPixels& p) { p.cut = true; });
  start = Clock::now();
  cut.Sleep(10'000);
  EXPECT_EQ(cut.dozes.size(), 1u);
  EXPECT_LT(Since(start), milliseconds(5'000));
}

// With the frontend's own wake 3 ms away, the first doze is trimmed to at most 3 ms instead of a
// full slice.
TEST(PixelFrontendTest, AWakeOfTheFrontEndsOwnShortensTheSleep) {
  ScriptedPixels pixels;
  pixels.own_wake = Clock::now() + milliseconds(3);
  pixels.Sleep(20);
  ASSERT_FALSE(pixels.dozes.empty());
  EXPECT_LE(pixels.dozes.front(), milliseconds(3));
}

// The first Present shows the whole picture. A change made within the frame interval waits for a
// later Sleep and then shows only a part. An unchanged screen shows nothing, and RepaintAll makes
// the next frame whole again.
TEST(PixelFrontendTest, TheFirstFrameIsWholeAndThenOnlyWhatChangedUnlessRepainted) {
  ScriptedPixels pixels;
  TextScreen screen;
  HideCursor(screen);
  pixels.Present(screen);
  ASSERT_EQ(pixels.shown.size(), 1u);
  EXPECT_TRUE(pixels.shown[0].whole);
  ASSERT_EQ(pixels.shown[0].areas.size(), 1u);
  EXPECT_EQ(pixels.shown[0].areas[0].width, kPictureWidth);
  EXPECT_EQ(pixels.shown[0].areas[0].height, kPictureHeight);

  screen.WriteText("A");
  pixels.Present(screen);
  EXPECT_EQ(pixels.shown.size(), 1u) << "within the frame interval";
  pixels.Sleep(40);  // the change goes out when the next frame is due
  ASSERT_EQ(pixels.shown.size(), 2u);
  EXPECT_FALSE(pixels.shown[1].whole);
  ASSERT_FALSE(pixels.shown[1].areas.empty());
  EXPECT_LT(pixels.shown[1].areas[0].width, kPictureWidth);

  pixels.Sleep(40);
  EXPECT_EQ(pixels.shown.size(), 2u) << "nothing changed, nothing blinks";
  pixels.RepaintAll();
  pixels.Sleep(40);
  ASSERT_EQ(pixels.shown.size(), 3u);
  EXPECT_TRUE(pixels.shown[2].whole);
}

// WaitForPress ignores the queued 'a' and returns only after the press scripted for the second
// doze.
TEST(PixelFrontendTest, TheClosingWaitEndsOnAnyPressNotOnAQueuedKey) {
  ScriptedPixels pixels;
  pixels.Key(KeyEvent::Char('a'));
  pixels.At(2, [](ScriptedPixels& p) { p.Press(); });
  pixels.ClosingWait();
  EXPECT_EQ(pixels.dozes.size(), 2u);
}

// Two LookAround calls back to back look once. After 10 ms another call looks again, and none of
// them dozes.
TEST(PixelFrontendTest, WritesLookAroundAtMostEveryFewMilliseconds) {
  ScriptedPixels pixels;
  pixels.LookAround();
  pixels.LookAround();
  EXPECT_EQ(pixels.looks, 1);
  std::this_thread::sleep_for(milliseconds(10));
  pixels.LookAround();
  EXPECT_EQ(pixels.looks, 2);
  EXPECT_TRUE(pixels.dozes.empty());
}

}  // namespace
}  // namespace platform
