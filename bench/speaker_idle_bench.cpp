// SPDX-License-Identifier: GPL-2.0-or-later
// The speaker on the machine's audio output (bench/sound_bench.sh runs it on
// a PulseAudio server of its own):
//   - CPU time of the whole process (every thread, the audio library's
//     included) as a share of one core: silent before any tone, silent after
//     a short tone (from the moment the device has closed), and sounding;
//   - how long a tone waits for the device to open: from Tone() to the first
//     buffer the device asks for, median and worst. Up to the stream's
//     playback delay (25 ms) the tone still starts on its schedule.
// Usage: speaker_idle_bench [seconds per run, default 5] [tones, default 20]
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/speaker/speaker.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void Measure(const char* name, const platform::Speaker& speaker, double seconds) {
  const double cpu = CpuSeconds();
  const std::uint64_t buffers = speaker.Counts().buffers;
  const auto start = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%-30s %6.3f %% of a core  %6.1f buffers rendered/s  device %s\n", name,
              100.0 * (CpuSeconds() - cpu) / wall,
              static_cast<double>(speaker.Counts().buffers - buffers) / wall, speaker.IsOpen() ? "open" : "closed");
}

void WaitClosed(const platform::Speaker& speaker) {
  while (speaker.IsOpen()) std::this_thread::sleep_for(10ms);
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
  const int tones = argc > 2 ? std::atoi(argv[2]) : 20;
  platform::Speaker speaker;

  Measure("silent before any tone", speaker, seconds);

  std::vector<double> waits_ms;
  for (int i = 0; i < tones; ++i) {
    WaitClosed(speaker);
    const std::uint64_t buffers = speaker.Counts().buffers;
    const auto start = Clock::now();
    speaker.Tone(440);
    while (speaker.Counts().buffers == buffers && Clock::now() - start < 2s) std::this_thread::sleep_for(100us);
    waits_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    std::this_thread::sleep_for(40ms);
    speaker.Tone(0);
  }
  if (!speaker.Trouble().empty()) {
    std::fprintf(stderr, "%s\n", speaker.Trouble().c_str());
    return 1;
  }
  std::sort(waits_ms.begin(), waits_ms.end());
  std::printf("%-30s median %.1f ms, worst %.1f ms (%d tones)\n", "a tone waiting for the device",
              waits_ms[waits_ms.size() / 2], waits_ms.back(), tones);

  WaitClosed(speaker);
  Measure("silent after a short tone", speaker, seconds);
  speaker.Tone(440);
  std::this_thread::sleep_for(200ms);
  Measure("a continuous tone", speaker, seconds);
  speaker.Tone(0);
  return 0;
}
