// The speaker's cost while the program is silent, against its cost while a
// tone sounds: CPU time of the whole process (every thread, the audio
// library's included) as a share of one core, on SDL's "dummy" audio driver,
// which paces its callbacks as a sound card would. The main thread only sleeps.
//   - silent since the speaker was opened,
//   - silent after a short tone (the measurement starts as the tone stops),
//   - one continuous tone.
// Usage: speaker_idle_bench [seconds per run, default 5]
#include <time.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "console/platform/speaker/speaker.h"

namespace {

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Runs `before`, then measures the process over `seconds` of sleeping.
template <typename Before>
void Measure(const char* name, const platform::Speaker& speaker, double seconds, Before before) {
  before();
  const double cpu = CpuSeconds();
  const std::uint64_t buffers = speaker.BuffersRendered();
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%-28s %6.3f %% of a core  %6.1f buffers rendered/s\n", name, 100.0 * (CpuSeconds() - cpu) / wall,
              static_cast<double>(speaker.BuffersRendered() - buffers) / wall);
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::Speaker speaker;
  if (!speaker.HasDevice()) {
    std::fprintf(stderr, "no audio device on the dummy driver\n");
    return 1;
  }
  Measure("silent since opening", speaker, seconds, [] {});
  Measure("silent after a short tone", speaker, seconds, [&] {
    speaker.Tone(440);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    speaker.Tone(0);
  });
  Measure("a continuous tone", speaker, seconds, [&] { speaker.Tone(440); });
  speaker.Tone(0);
  return 0;
}
