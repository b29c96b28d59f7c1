// SPDX-License-Identifier: GPL-2.0-or-later
// The program's sound on a desktop's sound server (a PulseAudio server of
// the test's own): a stream is open only around the sounds, and a server that
// goes away in the middle of a game costs the game nothing but its sound.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "eventually.h"
#include "pulse_server.h"
#include "tmux_session.h"

namespace lexibravo {
namespace {

using namespace std::chrono_literals;
using testing::Eventually;
using testing::Joined;
using testing::PulseServer;
using testing::TmuxSession;

class TerminalSound : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::HaveTmux() || !testing::HavePulseAudio()) GTEST_SKIP() << "needs tmux and PulseAudio";
    ASSERT_FALSE(server_.Address().empty()) << "the sound server did not start";
    card_.emplace(server_, 48000);
  }

  // Waits for `wanted`, failing the test when it never shows.
  static void Expect(TmuxSession& tmux, const std::string& wanted) {
    const std::string pane = Joined(tmux.WaitFor(wanted));
    ASSERT_NE(pane.find(wanted), std::string::npos) << "never showed: " << wanted << "\n" << pane;
  }

  // From the start to the rules, with sound on.
  void ToTheRules(TmuxSession& tmux) {
    Expect(tmux, "Color or Monochrome (C/M)? C");
    EXPECT_EQ(server_.Streams(), 0) << "no stream before the first sound";
    tmux.Keys("c");
    Expect(tmux, "Do you want sound ON (Y/N)? Y");
    tmux.Keys("y");
    Expect(tmux, "Version 1");
    tmux.Keys("Space");
    Expect(tmux, "Good luck and have fun...");
  }

  PulseServer server_;
  std::optional<testing::SinkRecorder> card_;  // keeps the sink at a card's pace
};

TEST_F(TerminalSound, AStreamIsOpenOnlyAroundTheSounds) {
  TmuxSession tmux(LEXIBRAVO_PROGRAM, "", 80, 25, server_.Environment());
  ToTheRules(tmux);
  // The rules wait in silence; the key's click that left the title opened a
  // stream, and two seconds of silence close it.
  ASSERT_TRUE(Eventually([&] { return server_.Streams() == 0; }, 2s)) << server_.Streams() << " streams";
  tmux.Keys("Space");  // a click
  EXPECT_TRUE(Eventually([&] { return server_.Streams() == 1; }, 1s)) << "the click opens one";
  EXPECT_TRUE(Eventually([&] { return server_.Streams() == 0; }, 2s)) << "and silence closes it";
}

TEST_F(TerminalSound, AServerStoppedMidGameCostsOnlyTheSound) {
  TmuxSession tmux(LEXIBRAVO_PROGRAM, "", 80, 25, server_.Environment());
  ToTheRules(tmux);
  tmux.Keys("Space");
  Expect(tmux, "PRESS ANY KEY.");
  tmux.Keys("Space");
  Expect(tmux, "Question: 1");
  tmux.Keys("1");  // a verdict's sound
  ASSERT_TRUE(Eventually([&] { return server_.Streams() == 1; }, 1s));
  server_.Stop();
  Expect(tmux, "< Press any key to continue. >");
  tmux.Keys("Space");
  Expect(tmux, "Question: 2");
  tmux.Keys("2");
  Expect(tmux, "< Press any key to continue. >");
  tmux.Keys("Space");
  Expect(tmux, "Question: 3");
  tmux.Keys("q");
  Expect(tmux, "Are you sure you want to quit (Y/N)?");
  tmux.Keys("y");
  Expect(tmux, "< Press any key to end game. >");
  tmux.Keys("Space");
  Expect(tmux, "PRESS ANY KEY.");
  tmux.Keys("Space");

  const std::string after = Joined(tmux.WaitFor("icanon", false, true));
  EXPECT_TRUE(testing::EndedWith(after, 0)) << after;
  const std::size_t said = after.find("no sound:");
  EXPECT_NE(said, std::string::npos) << "one line says why it fell silent: " << after;
  EXPECT_EQ(after.find("no sound:", said + 1), std::string::npos) << "and only one: " << after;
}

}  // namespace
}  // namespace lexibravo
