// SPDX-License-Identifier: GPL-2.0-or-later
// The speaker on SDL's own audio drivers. "dummy" and "disk" stand in for a
// sound card; a driver that does not exist fails as a machine without one.
#include "platform/speaker/speaker.h"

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

#include "platform/speaker/audio_probe.h"
#include "platform/speaker/device_helpers.h"
#include "eventually.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using namespace sound::device;
using lexibravo::testing::Eventually;

TEST(SpeakerDeviceTest, PlaysOnASoundlessDriverAndClosesCleanly) {
  UseDriver("dummy");
  CapturedOutput output;
  {
    Speaker speaker;
    PlaySomeSounds(speaker);
    EXPECT_TRUE(Eventually([&] { return speaker.Counts().opened == 1; }, 2s));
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

// Short rests, so the tests need not wait a second for each closing.
constexpr Speaker::Timing kBrisk{std::chrono::milliseconds(200), std::chrono::milliseconds(400)};

TEST(SpeakerDeviceTest, TheDeviceIsOpenOnlyWhileThereIsSoundToPlay) {
  UseDriver("dummy");
  CapturedOutput output;
  {
    Speaker speaker(kBrisk);
    speaker.Tone(0);  // silence alone opens nothing
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(speaker.IsOpen());
    EXPECT_EQ(speaker.Counts().opened, 0);
    for (int hz : {1000, 350}) {
      SCOPED_TRACE(hz);
      const int opened = speaker.Counts().opened;
      const std::uint64_t buffers = speaker.Counts().buffers;
      speaker.Tone(hz);
      ASSERT_TRUE(Eventually([&] { return speaker.Counts().buffers > buffers; }, 2s)) << "the tone opens it";
      EXPECT_EQ(speaker.Counts().opened, opened + 1);
      std::this_thread::sleep_for(50ms);
      speaker.Tone(0);
      EXPECT_TRUE(speaker.IsOpen()) << "open through the rest after the tone";
      EXPECT_TRUE(Eventually([&] { return !speaker.IsOpen(); }, 3s)) << "closed after the rest";
    }
    EXPECT_EQ(speaker.Counts().failed, 0);
    EXPECT_EQ(speaker.Trouble(), "");
  }
  EXPECT_EQ(output.Text(), "");
}

TEST(SpeakerDeviceTest, AFailureToOpenIsSilentAndTriedAgainOnlyAfterAPause) {
  UseDriver("no-such-driver");
  CapturedOutput output;
  {
    Speaker speaker(kBrisk);
    speaker.Tone(440);
    speaker.Tone(0);
    ASSERT_TRUE(Eventually([&] { return speaker.Counts().failed == 1; }, 2s));
    const std::string trouble = speaker.Trouble();
    EXPECT_EQ(trouble.rfind("no sound: ", 0), 0u) << trouble;
    // Tones in the pause are dropped without a try; nothing of them plays later.
    UseDriver("dummy");
    PlaySomeSounds(speaker);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(speaker.Counts().failed, 1);
    EXPECT_EQ(speaker.Counts().opened, 0);
    // After the pause the next tone opens the device.
    std::this_thread::sleep_for(kBrisk.retry_after);
    speaker.Tone(440);
    EXPECT_TRUE(Eventually([&] { return speaker.IsOpen(); }, 2s));
    speaker.Tone(0);
    EXPECT_EQ(speaker.Trouble(), trouble) << "the first trouble is the one told";
  }
  EXPECT_EQ(output.Text(), "") << "the speaker prints nothing itself";
}

}  // namespace
}  // namespace platform
