// SPDX-License-Identifier: GPL-2.0-or-later
// Which terminals get the VGA's own colours: those whose COLORTERM says they
// show any colour, and those whose terminfo entry says so (ncurses' RGB, as a
// flag, number or string, or tmux's Tc). Entries for the cases are compiled
// with tic into a directory of the test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/frontends/terminal/fake_terminal.h"
#include "shell.h"

namespace platform::terminal {
namespace {

// Each case pairs a terminfo entry with a COLORTERM value and the depth the frontend must choose.
// The entry is a base entry plus extra capabilities.
struct DirectCase {
  const char* name;
  const char* base;        // the terminfo entry the case's entry builds on
  const char* extra;       // capabilities added to it
  const char* colorterm;
  ColorDepth depth;
};

// PrintTo lets gtest name a failing parameter by its case name.
void PrintTo(const DirectCase& c, std::ostream* out) { *out << c.name; }

// The cases show several rules. COLORTERM counts only as truecolor or 24bit, a cancelled Tc leaves
// the base entry's palette, and COLORTERM cannot give colour to an entry that has none.
const DirectCase kCases[] = {
    {"ColortermTruecolor", "xterm-256color", "", "truecolor", ColorDepth::kDirect},
    {"Colorterm24bit", "xterm", "", "24bit", ColorDepth::kDirect},
    {"ColortermOtherWord", "xterm-256color", "", "yes", ColorDepth::k256},
    {"TerminfoRgbFlag", "xterm-256color", "RGB,", "", ColorDepth::kDirect},
    {"TerminfoRgbNumber", "xterm-256color", "RGB#8,", "", ColorDepth::kDirect},
    {"TerminfoRgbString", "xterm-256color", "RGB=8/8/8,", "", ColorDepth::kDirect},
    {"TerminfoTc", "tmux-256color", "Tc,", "", ColorDepth::kDirect},
    {"TerminfoTcCancelled", "tmux-256color", "Tc@,", "", ColorDepth::k256},
    {"Palette256", "tmux-256color", "", "", ColorDepth::k256},
    {"Palette16", "rxvt-unicode", "", "", ColorDepth::k16},
    {"NoColoursAtAll", "vt100", "", "truecolor", ColorDepth::kNone},
};

// The entry name is "lexi-" plus the lowercased case name, so TerminfoRgbFlag becomes
// lexi-terminforgbflag. The cast to unsigned char keeps tolower defined for every byte.
std::string EntryName(const DirectCase& c) {
  std::string name = "lexi-";
  for (const char* p = c.name; *p != '\0'; ++p) name += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
  return name;
}

class DirectColor : public ::testing::TestWithParam<DirectCase> {
 protected:
  // The suite shares one directory named by the process id, so two test processes never share
  // entries. All entries go into one source file and one tic run, whose status and output are kept
  // for SetUp; tic's -x keeps user-defined capabilities such as Tc and RGB.
  static void SetUpTestSuite() {
    directory_ = std::filesystem::temp_directory_path() / ("lexi-terminfo-" + std::to_string(getpid()));
    std::filesystem::create_directories(*directory_);
    std::ofstream source(*directory_ / "entries.src");
    for (const DirectCase& c : kCases) {
      // Each entry names itself, adds the case's capabilities and inherits everything else through
      // use=.
      source << EntryName(c) << "|entry for the " << c.name << " case,\n\t" << c.extra << " use=" << c.base << ",\n";
    }
    source.close();
    compiled_ = lexibravo::testing::Shell("tic -x -o '" + directory_->string() + "' '" +
                                          (*directory_ / "entries.src").string() + "' 2>&1");
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(*directory_); }

  void SetUp() override {
    // A failed tic fails every test in the suite and prints tic's own output.
    ASSERT_EQ(compiled_.status, 0) << compiled_.text;
    // TERMINFO points at the compiled entries only for the length of one test. TearDown then
    // restores the old value, or unsets it if there was none.
    const char* before = std::getenv("TERMINFO");
    terminfo_before_ = before != nullptr ? std::optional<std::string>(before) : std::nullopt;
    setenv("TERMINFO", directory_->c_str(), 1);
  }
  void TearDown() override {
    if (terminfo_before_) {
      setenv("TERMINFO", terminfo_before_->c_str(), 1);
    } else {
      unsetenv("TERMINFO");
    }
  }

  static inline std::optional<std::filesystem::path> directory_;
  static inline lexibravo::testing::ShellOutput compiled_;
  std::optional<std::string> terminfo_before_;
};

TEST_P(DirectColor, TheTerminalsWordDecidesTheColours) {
  const DirectCase& c = GetParam();
  const std::string entry = EntryName(c);
  // The setup fields are, in order: term, rows, columns, utf8 and colorterm.
  FakeTerminal terminal({entry.c_str(), 25, 80, true, c.colorterm});
  ASSERT_EQ(terminal.Frontend().Display().Depth(), c.depth);

  // Light blue on brown: on a terminal that shows any colour, the VGA's own.
  Console& console = terminal.TheConsole();
  console.SetTextColor(9);
  console.SetTextBackground(6);
  console.WriteText("X");
  // The screen is sent and fed to libvterm, so the cell read back is the one an emulator would
  // show.
  terminal.FlushAndReplay();
  const VTermScreenCell cell = terminal.Screen().CellAt(0, 0);
  ASSERT_EQ(terminal.Screen().GlyphAt(0, 0), U'X');
  // Only an explicit RGB colour counts. A default or palette colour means no direct colour was
  // sent.
  auto explicit_rgb = [](const VTermColor& c) {
    return VTERM_COLOR_IS_RGB(&c) && !VTERM_COLOR_IS_DEFAULT_FG(&c) && !VTERM_COLOR_IS_DEFAULT_BG(&c);
  };
  const bool rgb = explicit_rgb(cell.fg) && explicit_rgb(cell.bg);
  // RGB must appear exactly when the chosen depth is kDirect, for both foreground and background.
  EXPECT_EQ(rgb, c.depth == ColorDepth::kDirect);
  if (rgb) {
    EXPECT_EQ((Rgb{cell.fg.rgb.red, cell.fg.rgb.green, cell.fg.rgb.blue}), (Rgb{85, 85, 255}));
    EXPECT_EQ((Rgb{cell.bg.rgb.red, cell.bg.rgb.green, cell.bg.rgb.blue}), (Rgb{170, 85, 0}));
  }
}

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Terminal, DirectColor, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::terminal
