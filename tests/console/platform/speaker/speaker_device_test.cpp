// The speaker on SDL's own audio drivers. "dummy" and "disk" stand in for a
// sound card; the others find none here, as on a machine without one.
#include "console/platform/speaker/speaker.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "console/platform/speaker/audio_probe.h"
#include "console/platform/speaker/device_helpers.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using namespace sound::device;

TEST(SpeakerDeviceTest, PlaysOnASoundlessDriverAndClosesCleanly) {
  UseDriver("dummy");
  CapturedOutput output;
  {
    Speaker speaker;
    EXPECT_TRUE(speaker.HasDevice());
    PlaySomeSounds(speaker);
  }
  EXPECT_EQ(output.Text(), "");
}

// What SDL's "disk" driver wrote, as samples; the file is removed.
std::vector<float> TakeDiskAudio(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  std::remove(path.c_str());
  std::vector<float> audio(bytes.size() / sizeof(float));
  std::copy(bytes.begin(), bytes.begin() + audio.size() * sizeof(float),
            reinterpret_cast<char*>(audio.data()));
  return audio;
}

TEST(SpeakerDeviceTest, TheDeviceReceivesTheToneAtItsPitchAndWholeBeforeClosing) {
  const std::string path = testing::TempDir() + "speaker_disk_audio.raw";
  UseDriver("disk");
  setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  {
    Speaker speaker;
    ASSERT_TRUE(speaker.HasDevice());
    speaker.Tone(1000);
    std::this_thread::sleep_for(300ms);
    speaker.Tone(0);  // and closed at once: the stop is still to be played
  }
  const std::vector<float> audio = TakeDiskAudio(path);

  const auto heard = sound::probe::AudibleSpan(audio, 0.01);
  ASSERT_TRUE(heard.has_value()) << audio.size() << " samples, all quiet";
  // Whatever the scheduling delays, most of the 300 ms reach the device.
  EXPECT_GT(heard->to_ms - heard->from_ms, 200.0);
  const auto pitch = sound::probe::PitchHz(
      sound::probe::Slice(audio, heard->from_ms + 10, heard->to_ms - 10), 0.02);
  ASSERT_TRUE(pitch.has_value());
  EXPECT_NEAR(*pitch, 1000.0, 10.0);
  // The stream ends after the fade, not in the middle of the tone.
  EXPECT_GT(sound::probe::Ms(audio.size()) - heard->to_ms, 2.0);
  EXPECT_LT(sound::probe::Peak(std::span(audio).last(sound::probe::Frames(1))), 0.002);
}

TEST(SpeakerDeviceTest, NothingIsRenderedWhileSilentAndEachToneWakesTheDevice) {
  UseDriver("dummy");
  CapturedOutput output;
  {
    Speaker speaker;
    ASSERT_TRUE(speaker.HasDevice());
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(speaker.BuffersRendered(), 0u) << "silent since opening";
    for (int hz : {1000, 350}) {
      SCOPED_TRACE(hz);
      const std::uint64_t before = speaker.BuffersRendered();
      speaker.Tone(hz);
      EXPECT_TRUE(Renders(speaker, before)) << "the tone wakes the device";
      std::this_thread::sleep_for(50ms);
      speaker.Tone(0);
      EXPECT_TRUE(FallsAsleep(speaker)) << "after the tone and its fade";
    }
  }
  EXPECT_EQ(output.Text(), "");
}

TEST(SpeakerDeviceTest, AToneAfterASilencePlaysWholeFromItsStart) {
  const std::string path = testing::TempDir() + "speaker_disk_wake_" + std::to_string(getpid()) + ".raw";
  UseDriver("disk");
  setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  const int pitches[] = {1000, 700, 1000};
  std::vector<double> made_ms;  // how long the program let each tone sound
  {
    Speaker speaker;
    ASSERT_TRUE(speaker.HasDevice());
    for (int hz : pitches) {
      ASSERT_TRUE(FallsAsleep(speaker));
      const auto start = std::chrono::steady_clock::now();
      speaker.Tone(hz);
      std::this_thread::sleep_for(120ms);
      speaker.Tone(0);
      made_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    ASSERT_TRUE(FallsAsleep(speaker));
  }
  const std::vector<float> audio = TakeDiskAudio(path);
  const std::vector<sound::probe::Span> tones = sound::probe::Bursts(audio, 0.01, 50);
  ASSERT_EQ(tones.size(), std::size(pitches));
  for (std::size_t i = 0; i < tones.size(); ++i) {
    SCOPED_TRACE(i);
    // The disk driver's pace is not quite the clock's: the stream follows the
    // clock by up to kMaxSlewPerBuffer a buffer, which stretches or shrinks
    // a tone by as much.
    const double buffer_ms = 1000.0 * sound::kDeviceBufferFrames / sound::kSampleRate;
    const double slew_ms = (made_ms[i] / buffer_ms + 1) * (sound::kMaxSlewPerBuffer / 1.0ms);
    const double heard_ms = tones[i].to_ms - tones[i].from_ms;
    EXPECT_GE(heard_ms, made_ms[i] - slew_ms);
    EXPECT_LE(heard_ms, made_ms[i] + sound::kFadeMs + slew_ms + 1.0);
    const auto pitch = sound::probe::PitchHz(
        sound::probe::Slice(audio, tones[i].from_ms + 10, tones[i].to_ms - 10), 0.02);
    ASSERT_TRUE(pitch.has_value());
    EXPECT_NEAR(*pitch, pitches[i], pitches[i] * 0.01);
  }
}

}  // namespace
}  // namespace platform
