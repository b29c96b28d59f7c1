// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/run_program.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

// A front-end that only notes how it was closed.
class ClosingFrontend : public Frontend {
 public:
  void Present(const TextScreen&) override {}
  std::optional<KeyEvent> PollKey() override { return std::nullopt; }
  KeyEvent WaitKey() override { return KeyEvent::Char(' '); }
  bool BreakPending() override { return false; }
  void Sleep(int) override {}
  void Tone(int) override {}
  std::uint32_t ClockSeed() override { return 0; }
  // Counts its calls and keeps the glyph at cell (1, 1) of the screen it is handed, where the
  // wrapped program's "X" lands, so the test can tell that Close got the last screen.
  void Close(const TextScreen& last) override {
    ++closes;
    last_glyph = last.At(1, 1).glyph;
  }
  int closes = 0;
  int last_glyph = 0;
};

struct EndCase {
  const char* name;
  std::function<void(Console&)> program;
  int exit_code;
  std::string failure;  // empty: none
};

TEST(RunProgramTest, TurnsEveryEndIntoAnExitCodeAndClosesOnTheLastScreen) {
  // These are the ways a program can end: returning and TerminateProgram both give 0, and a break
  // throws ProgramExit with kBreakExitCode to give 255. Anything else thrown gives 1 with its
  // message, or a fixed text when the message is empty or the thrown value is not an exception.
  const EndCase cases[] = {
      {"returns", [](Console&) {}, 0, ""},
      {"terminates", [](Console& c) { c.TerminateProgram(); }, 0, ""},
      {"break", [](Console&) { throw ProgramExit{kBreakExitCode}; }, 255, ""},
      {"fails", [](Console&) { throw std::runtime_error("out of cheese"); }, 1, "out of cheese"},
      {"fails without a word", [](Console&) { throw std::runtime_error(""); }, 1, "stopped by an unknown error"},
      {"throws a non-exception", [](Console&) { throw 42; }, 1, "stopped by an unknown error"},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClosingFrontend frontend;
    Console console(frontend);
    // Writing before each body runs puts an "X" on screen even when the body throws at once.
    const ProgramEnd end = RunProgram(console, [&](Console& con) {
      con.WriteText("X");
      c.program(con);
    });
    EXPECT_EQ(end.exit_code, c.exit_code);
    EXPECT_EQ(end.FailureText(), c.failure);
    EXPECT_EQ(end.failure != nullptr, !c.failure.empty());
    EXPECT_EQ(frontend.closes, 1);
    EXPECT_EQ(frontend.last_glyph, 'X');
  }
}

}  // namespace
}  // namespace platform
