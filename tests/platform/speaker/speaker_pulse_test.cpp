// SPDX-License-Identifier: GPL-2.0-or-later
// The speaker through a PulseAudio server of the test's own, as on a desktop:
// what the server's sink plays, when a stream is open on it, and what is left
// when the server goes away.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

#include "platform/speaker/audio_probe.h"
#include "platform/speaker/device_helpers.h"
#include "platform/speaker/speaker.h"
#include "eventually.h"
#include "pulse_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using lexibravo::testing::Eventually;
using lexibravo::testing::HavePulseAudio;
using lexibravo::testing::PulseServer;
using lexibravo::testing::SinkRecorder;

class SpeakerPulseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HavePulseAudio()) GTEST_SKIP() << "no PulseAudio here";
    ASSERT_FALSE(server_.Address().empty()) << "the sound server did not start";
    setenv("PULSE_SERVER", server_.Address().c_str(), 1);
    sound::device::UseDriver("pulseaudio");
    sink_.emplace(server_, sound::kSampleRate);
  }
  void TearDown() override { unsetenv("PULSE_SERVER"); }

  PulseServer server_;
  // Everything played, recorded at a sound card's pace.
  std::optional<SinkRecorder> sink_;
};

TEST_F(SpeakerPulseTest, ATonePlaysWholeAtItsPitchEachTimeTheDeviceOpensForIt) {
  const int pitches[] = {1000, 700};
  std::vector<double> made_ms;  // how long the program let each tone sound
  {
    Speaker speaker;
    for (int hz : pitches) {
      ASSERT_FALSE(speaker.IsOpen());
      const auto start = std::chrono::steady_clock::now();
      speaker.Tone(hz);
      std::this_thread::sleep_for(150ms);
      speaker.Tone(0);
      made_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      ASSERT_TRUE(Eventually([&] { return !speaker.IsOpen(); }, 5s));
    }
    EXPECT_EQ(speaker.Counts().opened, 2);
  }
  const std::vector<float> audio = sink_->Stop();
  const std::vector<sound::probe::Span> tones = sound::probe::Bursts(audio, 0.01, 50);
  ASSERT_EQ(tones.size(), std::size(pitches)) << audio.size() << " samples recorded";
  for (std::size_t i = 0; i < tones.size(); ++i) {
    SCOPED_TRACE(pitches[i]);
    // The stream follows the clock by up to kMaxSlewPerBuffer a buffer, which
    // stretches or shrinks a tone by as much; the sink's resampler blurs the
    // edges by a sample or two.
    const double buffer_ms = 1000.0 * sound::kDeviceBufferFrames / sound::kSampleRate;
    const double slack_ms = (made_ms[i] / buffer_ms + 1) * (sound::kMaxSlewPerBuffer / 1.0ms) + 1.0;
    const double heard_ms = tones[i].to_ms - tones[i].from_ms;
    EXPECT_GE(heard_ms, made_ms[i] - slack_ms);
    EXPECT_LE(heard_ms, made_ms[i] + sound::kFadeMs + slack_ms);
    const auto pitch = sound::probe::PitchHz(
        sound::probe::Slice(audio, tones[i].from_ms + 10, tones[i].to_ms - 10), 0.02);
    ASSERT_TRUE(pitch.has_value());
    EXPECT_NEAR(*pitch, pitches[i], pitches[i] * 0.01);
  }
}

TEST_F(SpeakerPulseTest, NoStreamIsOpenOnTheServerWhileSilent) {
  Speaker speaker;
  EXPECT_EQ(server_.Streams(), 0) << "none before the first tone";
  speaker.Tone(440);
  EXPECT_TRUE(Eventually([&] { return server_.Streams() == 1; }, 2s)) << "one while it sounds";
  std::this_thread::sleep_for(50ms);
  speaker.Tone(0);
  const auto silent_from = std::chrono::steady_clock::now();
  EXPECT_TRUE(Eventually([&] { return server_.Streams() == 0; }, 2s)) << "none two seconds after it";
  const double closed_after =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - silent_from).count();
  EXPECT_GE(closed_after, 1.0) << "a second of silence before it closes";
}

TEST_F(SpeakerPulseTest, TheServerGoingAwayCostsOnlyTheSound) {
  sound::device::CapturedOutput output;
  {
    Speaker speaker;
    speaker.Tone(440);
    ASSERT_TRUE(Eventually([&] { return server_.Streams() == 1; }, 2s));
    server_.Stop();  // in the middle of the tone
    EXPECT_TRUE(Eventually([&] { return !speaker.IsOpen(); }, 5s)) << "the lost device is closed";
    sound::device::PlaySomeSounds(speaker);
    EXPECT_EQ(speaker.Trouble().rfind("no sound: ", 0), 0u) << speaker.Trouble();
  }  // and the speaker closes without waiting for the server
  EXPECT_EQ(output.Text(), "");
}

}  // namespace
}  // namespace platform
