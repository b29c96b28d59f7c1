// How the program starts when it has no terminal: a window where there is a
// display, else one line on stderr and nothing else.
#include <gtest/gtest.h>

#include <string>

#include "shell.h"

namespace lexibravo {
namespace {

struct LaunchCase {
  const char* arguments;
  int exit_code;
  const char* says;  // the start of its one line on stderr
};

TEST(LaunchTest, WithNeitherATerminalNorADisplayItSaysSoInOneLine) {
  const LaunchCase cases[] = {
      {"", 1, "lexibravo: no terminal and no display to show the game on\n"},
      {"--window", 1, "lexibravo: cannot open a window"},
      {"--terminal", 1, "lexibravo: standard input and output must be a terminal\n"},
      {"--phosphor=blue", 2, "lexibravo: unknown phosphor 'blue' (white, green or amber)\n"},
      {"--no-such-option", 2, "lexibravo: unrecognized option '--no-such-option'\n"},
      {"--phosphor", 2, "lexibravo: option '--phosphor' needs a value\n"},
      {"extra", 2, "lexibravo: unexpected argument 'extra'\n"},
  };
  for (const LaunchCase& c : cases) {
    SCOPED_TRACE(c.arguments);
    const testing::ShellOutput run = testing::Shell(std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") +
                                                    "ASAN_OPTIONS=detect_leaks=0 '" LEXIBRAVO_PROGRAM "' " +
                                                    c.arguments + " </dev/null 2>&1 >/dev/null; echo \"exit=$?\"");
    const std::string line = run.text.substr(0, run.text.find('\n') + 1);
    EXPECT_EQ(line.rfind(c.says, 0), 0u) << run.text;
    EXPECT_EQ(run.text.substr(line.size()), "exit=" + std::to_string(c.exit_code) + "\n") << "one line: " << run.text;
  }
}

}  // namespace
}  // namespace lexibravo
