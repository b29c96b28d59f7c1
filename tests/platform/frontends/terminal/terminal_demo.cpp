// SPDX-License-Identifier: GPL-2.0-or-later
// A test card for the terminal console, run by the end-to-end test and the
// benchmark: every glyph, every colour pair, blinking, the border ring, the
// cursor, and the codes of the keys typed.
//   terminal_demo [keys|mono]   the card; shows key codes; q ends it (exit 0)
//   terminal_demo poll SECONDS    the card, then a polling loop with no delay;
//                                 prints the CPU it used after the run
//   terminal_demo redraw SECONDS  a line redrawn in new colours as fast as the loop runs
//   terminal_demo sleep           measures DelayMs; prints its error after the run
//   terminal_demo throw           the card, then an exception out of the program
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/resource.h>

#include "platform/console.h"
#include "platform/frontends/terminal/terminal_frontend.h"

namespace {

using platform::Console;
using Clock = std::chrono::steady_clock;

constexpr int kGlyphLeft = 9;
constexpr int kCodesRow = 22;
constexpr std::string_view kOfferLine = " THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG, AGAIN AND AGAIN! ";

void SetBorder(Console& c, int colour) {
  c.VideoServiceCall({0x0B00, static_cast<std::uint16_t>(colour), 0});
}

void SetCursor(Console& c, std::uint16_t scan_lines) { c.VideoServiceCall({0x0100, 0, scan_lines}); }

void At(Console& c, int x, int y, int fg, int bg, std::string_view text) {
  c.MoveCursor(x, y);
  c.SetTextColor(fg);
  c.SetTextBackground(bg);
  c.WriteText(text);
}

void DrawCard(Console& c) {
  c.SetTextBackground(0);
  c.ClearWindow();
  SetBorder(c, 5);
  At(c, 1, 1, 14, 1, std::string(80, ' '));
  At(c, 31, 1, 15, 1, " TERMINAL TEST CARD ");
  // Rows 3-10: bytes 0-255, 32 a row; the four control bytes cannot be written.
  for (int b = 0; b < 256; ++b) {
    if (b == 7 || b == 8 || b == 10 || b == 13) continue;
    c.MoveCursor(kGlyphLeft + 2 * (b % 32), 3 + b / 32);
    c.SetTextColor(7 + (b / 32) % 2 * 4);
    c.SetTextBackground(0);
    c.WriteText(std::string(1, static_cast<char>(b)));
  }
  // Rows 12-19: foreground 0-15 on background 0-7.
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < 16; ++fg) At(c, kGlyphLeft + 4 * fg, 12 + bg, fg, bg, "Ab\xDB");
  }
  At(c, kGlyphLeft, 20, 16 + 12, 1, " BLINK ");
  At(c, kGlyphLeft + 10, 20, 16 + 0, 7, " BLINKING BLACK ON GREY ");
  At(c, 1, kCodesRow, 7, 0, "Key codes:");
  At(c, 1, 24, 8, 0, "q ends (exit 0); Ctrl-\\ breaks (exit 255)");
  At(c, 60, 25, 10, 0, "END OF CARD");
  SetCursor(c, 0x0707);
  c.MoveCursor(12, kCodesRow);
}

void EchoKeys(Console& c) {
  std::string codes;
  while (true) {
    const int code = c.ReadKeyCode();
    if (code == 'q') c.TerminateProgram(0);
    std::string entry = std::to_string(code);
    if (code == 0) entry += " " + std::to_string(c.ReadKeyCode());
    codes = codes.empty() ? entry : codes + ", " + entry;
    while (codes.size() > 60) codes.erase(0, codes.find(", ") + 2);
    At(c, 12, kCodesRow, 15, 0, codes);
    c.ClearToLineEnd();
  }
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// CPU time of this thread (the program's), or of the whole process.
double CpuSeconds(int who) {
  rusage usage = {};
  getrusage(who, &usage);
  auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// What a loop did, for the report after the run.
struct LoopReport {
  double seconds = 0, thread_cpu = 0, process_cpu = 0;
  long passes = 0;
};

// The first pass shows the card; the loop is measured from the second on.
void Poll(Console& c, double seconds, LoopReport& report) {
  if (c.KeyWaiting()) c.TerminateProgram(0);
  const Clock::time_point start = Clock::now();
  const double thread_cpu = CpuSeconds(RUSAGE_THREAD), process_cpu = CpuSeconds(RUSAGE_SELF);
  while (!c.KeyWaiting() && SecondsSince(start) < seconds) ++report.passes;
  report.seconds = SecondsSince(start);
  report.thread_cpu = CpuSeconds(RUSAGE_THREAD) - thread_cpu;
  report.process_cpu = CpuSeconds(RUSAGE_SELF) - process_cpu;
  c.TerminateProgram(0);
}

void Redraw(Console& c, double seconds, LoopReport& report) {
  const Clock::time_point start = Clock::now();
  while (!c.KeyWaiting() && SecondsSince(start) < seconds) {
    c.SetTextBackground(1);
    c.SetTextColor(9 + c.RandomBelow(7));
    c.MoveCursor(9, 21);
    c.WriteText(kOfferLine);
    ++report.passes;
  }
  report.seconds = SecondsSince(start);
  c.TerminateProgram(0);
}

// The error of DelayMs over many lengths: its median and its worst.
std::pair<double, double> SleepErrors(Console& c) {
  std::vector<double> errors;
  for (int ms : {1, 2, 3, 5, 10, 17, 25, 50, 100}) {
    for (int i = 0; i < 5; ++i) {
      const Clock::time_point start = Clock::now();
      c.DelayMs(ms);
      errors.push_back(std::abs(SecondsSince(start) * 1000 - ms));
    }
  }
  std::sort(errors.begin(), errors.end());
  return {errors[errors.size() / 2], errors.back()};
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "keys";
  const double seconds = argc > 2 ? std::atof(argv[2]) : 5;
  std::pair<double, double> sleep_errors{-1, -1};
  LoopReport loop;
  const int code = platform::RunInTerminal([&](Console& c) {
    c.SeedRandom(1);
    if (mode == "mono") c.SetVideoMode(platform::kBlackWhiteMode);
    DrawCard(c);
    if (mode == "poll") Poll(c, seconds, loop);
    if (mode == "redraw") Redraw(c, seconds, loop);
    if (mode == "throw") throw std::runtime_error("the test card failed on purpose");
    if (mode == "delays") {  // a tone and ten-minute delays, like a very slow falling sound
      for (;;) {
        c.StartTone(440);
        c.DelayMs(600'000);
      }
    }
    if (mode == "sleep") {
      sleep_errors = SleepErrors(c);
      c.TerminateProgram(0);
    }
    EchoKeys(c);
  });
  if (sleep_errors.first >= 0) {
    std::printf("DelayMs error: median %.3f ms, worst %.3f ms\n", sleep_errors.first, sleep_errors.second);
  }
  if (loop.seconds > 0) {
    std::printf("loop: %.0f passes/s, %.2f%% of one core, whole process %.2f%%\n",
                static_cast<double>(loop.passes) / loop.seconds, 100 * loop.thread_cpu / loop.seconds,
                100 * loop.process_cpu / loop.seconds);
  }
  return code;
}
