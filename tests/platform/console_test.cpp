// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/console.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/frontends/headless/headless_frontend.h"

namespace platform {
namespace {

using RunResult = HeadlessFrontend::RunResult;

// An extended key comes to the program as two reads: 0, then its scan code.
TEST(Console, AnExtendedKeyReadsAsZeroThenItsScanCode) {
  HeadlessFrontend h;
  h.Press("Up");
  h.Type("a");
  std::vector<int> codes;
  std::vector<bool> waiting;
  h.Run([&](Console& c) {
    for (int i = 0; i < 3; ++i) {
      waiting.push_back(c.KeyWaiting());
      codes.push_back(c.ReadKeyCode());
    }
  });
  EXPECT_EQ(codes, (std::vector<int>{0, 72, 'a'}));
  // KeyWaiting stays true between the 0 and the scan code, so a program that polls before each
  // read does not lose the second half.
  EXPECT_EQ(waiting, (std::vector<bool>{true, true, true}));
}

TEST(Console, ExtendedKeyNamesGiveTheirScanCodes) {
  const std::pair<const char*, int> cases[] = {{"Up", 72},     {"Down", 80},   {"Left", 75},     {"Right", 77},
                                               {"Home", 71},   {"End", 79},    {"PageUp", 73},   {"PageDown", 81},
                                               {"Insert", 82}, {"Delete", 83}, {"F1", 59},       {"F10", 68},
                                               {"F11", 133},   {"F12", 134}};
  for (auto [name, scan] : cases) {
    auto key = ExtendedKeyNamed(name);
    ASSERT_TRUE(key) << name;
    EXPECT_EQ(*key, KeyEvent::Extended(static_cast<std::uint8_t>(scan))) << name;
  }
  EXPECT_FALSE(ExtendedKeyNamed("F13"));
  EXPECT_FALSE(ExtendedKeyNamed("Fx"));
  // Only the names in the table resolve; unknown function keys and key combinations give nothing.
  EXPECT_FALSE(ExtendedKeyNamed("Alt+Q"));  // a press with Alt: see KeyOfName
}

// The break is due at 10 ms, inside the 20 ms delay, but it takes effect only at the next read or
// write, whichever the program does first.
TEST(Console, TheBreakKeyShowsCaretCAtTheNextKeyReadOrWriteAndEndsWith255) {
  for (bool at_write : {false, true}) {
    HeadlessFrontend h;
    h.Break(10);
    bool after_break = false;
    RunResult r = h.Run([&](Console& c) {
      c.MoveCursor(5, 3);
      c.WriteText("ab");
      c.DelayMs(20);  // the break comes during this wait
      if (at_write) {
        c.WriteText("x");
      } else {
        c.ReadKeyCode();
      }
      after_break = true;
    });
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.exit_code, kBreakExitCode);
    EXPECT_FALSE(after_break);
    // "ab" fills columns 5-6 and "^C" follows in 7-8; the row string starts at column 1, so index
    // 4 is column 5.
    EXPECT_EQ(h.RowText(3).substr(4, 4), "ab^C");
    // After the caret C the cursor goes to column 1 of the next row.
    EXPECT_EQ(h.Screen().AbsoluteCursorRow(), 4);
    EXPECT_EQ(h.Screen().AbsoluteCursorColumn(), 1);
  }
}

TEST(Console, TerminateProgramEndsTheRunWithItsCode) {
  HeadlessFrontend h;
  RunResult r = h.Run([](Console& c) { c.TerminateProgram(0); });
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(r.exit_code, 0);
}

// Worked: 400 Hz runs from 0 until the stop at 100 ms, because the 18 Hz start in between is
// ignored, giving 100000 us; DelayMs(0) adds nothing, so 19 Hz starts at 100000 us and the clock
// ends at 105000 us.
TEST(Console, TonesOf18HzOrLessChangeNothingAndDelaysRunOnTheClock) {
  HeadlessFrontend h;
  h.Run([](Console& c) {
    c.StartTone(400);
    c.DelayMs(90);
    c.StartTone(18);  // the 400 Hz tone sounds on
    c.DelayMs(10);
    c.StopTone();
    c.DelayMs(0);
    c.StartTone(19);
    c.DelayMs(5);
    c.StopTone();
  });
  const auto tones = h.Tones();
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_EQ(tones[0].hz, 400);
  EXPECT_EQ(tones[0].length_us, 100000);
  EXPECT_EQ(tones[1].hz, 19);
  EXPECT_EQ(tones[1].start_us, 100000);
  EXPECT_EQ(h.NowUs(), 105000);
}

// a and b share clock seed 77, so seeding from the clock gives them the same draws; other uses 78.
TEST(Console, RandomBelowIsUniformInRangeAndRepeatsForTheSameSeed) {
  HeadlessFrontend a(77), b(77), other(78);
  std::vector<int> da, db, dother;
  // Returns a program body that draws into out; 16000 draws below 16 give an expected count of
  // 1000 for each value.
  auto draw = [](std::vector<int>& out) {
    return [&out](Console& c) {
      c.SeedRandomFromClock();
      for (int i = 0; i < 16000; ++i) out.push_back(c.RandomBelow(16));
      out.push_back(c.RandomBelow(0));
    };
  };
  a.Run(draw(da));
  b.Run(draw(db));
  other.Run(draw(dother));
  EXPECT_EQ(da, db);
  EXPECT_NE(da, dother);
  EXPECT_EQ(da.back(), 0) << "an empty range gives 0";
  std::vector<int> counts(16);
  // Stops one short of the end, which leaves out the final RandomBelow(0).
  for (std::size_t i = 0; i + 1 < da.size(); ++i) {
    ASSERT_GE(da[i], 0);
    ASSERT_LT(da[i], 16);
    ++counts[static_cast<std::size_t>(da[i])];
  }
  // Each value must come within 150 of the expected 1000.
  for (int n : counts) EXPECT_NEAR(n, 1000, 150);
}

// The generator is state = state * 134775813 + 1 (mod 2^32), and a draw below n
// is (state * n) >> 32. From seed 12345 the states are 0x62A6551E,
// 0x4A132197, 0x146983F4, 0x8DB963C5, 0xA23886DA, 0x57730A43, 0x70A1BF50,
// 0x144DFC91, so a draw below 16 is the top hex digit and below 2 the top
// bit; the rest are worked out in Python from the same two lines.
TEST(Console, RandomBelowDrawsTheKnownSequenceForASeed) {
  struct Case {
    int n;
    std::vector<int> draws;
  };
  // Worked for 100: the first state 0x62A6551E is 1654019358, and 1654019358 * 100 >> 32 gives 38.
  const Case cases[] = {
      {2, {0, 0, 0, 1, 1, 0, 0, 0}},
      {16, {6, 4, 1, 8, 10, 5, 7, 1}},
      {100, {38, 28, 7, 55, 63, 34, 43, 7}},
      {32767, {12626, 9481, 2612, 18140, 20763, 11193, 14416, 2598}},
      {2147483647, {827533966, 621383883, 171229689, 1188868577, 1360806764, 733578529, 944824231, 170327624}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    HeadlessFrontend h;
    std::vector<int> draws;
    h.Run([&](Console& console) {
      // Seeding directly makes the draws independent of the frontend's clock seed.
      console.SeedRandom(12345);
      for (std::size_t i = 0; i < c.draws.size(); ++i) draws.push_back(console.RandomBelow(c.n));
    });
    EXPECT_EQ(draws, c.draws);
  }
}

}  // namespace
}  // namespace platform
