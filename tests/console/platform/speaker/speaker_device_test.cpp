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
  std::ifstream in(path, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  std::remove(path.c_str());
  std::vector<float> audio(bytes.size() / sizeof(float));
  std::copy(bytes.begin(), bytes.begin() + audio.size() * sizeof(float),
            reinterpret_cast<char*>(audio.data()));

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

}  // namespace
}  // namespace platform
