// The speaker as a front-end owns it: whatever the audio system finds, its
// libraries print nothing on stderr and leave the break signals alone.
#include "console/platform/speaker/quiet_speaker.h"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>

#include "console/platform/speaker/device_helpers.h"

namespace platform::sound {
namespace {

using namespace device;

TEST(QuietSpeakerTest, PrintsNothingWhateverTheAudioSystemFinds) {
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
      QuietSpeaker quiet;
      Speaker& speaker = quiet.Get();
      if (c.has_device) {
        EXPECT_EQ(speaker.HasDevice(), *c.has_device);
      }
      PlaySomeSounds(speaker);
    }
    EXPECT_EQ(output.Text(), "");
  }
}

void MarkSignal(int) {}

TEST(QuietSpeakerTest, LeavesTheBreakSignalsToTheFrontEnd) {
  UseDriver("dummy");
  struct Case {
    const char* name;
    void (*handler)(int);
  };
  for (const Case& c : {Case{"default", SIG_DFL}, Case{"the terminal's", MarkSignal}}) {
    SCOPED_TRACE(c.name);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, c.handler);
    {
      QuietSpeaker quiet;
      Speaker& speaker = quiet.Get();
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

}  // namespace
}  // namespace platform::sound
