/*
 * Tests run a program body inside HeadlessConsole on a virtual clock. Run returns once the body
 * waits for a key that nothing queued will bring, and a later Run() with no body picks up where it
 * stopped. Type queues keys, optionally at a time in ms. DelayMs, blocking reads and the per-poll
 * cost all advance the clock, which NowUs gives in microseconds.
 */
#include "console/platform/headless_console.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace platform {
namespace {

TEST(HeadlessConsole, HandsBackControlWhenTheProgramWaitsForAKeyAndGoesOnWhenTyped) {
  HeadlessConsole h;
  std::vector<int> read;
  auto r = h.Run([&](Console& c) {
    c.WriteText("?");
    for (;;) read.push_back(c.ReadKeyCode());
  });
  EXPECT_FALSE(r.exited);
  EXPECT_EQ(h.RowText(1).substr(0, 1), "?");
  h.Type("ab");
  r = h.Run();
  EXPECT_FALSE(r.exited);
  EXPECT_EQ(read, (std::vector<int>{'a', 'b'}));
}

TEST(HeadlessConsole, APollingLoopPausesOnlyWhenNothingIsLeftToArrive) {
  HeadlessConsole h;
  int flushes = 0, passes = 0;
  h.Type("x", 1000);
  auto r = h.Run([&](Console& c) {
    if (!c.KeyWaiting()) ++flushes;  // one empty poll, as a flush does
    do {
      ++passes;
      c.DelayMs(500);
    } while (!c.KeyWaiting());
    c.ReadKeyCode();
    do {
      ++passes;
    } while (!c.KeyWaiting());
  });
  EXPECT_FALSE(r.exited);
  EXPECT_EQ(flushes, 1);
  // Two passes until the key at 1000 ms; then three more, since an empty poll
  // or two may be flushes and only the third in a row is a wait.
  EXPECT_EQ(passes, 5);
}

TEST(HeadlessConsole, ABusyLoopTakesVirtualTimeSoAKeyArrivesLater) {
  HeadlessConsole h;
  h.SetPollCostUs(100);
  h.Type("k", 50);
  int polls = 0;
  h.Run([&](Console& c) {
    while (!c.KeyWaiting()) ++polls;
  });
  // At 100 us a poll, reaching the key's 50 ms (50000 us) takes 500 empty polls.
  EXPECT_EQ(polls, 500);
  EXPECT_EQ(h.NowUs(), 50000);
}

TEST(HeadlessConsole, ABlockingReadWaitsOnTheClockForAKeyStillToArrive) {
  HeadlessConsole h;
  h.Type("late", 2500);
  h.Run([](Console& c) { c.ReadKeyCode(); });
  // The blocking read moves the clock straight to the key's arrival: 2500 ms is 2500000 us.
  EXPECT_EQ(h.NowUs(), 2500000);
}

TEST(HeadlessConsole, AnUnexpectedExceptionReachesTheTest) {
  HeadlessConsole h;
  EXPECT_THROW(h.Run([](Console&) { throw std::runtime_error("boom"); }), std::runtime_error);
}

TEST(HeadlessConsole, ScreenDumpsShowGlyphsAndColours) {
  HeadlessConsole h;
  h.Run([](Console& c) {
    c.SetTextBackground(1);
    c.SetTextColor(30);
    c.WriteText("\xCD\x10\xDB");
    c.TerminateProgram();
  });
  // Each glyph is three UTF-8 bytes, so nine bytes cover the three cells.
  EXPECT_EQ(h.ScreenText().substr(0, 9), "═►█");
  // The foreground 30 & 15 = 14 shows as e, and background 1 as b, one pair per cell.
  EXPECT_EQ(h.ColourDump().substr(0, 8), "ebebebe0") << "yellow blinking on blue, then a blank of the start colours";
}

}  // namespace
}  // namespace platform
