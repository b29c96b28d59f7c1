// SPDX-License-Identifier: GPL-2.0-or-later
// The terminal console end to end: the platform's test card runs in a real
// terminal (a detached tmux session); the test types keys, looks at the pane,
// and checks the exit code and the terminal's modes after the program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tmux_session.h"

namespace {

namespace fs = std::filesystem;

using lexibravo::testing::HaveTmux;
using lexibravo::testing::Joined;
using lexibravo::testing::Shell;

// The platform's test card in a terminal of its own.
struct TmuxSession : lexibravo::testing::TmuxSession {
  TmuxSession(const std::string& card_arguments, int columns, int rows)
      : lexibravo::testing::TmuxSession(TERMINAL_DEMO, card_arguments, columns, rows) {}
};

class TmuxEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
    // The 256-colour choice, whatever terminal runs the tests; tmux passes
    // the variable on to the program.
    unsetenv("COLORTERM");
  }

  // After the program: its exit code, and a terminal back in line mode with echo.
  static void ExpectEndedWith(const std::string& pane, int code) {
    EXPECT_TRUE(lexibravo::testing::EndedWith(pane, code)) << pane;
  }
};

TEST_F(TmuxEndToEnd, GlyphsColoursBlinkAndTheRingReachTheTerminal) {
  TmuxSession tmux("", 84, 27);
  const std::vector<std::string> plain = tmux.WaitFor("END OF CARD");
  ASSERT_GE(plain.size(), 27u) << Joined(plain);
  // Row r of the card is pane line r (the ring takes line 0); bytes 32 a row from row 3.
  EXPECT_NE(plain[3].find("☺ ☻ ♥ ♦ ♣ ♠"), std::string::npos) << plain[3];
  EXPECT_NE(plain[6].find("| } ~ ⌂"), std::string::npos) << plain[6];
  EXPECT_NE(plain[7].find("Ç ü é â ä à å ç"), std::string::npos) << plain[7];
  EXPECT_NE(plain[9].find("└ ┴ ┬ ├ ─ ┼ ╞ ╟ ╚ ╔"), std::string::npos) << plain[9];
  EXPECT_NE(plain[9].find("┘ ┌ █ ▄ ▌ ▐ ▀"), std::string::npos) << plain[9];
  EXPECT_NE(plain[10].find("α ß Γ π"), std::string::npos) << plain[10];

  const std::vector<std::string> coloured = tmux.WaitFor("END OF CARD", true);
  ASSERT_GE(coloured.size(), 27u);
  // The ring in border colour 5 (magenta, xterm 127) above the screen.
  EXPECT_NE(coloured[0].find("48;5;127m"), std::string::npos) << coloured[0];
  // Brown is xterm 130; black is the explicit entry 16, never the default colour.
  EXPECT_NE(coloured[12].find("38;5;130m"), std::string::npos) << coloured[12];
  EXPECT_NE(coloured[12].find("48;5;16m"), std::string::npos) << coloured[12];
  EXPECT_NE(coloured[13].find("48;5;19m"), std::string::npos) << coloured[13];  // blue background
  EXPECT_NE(coloured[20].find("\x1b[5m"), std::string::npos) << coloured[20];   // blinking cells
}

TEST_F(TmuxEndToEnd, BlackAndWhiteModeShowsOnlyGreysAndUnderline) {
  TmuxSession tmux("mono", 80, 25);
  const std::vector<std::string> coloured = tmux.WaitFor("END OF CARD", true);
  ASSERT_GE(coloured.size(), 25u);
  const std::string grid = coloured[11] + coloured[12];  // the colour grid's first rows
  EXPECT_EQ(grid.find("38;5;130m"), std::string::npos) << grid;
  EXPECT_NE(grid.find("38;5;248m"), std::string::npos) << grid;  // normal: light grey
  EXPECT_NE(grid.find("38;5;231m"), std::string::npos) << grid;  // bright: white
  EXPECT_NE(grid.find("\x1b[4m"), std::string::npos) << grid;    // blue reads as underline
}

// A terminal that says it shows any colour gets the VGA's own values, in
// colour and in the black-and-white display's greys; no palette entries.
struct DirectCard {
  const char* name;
  const char* card_arguments;
  std::vector<std::string> shown;  // SGR sequences in the pane
};

void PrintTo(const DirectCard& c, std::ostream* out) { *out << c.name; }

class TmuxDirectColour : public TmuxEndToEnd, public ::testing::WithParamInterface<DirectCard> {
 protected:
  void SetUp() override {
    TmuxEndToEnd::SetUp();
    setenv("COLORTERM", "truecolor", 1);
  }
  void TearDown() override { unsetenv("COLORTERM"); }
};

TEST_P(TmuxDirectColour, PaneHoldsTheVgaValues) {
  TmuxSession tmux(GetParam().card_arguments, 84, 27);
  const std::string pane = Joined(tmux.WaitFor("END OF CARD", true));
  for (const std::string& sgr : GetParam().shown) EXPECT_NE(pane.find(sgr + "m"), std::string::npos) << sgr << "\n" << pane;
  EXPECT_EQ(pane.find("38;5;"), std::string::npos) << pane;
  EXPECT_EQ(pane.find("48;5;"), std::string::npos) << pane;
}

INSTANTIATE_TEST_SUITE_P(
    Terminal, TmuxDirectColour,
    ::testing::Values(DirectCard{"Colour",
                                 "",
                                 {"38;2;170;85;0",      // brown
                                  "38;2;85;85;255",     // light blue
                                  "48;2;0;0;170",       // blue
                                  "48;2;0;0;0",         // black
                                  "48;2;170;0;170"}},   // the ring: magenta
                      DirectCard{"Monochrome",
                                 "mono",
                                 {"38;2;170;170;170",   // normal: grey
                                  "38;2;255;255;255",   // bright: white
                                  "48;2;0;0;0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TmuxEndToEnd, KeysReadAsThePcDeliversThemAndQEndsWithExitZero) {
  TmuxSession tmux("", 80, 25);
  tmux.WaitFor("END OF CARD");
  tmux.Keys("Up F1 F12 Home PPage DC M-x");
  std::string pane = Joined(tmux.WaitFor("0 45"));
  EXPECT_NE(pane.find("Key codes: 0 72, 0 59, 0 134, 0 71, 0 73, 0 83, 0 45"), std::string::npos) << pane;
  tmux.Keys("Escape");  // alone: told from a sequence by the pause after it
  pane = Joined(tmux.WaitFor("0 45, 27"));
  EXPECT_NE(pane.find("0 45, 27"), std::string::npos) << pane;
  tmux.Keys("C-c C-z Enter BSpace Tab é");
  pane = Joined(tmux.WaitFor("27, 3, 26, 13, 8, 9, 130"));
  EXPECT_NE(pane.find("0 45, 27, 3, 26, 13, 8, 9, 130"), std::string::npos) << pane;

  tmux.Keys("q");
  const std::vector<std::string> lines = tmux.WaitFor("icanon", false, true);
  const std::string after = Joined(lines);
  ExpectEndedWith(after, 0);
  // The last screen stays from its first row, with the shell's output on the
  // row after the cursor's.
  auto line_with = [&](const std::string& text) {
    return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }) -
           lines.begin();
  };
  EXPECT_EQ(line_with("TERMINAL TEST CARD"), 0) << after;
  EXPECT_EQ(line_with("exit=0"), line_with("Key codes:") + 1) << after;
}

TEST_F(TmuxEndToEnd, BreakChordEndsWith255AndCaretC) {
  TmuxSession tmux("", 80, 25);
  tmux.WaitFor("END OF CARD");
  tmux.Keys("a");
  tmux.WaitFor("Key codes: 97");
  tmux.Keys("'C-\\'");
  const std::string after = Joined(tmux.WaitFor("icanon", false, true));
  ExpectEndedWith(after, 255);
  EXPECT_NE(after.find("Key codes: 97^C"), std::string::npos) << after;
}

class TmuxSignals : public TmuxEndToEnd, public ::testing::WithParamInterface<const char*> {};

TEST_P(TmuxSignals, StopSignalActsAsTheBreakKey) {
  TmuxSession tmux("", 80, 25);
  tmux.WaitFor("END OF CARD");
  Shell(std::string("kill -") + GetParam() + " " + tmux.ProgramPid());
  const std::string after = Joined(tmux.WaitFor("icanon", false, true));
  ExpectEndedWith(after, 255);
  EXPECT_NE(after.find("Key codes: ^C"), std::string::npos) << after;
}

INSTANTIATE_TEST_SUITE_P(Terminal, TmuxSignals, ::testing::Values("INT", "TERM", "HUP"));

TEST_F(TmuxEndToEnd, AFailingProgramStillLeavesTheTerminalUsable) {
  TmuxSession tmux("throw", 80, 25);
  const std::string after = Joined(tmux.WaitFor("icanon", false, true));
  ExpectEndedWith(after, 1);
  EXPECT_NE(after.find("the test card failed on purpose"), std::string::npos) << after;
  EXPECT_LT(after.find("Key codes:"), after.find("failed on purpose")) << after;
}

TEST_F(TmuxEndToEnd, TooSmallAsksForRoomAndTheCardComesBackWhenLarger) {
  TmuxSession tmux("", 80, 25);
  tmux.WaitFor("END OF CARD");
  tmux.Resize(70, 20);
  const std::string small = Joined(tmux.WaitFor("at least 80 x 25"));
  EXPECT_NE(small.find("It is now 70 x 20."), std::string::npos) << small;
  tmux.Resize(90, 30);
  const std::vector<std::string> back = tmux.WaitFor("END OF CARD");
  ASSERT_GE(back.size(), 30u) << Joined(back);
  // Centred: card row 3 on pane line 2 + 3 - 1; byte 1 in card column 11, pane column 5 + 11 - 1.
  EXPECT_NE(back[4].find("☺ ☻ ♥ ♦"), std::string::npos) << Joined(back);
  EXPECT_EQ(back[4].find("☺"), 15u) << back[4];
}

TEST(NotATerminal, OneLineOnStderrAndNothingOnStdout) {
  const std::string directory = fs::temp_directory_path() / ("lexi-no-tty-" + std::to_string(getpid()));
  fs::create_directories(directory);
  const auto run = Shell(std::string("'") + TERMINAL_DEMO + "' </dev/null >" + directory + "/out 2>" + directory + "/err");
  auto read = [](const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_NE(run.status, 0);
  EXPECT_EQ(read(directory + "/out"), "");
  const std::string error = read(directory + "/err");
  EXPECT_NE(error.find("must be a terminal"), std::string::npos) << error;
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
  fs::remove_all(directory);
}

}  // namespace
