// SPDX-License-Identifier: GPL-2.0-or-later
// The window console's cost while the program waits, and its frame rate when
// the screen changes all the time. Run under an X server (bench/window_bench.sh
// starts one): the CPU time counted is this process's only, not the server's.
//   - a static screen with the cursor hidden, polled for a key,
//   - the same with a blinking prompt and the cursor shown,
//   - a loop that writes a new character on every poll.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/console.h"
#include "platform/frontends/window/window_frontend.h"

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void FillScreen(platform::Console& console, bool blinking) {
  console.SetTextBackground(1);
  console.ClearWindow();
  for (int row = 2; row <= 20; ++row) {
    console.MoveCursor(3, row);
    console.SetTextColor(row % 15 + 1);
    console.WriteText("The quick brown fox jumps over the lazy dog.  0123456789");
  }
  console.MoveCursor(30, 23);
  console.SetTextColor(blinking ? 14 + 16 : 14);
  console.WriteText("< Press any key. >");
  console.VideoServiceCall({0x0100, 0, static_cast<std::uint16_t>(blinking ? 0x0607 : 0x2000)});
}

// Polls for a key for the given time, as the game's waiting loops do; with
// `typing`, writes a character on every pass.
void Measure(const char* name, platform::WindowFrontend& window, platform::Console& console, double seconds,
             bool typing) {
  const std::uint64_t presents = window.Presents();
  const double cpu = CpuSeconds();
  const Clock::time_point start = Clock::now();
  const Clock::time_point end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  int column = 1;
  while (Clock::now() < end) {
    if (console.KeyWaiting()) console.ReadKeyCode();
    if (typing) {
      console.MoveCursor(column, 25);
      console.WriteText(static_cast<char>('A' + column % 26));
      column = column % 79 + 1;
    }
  }
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%-40s %6.2f %% of a core  %6.1f presents/s\n", name, 100.0 * (CpuSeconds() - cpu) / wall,
              static_cast<double>(window.Presents() - presents) / wall);
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
  platform::WindowFrontend window({});
  platform::Console console(window);
  FillScreen(console, false);
  // The first frames load the renderer's shaders and fill its caches.
  Measure("(warming up)", window, console, 1.0, false);
  Measure("static screen, cursor hidden", window, console, seconds, false);
  FillScreen(console, true);
  Measure("blinking prompt and cursor", window, console, seconds, false);
  Measure("a new character every pass", window, console, seconds, true);
  return 0;
}
