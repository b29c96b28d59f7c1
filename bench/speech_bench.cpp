// SPDX-License-Identifier: GPL-2.0-or-later
// How soon a settled screen is heard with --speak: the game's own
// announcements (a headless game, to the first questions and verdicts), each
// handed to speech-dispatcher's voice the way the front-ends hand it at the
// moment the screen settles, on a speech-dispatcher server of the bench's own
// (espeak-ng) speaking into a PulseAudio server of its own; the time from the
// hand-over to the first sound on the sink's monitor, each screen said after
// the one before has fallen silent (for 1.5 s: espeak-ng pauses between
// lines). Prints the median and the worst.
// Usage: speech_bench [screens, default 12]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/speech/dispatcher_voice.h"
#include "player.h"
#include "pulse_server.h"
#include "speech_server.h"

namespace {

using namespace std::chrono_literals;
using lexibravo::testing::Eventually;

constexpr int kRate = 16000;
constexpr std::size_t kWindow = kRate / 200;  // 5 ms

// The first sample at or after from where anything sounds.
std::optional<std::size_t> FirstSound(const std::vector<float>& samples, std::size_t from) {
  for (std::size_t i = from; i < samples.size(); ++i) {
    if (std::fabs(samples[i]) > 0.002f) return i;
  }
  return std::nullopt;
}

bool SilentSince(const std::vector<float>& samples, std::size_t length) {
  return samples.size() >= length && !FirstSound(samples, samples.size() - length);
}

// The game's announcements, a screen each: the first questions, a verdict
// after each.
std::vector<std::string> Screens(std::size_t count) {
  lexibravo::testing::Player p;
  p.StartGame(true, false);
  std::vector<std::string> screens;
  for (bool verdict = false; screens.size() < count; verdict = !verdict) {
    const std::vector<std::string>& said = p.console.Announcements();
    if (!said.empty()) screens.push_back(said.back());
    p.console.ClearAnnouncements();
    p.Press(verdict ? " " : std::string(1, p.RightKey()));
  }
  return screens;
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 12;
  if (!lexibravo::testing::HavePulseAudio() || !lexibravo::testing::HaveSpeechDispatcher()) {
    std::fprintf(stderr, "speech_bench: needs pulseaudio, pulseaudio-utils, speech-dispatcher, "
                         "speech-dispatcher-espeak-ng and espeak-ng\n");
    return 1;
  }
  lexibravo::testing::PulseServer sound;
  lexibravo::testing::SinkRecorder card(sound, kRate);
  lexibravo::testing::SpeechServer speech(sound);
  if (sound.Address().empty() || speech.Address().empty()) {
    std::fprintf(stderr, "speech_bench: the sound or speech server did not start\n");
    return 1;
  }
  setenv("SPEECHD_ADDRESS", speech.Address().c_str(), 1);
  setenv("SPEECHD_CMD", "/bin/false", 1);
  platform::DispatcherVoice voice;

  std::vector<double> delays_ms;
  for (const std::string& screen : Screens(count)) {
    // Silence first, so the first sound after the hand-over is this screen's.
    Eventually([&] { return SilentSince(card.SoFar(), kRate * 3 / 2); }, 60s);
    const std::size_t settled = card.SoFar().size();
    voice.Cancel();
    voice.Say(screen);
    std::optional<std::size_t> heard;
    if (!Eventually([&] { return (heard = FirstSound(card.SoFar(), settled)).has_value(); }, 10s)) {
      std::fprintf(stderr, "speech_bench: a screen was never heard\n");
      return 1;
    }
    delays_ms.push_back((*heard - settled) * 1000.0 / kRate);
    std::printf("%7.1f ms  %s\n", delays_ms.back(), screen.substr(0, screen.find('\n')).c_str());
  }
  if (!voice.Trouble().empty()) std::fprintf(stderr, "speech_bench: %s\n", voice.Trouble().c_str());
  std::sort(delays_ms.begin(), delays_ms.end());
  std::printf("screen settled to speech heard, %zu screens: median %.0f ms, worst %.0f ms\n", delays_ms.size(),
              delays_ms[delays_ms.size() / 2], delays_ms.back());
  return 0;
}
