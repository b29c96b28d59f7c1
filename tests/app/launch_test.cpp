// SPDX-License-Identifier: GPL-2.0-or-later
// The command line as a user meets it before any game: the help, the version,
// the complaint about a fault in the options, and the one line the program
// says when it has nowhere to show the game. None of these draws anything.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "shell.h"

namespace lexibravo {
namespace {

namespace fs = std::filesystem;

enum class Stream { kStdout, kStderr };

struct LaunchCase {
  const char* arguments;
  Stream stream;     // where it speaks; the other stream stays empty
  const char* says;  // the start of what it prints there
  int exit_code;
};

struct Outcome {
  std::string out, err;
  int exit_code = -1;
};

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program with neither a terminal (stdin is /dev/null) nor a display.
Outcome RunWithoutTerminalOrDisplay(const std::string& arguments) {
  std::string folder = (fs::temp_directory_path() / "lexibravo-launch-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) return {};
  const fs::path out = fs::path(folder) / "out";
  const fs::path err = fs::path(folder) / "err";
  const testing::ShellOutput shell =
      testing::Shell("env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 '" LEXIBRAVO_PROGRAM "' " +
                     arguments + " </dev/null >'" + out.string() + "' 2>'" + err.string() + "'; echo $?");
  Outcome run{FileText(out), FileText(err), std::atoi(shell.text.c_str())};
  fs::remove_all(folder);
  return run;
}

TEST(LaunchTest, EachOptionAndFaultAnswersOnItsStreamWithItsExitCode) {
  const LaunchCase cases[] = {
      // Help and version, whatever else the line holds.
      {"--help", Stream::kStdout, "Usage: lexibravo [OPTION]...\n", 0},
      {"-h", Stream::kStdout, "Usage: lexibravo [OPTION]...\n", 0},
      {"--window --version --help", Stream::kStdout, "Usage: lexibravo [OPTION]...\n", 0},
      {"--terminal --version", Stream::kStdout, "lexibravo ", 0},
      {"-V", Stream::kStdout, "lexibravo ", 0},
      // Valid options: the program goes on to find a console and finds none.
      {"", Stream::kStderr, "lexibravo: no terminal and no display to show the game on\n", 1},
      {"--fullscreen --square-pixels --phosphor=amber", Stream::kStderr,
       "lexibravo: no terminal and no display to show the game on\n", 1},
      {"--phosphor green", Stream::kStderr, "lexibravo: no terminal and no display to show the game on\n", 1},
      {"--window --phosphor=white", Stream::kStderr, "lexibravo: cannot open a window", 1},
      {"--window --terminal", Stream::kStderr, "lexibravo: standard input and output must be a terminal\n", 1},
      // Faults: one line naming the word at fault, before any help or version.
      {"--no-such-option", Stream::kStderr,
       "lexibravo: unrecognized option '--no-such-option'; try 'lexibravo --help'\n", 2},
      {"--help -x", Stream::kStderr, "lexibravo: unrecognized option '-x'; try 'lexibravo --help'\n", 2},
      {"-hx", Stream::kStderr, "lexibravo: unrecognized option '-x'; try 'lexibravo --help'\n", 2},
      {"--version=2", Stream::kStderr, "lexibravo: option '--version' takes no value; try 'lexibravo --help'\n", 2},
      {"--window=yes", Stream::kStderr, "lexibravo: option '--window' takes no value; try 'lexibravo --help'\n", 2},
      {"--phosphor", Stream::kStderr, "lexibravo: option '--phosphor' needs a value; try 'lexibravo --help'\n", 2},
      {"--phosphor=blue --help", Stream::kStderr,
       "lexibravo: unknown phosphor 'blue' (white, green or amber); try 'lexibravo --help'\n", 2},
      {"--help extra", Stream::kStderr, "lexibravo: unexpected argument 'extra'; try 'lexibravo --help'\n", 2},
  };
  for (const LaunchCase& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome run = RunWithoutTerminalOrDisplay(c.arguments);
    const std::string& spoken = c.stream == Stream::kStdout ? run.out : run.err;
    const std::string& silent = c.stream == Stream::kStdout ? run.err : run.out;
    EXPECT_EQ(spoken.rfind(c.says, 0), 0u) << spoken;
    EXPECT_EQ(silent, "");
    EXPECT_EQ(run.exit_code, c.exit_code);
    if (c.stream == Stream::kStderr) {
      EXPECT_EQ(spoken.find('\n'), spoken.size() - 1) << "one line: " << spoken;
    }
  }
}

TEST(LaunchTest, HelpNamesEveryOptionAndTheKeysThatMatter) {
  const std::string help = RunWithoutTerminalOrDisplay("--help").out;
  for (const char* word : {"--terminal", "--window", "--fullscreen", "--square-pixels", "--phosphor=COLOUR",
                           "white", "green", "amber", "--speak", "--help", "--version", "Ctrl-\\", "Ctrl-Break", "F9", "F11",
                           "F12"}) {
    EXPECT_NE(help.find(word), std::string::npos) << word;
  }
}

TEST(LaunchTest, VersionIsTheNameAndANumberThenTheLicence) {
  const std::string version = RunWithoutTerminalOrDisplay("--version").out;
  const std::string first_line = version.substr(0, version.find('\n'));
  int major = -1, minor = -1, patch = -1;
  char after = 0;
  EXPECT_EQ(std::sscanf(first_line.c_str(), "lexibravo %d.%d.%d%c", &major, &minor, &patch, &after), 3) << version;
  EXPECT_NE(version.find("GNU General Public License, version 2 or later"), std::string::npos) << version;
}

// On a terminal too the program settles its command line before it touches
// the terminal: no escape sequence goes out and the modes stay as they were.
TEST(LaunchTest, OnATerminalTheCommandLineAloneDrawsNothing) {
  for (const char* arguments : {"--no-such-option", "--phosphor=blue", "--help", "--version"}) {
    SCOPED_TRACE(arguments);
    const testing::ShellOutput run = testing::Shell(
        std::string("script -qec \"stty -g; ASAN_OPTIONS=detect_leaks=0 '" LEXIBRAVO_PROGRAM "' ") + arguments +
        "; stty -g\" /dev/null </dev/null");
    const std::string first_line = run.text.substr(0, run.text.find('\n') + 1);
    const std::string last_line = run.text.substr(run.text.rfind('\n', run.text.size() - 2) + 1);
    EXPECT_EQ(run.status, 0) << run.text;
    EXPECT_GT(run.text.size(), 2 * first_line.size()) << "the program printed nothing: " << run.text;
    EXPECT_EQ(run.text.find('\x1b'), std::string::npos) << run.text;
    EXPECT_EQ(first_line, last_line) << "the terminal's modes changed: " << run.text;
  }
}

}  // namespace
}  // namespace lexibravo
