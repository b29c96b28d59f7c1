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

namespace platform {
namespace {

using namespace std::chrono_literals;

// Everything written on stdout and stderr, by anyone, while it lives.
class CapturedOutput {
 public:
  CapturedOutput() : path_(testing::TempDir() + "speaker_output_XXXXXX") {
    std::fflush(stdout);
    std::fflush(stderr);
    file_ = mkstemp(path_.data());
    saved_out_ = dup(1);
    saved_err_ = dup(2);
    dup2(file_, 1);
    dup2(file_, 2);
  }
  ~CapturedOutput() {
    Restore();
    std::remove(path_.c_str());
  }
  std::string Text() {
    Restore();
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  void Restore() {
    if (file_ < 0) return;
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(saved_out_, 1);
    dup2(saved_err_, 2);
    close(saved_out_);
    close(saved_err_);
    close(file_);
    file_ = -1;
  }
  std::string path_;
  int file_ = -1;
  int saved_out_ = -1;
  int saved_err_ = -1;
};

void UseDriver(const char* driver) {
  if (driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

void PlaySomeSounds(Speaker& speaker) {
  for (int i = 500; i >= 10; --i) speaker.Tone(2 * i);
  speaker.Tone(0);
  speaker.Tone(350);
  std::this_thread::sleep_for(20ms);
  speaker.Tone(0);
}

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

TEST(SpeakerDeviceTest, PrintsNothingWhateverTheAudioSystemFinds) {
  struct Case {
    const char* driver;  // nullptr: SDL tries what it has
    std::optional<bool> has_device;  // unknown where it depends on the machine
  };
  const Case cases[] = {
      {"dummy", true},
      {"no-such-driver", false},
      {"alsa", std::nullopt},  // with no sound card, ALSA complains on stderr
      {"pulseaudio", std::nullopt},
      {nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.driver ? c.driver : "(default)");
    UseDriver(c.driver);
    CapturedOutput output;
    {
      Speaker speaker;
      if (c.has_device) {
        EXPECT_EQ(speaker.HasDevice(), *c.has_device);
      }
      PlaySomeSounds(speaker);
    }
    EXPECT_EQ(output.Text(), "");
  }
}

void MarkSignal(int) {}

TEST(SpeakerDeviceTest, LeavesTheBreakSignalsToTheTerminal) {
  UseDriver("dummy");
  struct Case {
    const char* name;
    void (*handler)(int);
  };
  for (const Case& c : {Case{"default", SIG_DFL}, Case{"the terminal's", MarkSignal}}) {
    SCOPED_TRACE(c.name);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, c.handler);
    {
      Speaker speaker;
      ASSERT_TRUE(speaker.HasDevice());
      for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction now = {};
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, c.handler) << "signal " << signal << " while open";
      }
    }
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
      struct sigaction now = {};
      sigaction(signal, nullptr, &now);
      EXPECT_EQ(now.sa_handler, c.handler) << "signal " << signal << " after closing";
      std::signal(signal, SIG_DFL);
    }
  }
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
