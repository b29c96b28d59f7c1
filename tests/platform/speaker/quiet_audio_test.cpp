// SPDX-License-Identifier: GPL-2.0-or-later
// The audio libraries, started and stopped for the speaker, print nothing on
// stderr and leave the break signals alone, whatever they find.
#include "platform/speaker/quiet_audio.h"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>

#include "platform/speaker/device_helpers.h"
#include "platform/speaker/speaker.h"
#include "eventually.h"

namespace platform::sound {
namespace {

using namespace device;
using lexibravo::testing::Eventually;

// Plays a little, then waits for the device to have been opened (or not).
void PlayAndSettle(Speaker& speaker) {
  PlaySomeSounds(speaker);
  Eventually([&] { return speaker.Counts().opened + speaker.Counts().failed > 0; }, 5s);
}

TEST(QuietAudioTest, PrintsNothingWhateverTheAudioSystemFinds) {
  struct Case {
    const char* driver;  // nullptr: SDL tries what it has
    std::optional<bool> opens;  // unknown where it depends on the machine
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
      PlayAndSettle(speaker);
      if (c.opens) {
        EXPECT_EQ(speaker.Counts().opened, *c.opens ? 1 : 0);
        EXPECT_EQ(speaker.Trouble().empty(), *c.opens) << speaker.Trouble();
      }
    }
    EXPECT_EQ(output.Text(), "");
  }
}

void MarkSignal(int) {}

TEST(QuietAudioTest, LeavesTheBreakSignalsToTheFrontEnd) {
  UseDriver("dummy");
  struct Case {
    const char* name;
    void (*handler)(int);
  };
  const auto expect_handlers = [](void (*handler)(int), const char* when) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
      struct sigaction now = {};
      sigaction(signal, nullptr, &now);
      EXPECT_EQ(now.sa_handler, handler) << "signal " << signal << " " << when;
    }
  };
  for (const Case& c : {Case{"default", SIG_DFL}, Case{"the terminal's", MarkSignal}}) {
    SCOPED_TRACE(c.name);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, c.handler);
    {
      Speaker speaker;
      PlayAndSettle(speaker);
      ASSERT_TRUE(speaker.IsOpen());
      expect_handlers(c.handler, "while open");
    }
    expect_handlers(c.handler, "after closing");
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
  }
}

}  // namespace
}  // namespace platform::sound
