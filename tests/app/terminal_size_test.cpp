// SPDX-License-Identifier: GPL-2.0-or-later
// The program in terminals of absurd sizes, as a terminal may report them for
// a moment: it stays small, keeps answering, and starts in one.
#include <gtest/gtest.h>

#include <exception>
#include <fstream>
#include <string>

#include "eventually.h"
#include "tmux_session.h"

namespace lexibravo {
namespace {

using testing::Joined;
using testing::TmuxSession;

// The most memory the process has held, in kB.
long PeakKilobytes(const std::string& pid) {
  std::ifstream status("/proc/" + pid + "/status");
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") {
      long kb = 0;
      status >> kb;
      return kb;
    }
  }
  return -1;
}

class TerminalSize : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  }
  static void Expect(TmuxSession& tmux, const std::string& wanted) {
    const std::string pane = Joined(tmux.WaitFor(wanted));
    ASSERT_NE(pane.find(wanted), std::string::npos) << "never showed: " << wanted << "\n" << pane;
  }
};

TEST_F(TerminalSize, AHugeTerminalCostsNoMoreThanAnyOther) {
  struct Case {
    const char* name;
    void (*grow)(TmuxSession&);
  };
  const Case cases[] = {
      {"tmux window of 10000 x 10000", [](TmuxSession& tmux) { tmux.Resize(10000, 10000); }},
      {"32768 columns, beyond what curses takes",
       [](TmuxSession& tmux) { testing::Shell("stty -F " + tmux.Tty() + " cols 32768 rows 40"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TmuxSession tmux(LEXIBRAVO_PROGRAM, "", 80, 25);
    Expect(tmux, "Color or Monochrome (C/M)? C");
    const std::string pid = tmux.ProgramPid();
    c.grow(tmux);
    tmux.Resize(80, 25);
    testing::Shell("stty -F " + tmux.Tty() + " cols 80 rows 25");
    tmux.Keys("m");
    Expect(tmux, "Do you want sound ON (Y/N)? Y");
    EXPECT_LT(PeakKilobytes(pid), 50 * 1024);
  }
}

TEST_F(TerminalSize, StartsInATerminalCursesCannotTakeWhole) {
  TmuxSession tmux(LEXIBRAVO_PROGRAM, "", 80, 25, std::string("stty cols 32768 rows 40; ") + testing::kSoundless);
  // Once the program is running and the pane has settled, it is still there.
  ASSERT_TRUE(testing::Eventually([&] {
    try {
      return !tmux.ProgramPid().empty();
    } catch (const std::exception&) {
      return false;
    }
  }));
  const std::string pane = Joined(tmux.WaitFor(""));
  EXPECT_EQ(pane.find("exit="), std::string::npos) << pane;
  testing::Shell("stty -F " + tmux.Tty() + " cols 80 rows 25");
  Expect(tmux, "Color or Monochrome (C/M)? C");
}

}  // namespace
}  // namespace lexibravo
