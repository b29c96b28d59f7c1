// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/headless/headless_frontend.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

// The program writes a prompt and then reads keys forever, so every return from Run here is a
// pause and never an exit. Run returns when a read finds no typed key, and a later Run() with no
// argument resumes the same program.
TEST(HeadlessFrontend, HandsBackControlWhenTheProgramWaitsForAKeyAndGoesOnWhenTyped) {
  HeadlessFrontend h;
  std::vector<int> read;
  auto r = h.Run([&](Console& c) {
    c.WriteText("?");
    for (;;) read.push_back(c.ReadKeyCode());
  });
  EXPECT_FALSE(r.exited);
  EXPECT_EQ(h.RowText(1).substr(0, 1), "?");
  h.Type("ab");
  // This resumes the paused program. It reads both queued keys and pauses again on its third read,
  // which has nothing to read.
  r = h.Run();
  EXPECT_FALSE(r.exited);
  EXPECT_EQ(read, (std::vector<int>{'a', 'b'}));
}

TEST(HeadlessFrontend, APollingLoopPausesOnlyWhenNothingIsLeftToArrive) {
  HeadlessFrontend h;
  int flushes = 0, passes = 0;
  // The key is due at 1000 ms of virtual time, so the first polls find nothing.
  h.Type("x", 1000);
  auto r = h.Run([&](Console& c) {
    if (!c.KeyWaiting()) ++flushes;  // one empty poll, as a flush does
    do {
      ++passes;
      c.DelayMs(500);
    } while (!c.KeyWaiting());
    c.ReadKeyCode();
    // This loop never delays and no more keys are scheduled. The frontend therefore has to treat
    // the repeated empty polls as a wait and pause the program here.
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

TEST(HeadlessFrontend, ABusyLoopTakesVirtualTimeSoAKeyArrivesLater) {
  HeadlessFrontend h;
  // Each KeyWaiting call costs 100 µs of virtual time. A key due at 50 ms is first seen after
  // 50000 / 100 = 500 empty polls, with the clock at exactly 50000 µs.
  h.SetPollCostUs(100);
  h.Type("k", 50);
  int polls = 0;
  h.Run([&](Console& c) {
    while (!c.KeyWaiting()) ++polls;
  });
  EXPECT_EQ(polls, 500);
  EXPECT_EQ(h.NowUs(), 50000);
}

TEST(HeadlessFrontend, ABlockingReadWaitsOnTheClockForAKeyStillToArrive) {
  HeadlessFrontend h;
  // The blocking read moves the clock straight to the key's time, 2500 ms × 1000 = 2500000 µs,
  // instead of pausing with nothing typed.
  h.Type("late", 2500);
  h.Run([](Console& c) { c.ReadKeyCode(); });
  EXPECT_EQ(h.NowUs(), 2500000);
}

TEST(HeadlessFrontend, AnUnexpectedExceptionReachesTheTest) {
  HeadlessFrontend h;
  // An exception thrown during the first Run leaves Run itself, uncaught by the frontend.
  EXPECT_THROW(h.Run([](Console&) { throw std::runtime_error("boom"); }), std::runtime_error);
}

// Each case pauses the program on a read, types a key and resumes it. How the program then ends
// must show up in the next Run result, or for a throw as an exception out of Run.
TEST(HeadlessFrontend, HowAProgramEndsAfterAPauseReachesTheTest) {
  const struct {
    const char* end;
    std::function<void(Console&)> finish;
    int exit_code;
    const char* failure;
  } cases[] = {
      {"returning", [](Console&) {}, 0, nullptr},
      {"terminating", [](Console& c) { c.TerminateProgram(7); }, 7, nullptr},
      {"throwing", [](Console&) { throw std::runtime_error("late failure"); }, kFailureExitCode, "late failure"},
  };
  for (const auto& k : cases) {
    HeadlessFrontend h;
    ASSERT_FALSE(h.Run([&](Console& c) {
                    c.ReadKeyCode();
                    k.finish(c);
                  }).exited)
        << k.end;
    h.Type("k");
    // For a throw, the first resume rethrows the program's exception. Only the Run after it
    // reports the exit, with kFailureExitCode.
    if (k.failure) {
      try {
        h.Run();
        ADD_FAILURE() << k.end << ": the failure did not reach the test";
      } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), k.failure);
      }
    }
    // For returning and terminating this Run is the resume itself; for throwing it is the Run
    // after the rethrow.
    const auto r = h.Run();
    EXPECT_TRUE(r.exited) << k.end;
    EXPECT_EQ(r.exit_code, k.exit_code) << k.end;
  }
}

// Waits for a key as it is destroyed, so a throw past it pauses mid-unwinding.
struct WaitsWhenDestroyed {
  Console& c;
  ~WaitsWhenDestroyed() { c.ReadKeyCode(); }
};

// While the program is paused with an exception active, nothing of it may show on the test's side:
// current_exception and uncaught_exceptions must both be clear after Run returns.
TEST(HeadlessFrontend, AProgramPausedWithAnExceptionInHandKeepsItFromTheTest) {
  const struct {
    const char* when;
    Program program;
  } cases[] = {
      {"in a handler",
       [](Console& c) {
         try {
           throw std::runtime_error("the program's");
         } catch (...) {
           c.ReadKeyCode();
           throw;
         }
       }},
      {"while unwinding",
       [](Console& c) {
         WaitsWhenDestroyed waits{c};
         throw std::runtime_error("the program's");
       }},
  };
  for (const auto& k : cases) {
    HeadlessFrontend h;
    ASSERT_FALSE(h.Run(k.program).exited) << k.when;
    EXPECT_FALSE(std::current_exception()) << k.when;
    EXPECT_EQ(std::uncaught_exceptions(), 0) << k.when;
    // Resuming inside the test's own handler checks two things. The program's exception must come
    // out of Run, and the test's exception must still be the one in hand afterwards.
    try {
      throw std::logic_error("the test's");
    } catch (const std::logic_error&) {
      h.Type("k");
      try {
        h.Run();
        ADD_FAILURE() << k.when << ": the program's exception was lost";
      } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "the program's") << k.when;
      }
      try {
        // The bare rethrow must find the test's logic_error, not the program's exception.
        throw;
      } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "the test's") << k.when;
      }
    }
  }
}

// Destroying a frontend whose program is paused must unwind the program's stack, running its
// destructors. It must also stop the program before it takes another step of its loop, whichever
// kind of wait paused it.
TEST(HeadlessFrontend, DestroyingTheConsoleUnwindsAProgramWaitingInAnyWay) {
  struct Witness {
    int& destroyed;
    ~Witness() { ++destroyed; }
  };
  const struct {
    const char* wait;
    std::function<void(Console&)> wait_once;
  } cases[] = {
      {"a blocking read", [](Console& c) { c.ReadKeyCode(); }},
      {"a polling loop", [](Console& c) { c.KeyWaiting(); }},
      {"a sleep that never polls", [](Console& c) { c.DelayMs(1000); }},
  };
  for (const auto& k : cases) {
    int destroyed = 0, steps = 0, steps_at_pause = 0;
    {
      HeadlessFrontend h;
      ASSERT_FALSE(h.Run([&](Console& c) {
                      Witness witness{destroyed};
                      const std::vector<int> held(1000, 7);  // a leak unless the stack unwinds
                      for (;;) {
                        // The wait repeats forever, so the program stops only when the frontend
                        // pauses it.
                        k.wait_once(c);
                        ++steps;
                      }
                    }).exited)
          << k.wait;
      EXPECT_EQ(destroyed, 0) << k.wait;
      steps_at_pause = steps;
    }
    // One destruction shows the program's frame was unwound exactly once, when h went out of
    // scope.
    EXPECT_EQ(destroyed, 1) << k.wait;
    EXPECT_EQ(steps, steps_at_pause) << k.wait << ": the program went on after the console was gone";
  }
}

// A program that only sleeps is paused after a day of virtual time in which nothing is due. A key
// or break scheduled later moves the pause to a day after that arrival: 30 h + 24 h = 54 h.
TEST(HeadlessFrontend, AProgramThatOnlySleepsIsWaitingOnceADayPassesWithNothingToArrive) {
  constexpr double kHourMs = 60.0 * 60 * 1000;
  const struct {
    const char* script;
    std::function<void(HeadlessFrontend&)> prepare;
    double first_pause_ms;
  } cases[] = {
      {"nothing", [](HeadlessFrontend&) {}, 24 * kHourMs},
      {"a key it never reads", [](HeadlessFrontend& h) { h.Type("k", 30 * kHourMs); }, 54 * kHourMs},
      {"a break it never notices", [](HeadlessFrontend& h) { h.Break(30 * kHourMs); }, 54 * kHourMs},
  };
  for (const auto& k : cases) {
    HeadlessFrontend h;
    k.prepare(h);
    auto r = h.Run([](Console& c) {
      for (;;) c.DelayMs(1000);
    });
    EXPECT_FALSE(r.exited) << k.script;
    EXPECT_EQ(h.NowMs(), k.first_pause_ms) << k.script;
    // Each resume sleeps through another full day before pausing again.
    r = h.Run();
    EXPECT_FALSE(r.exited) << k.script;
    EXPECT_EQ(h.NowMs(), k.first_pause_ms + 24 * kHourMs) << k.script << ": each run sleeps a day";
  }
}

// The program sets colours, writes three code page 437 bytes and ends, so both dumps read the
// final screen.
TEST(HeadlessFrontend, ScreenDumpsShowGlyphsAndColours) {
  HeadlessFrontend h;
  h.Run([](Console& c) {
    c.SetTextBackground(1);
    c.SetTextColor(30);
    c.WriteText("\xCD\x10\xDB");
    c.TerminateProgram();
  });
  // Each of the three glyphs takes three bytes in UTF-8, so the first 9 bytes hold exactly them.
  EXPECT_EQ(h.ScreenText().substr(0, 9), "═►█");
  EXPECT_EQ(h.ColourDump().substr(0, 8), "ebebebe0") << "yellow blinking on blue, then a blank of the start colours";
}

}  // namespace
}  // namespace platform
