// SPDX-License-Identifier: GPL-2.0-or-later
// How the terminal console ends when something outside the program ends it:
// a stop signal in the middle of a long delay, and the signals a program
// cannot handle. Whatever the end, the shell gets its terminal back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tmux_session.h"

namespace {

using lexibravo::testing::EndedWith;
using lexibravo::testing::HaveTmux;
using lexibravo::testing::Joined;
using lexibravo::testing::Shell;
using lexibravo::testing::TmuxSession;

class TmuxEndings : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  }
};

using TmuxStopInDelay = TmuxEndings;

// The delay is ten minutes: only a stop that cuts it short ends the program
// while the test still waits.
TEST_P(TmuxStopInDelay, EndsAtOnceWithCaretCAnd255) {
  TmuxSession tmux(TERMINAL_DEMO, "delays", 80, 25);
  tmux.WaitFor("END OF CARD");
  Shell(std::string("kill -") + GetParam() + " " + tmux.ProgramPid());
  const std::string after = Joined(tmux.WaitFor("icanon", false, true));
  EXPECT_TRUE(EndedWith(after, 255)) << after;
  EXPECT_NE(after.find("Key codes: ^C"), std::string::npos) << after;
}

INSTANTIATE_TEST_SUITE_P(Terminal, TmuxStopInDelay, ::testing::Values("INT", "TERM", "HUP"));

struct Fatal {
  const char* signal;
  int exit_code;  // as the shell reports a death by that signal
};

class TmuxFatalSignal : public ::testing::TestWithParam<Fatal> {
 protected:
  void SetUp() override {
    if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
    // A sanitizer would take these signals as its own reports; the program's
    // tmux server inherits this.
    setenv("ASAN_OPTIONS", "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:detect_leaks=0", 1);
  }
  void TearDown() override { unsetenv("ASAN_OPTIONS"); }
};

TEST_P(TmuxFatalSignal, LeavesTheTerminalInLineModeAndTheShellSeesTheSignal) {
  const Fatal& fatal = GetParam();
  TmuxSession tmux(TERMINAL_DEMO, "", 80, 25);
  tmux.WaitFor("END OF CARD");
  Shell(std::string("kill -") + fatal.signal + " " + tmux.ProgramPid());
  const std::string after = Joined(tmux.WaitFor("icanon", false, true));
  EXPECT_TRUE(EndedWith(after, fatal.exit_code)) << after;
  // Back on the main screen, so the card (on the alternate one) is gone.
  EXPECT_EQ(after.find("END OF CARD"), std::string::npos) << after;
}

INSTANTIATE_TEST_SUITE_P(Terminal, TmuxFatalSignal,
                         ::testing::Values(Fatal{"QUIT", 131}, Fatal{"ABRT", 134}, Fatal{"SEGV", 139},
                                           Fatal{"BUS", 135}, Fatal{"FPE", 136}),
                         [](const auto& info) { return std::string(info.param.signal); });

}  // namespace

namespace {

// On a terminal, but with no terminal type to go by: said plainly.
TEST(NoTerminalType, SaysThatTermIsNotSet) {
  if (lexibravo::testing::Shell("command -v script >/dev/null").status != 0) GTEST_SKIP() << "no script(1)";
  // ncurses keeps a little memory of a terminal it could not set up.
  const auto run = Shell(std::string("ASAN_OPTIONS=detect_leaks=0 script -qec \"env -u TERM '") + TERMINAL_DEMO +
                         "'\" /dev/null");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.text, "terminal_demo: TERM is not set: the terminal's type is unknown\r\n");
}

}  // namespace
