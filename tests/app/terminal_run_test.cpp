// SPDX-License-Identifier: GPL-2.0-or-later
// The program as a player meets it: a complete run in a real terminal, from
// the set-up screen to the catalogue, in both display profiles; and the last
// screen left standing for the shell, as DOS left it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/screens/catalogue_text.h"
#include "game/screens/ordering_notice_text.h"
#include "tmux_session.h"

namespace lexibravo {
namespace {

using testing::Joined;
using testing::TmuxSession;

struct Profile {
  const char* name;
  const char* display_key;
  const char* sound_key;
};

class TerminalRun : public ::testing::TestWithParam<Profile> {
 protected:
  void SetUp() override {
    if (!testing::HaveTmux()) GTEST_SKIP() << "tmux is not installed";
    // The 256-colour choice, whatever terminal runs the tests; tmux passes
    // this on to the program.
    unsetenv("COLORTERM");
  }
};

// The first line holding `text`, or lines.size().
std::size_t LineWith(const std::vector<std::string>& lines, std::string_view text) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(text) != std::string::npos) return i;
  }
  return lines.size();
}

// Waits for `wanted` and returns the pane, failing the test when it never shows.
std::string Expect(TmuxSession& tmux, const std::string& wanted, bool colours = false) {
  const std::string pane = Joined(tmux.WaitFor(wanted, colours));
  EXPECT_NE(pane.find(wanted), std::string::npos) << "never showed: " << wanted << "\n" << pane;
  return pane;
}

// From the set-up screen through a question, quitting at the second, to
// the ordering notice after the results.
void PlayToTheClosingNotice(TmuxSession& tmux, const Profile& profile) {
  const bool color = std::string(profile.display_key) == "c";

  Expect(tmux, "Color or Monochrome (C/M)? C");
  tmux.Keys(profile.display_key);
  Expect(tmux, "Do you want sound ON (Y/N)? Y");
  tmux.Keys(profile.sound_key);
  Expect(tmux, "Orvela Software Production's");
  Expect(tmux, "Version 1");
  tmux.Keys("Space");
  Expect(tmux, "Good luck and have fun...");
  tmux.Keys("Space");
  Expect(tmux, "PRESS ANY KEY.");
  Expect(tmux, "THERE ARE THREE MORE VOLUMES OF LEXIBRAVO THAT YOU CAN ORDER!");
  tmux.Keys("Space");

  std::string pane = Expect(tmux, "Question: 1");
  EXPECT_NE(pane.find("Which answer do you choose:"), std::string::npos) << pane;
  EXPECT_NE(pane.find("Press 1, 2, 3 or 4 to pick your answer.   Hit Q to quit."), std::string::npos) << pane;
  EXPECT_NE(pane.find("╒"), std::string::npos) << pane;
  EXPECT_NE(pane.find("╛"), std::string::npos) << pane;
  const std::string coloured = Joined(tmux.WaitFor("Which answer do you choose:", true));
  if (color) {
    EXPECT_NE(coloured.find("48;5;19m"), std::string::npos) << "the blue status band";
    EXPECT_NE(coloured.find("48;5;124m"), std::string::npos) << "the red answer labels";
  } else {
    EXPECT_EQ(coloured.find("48;5;19m"), std::string::npos) << "no colour on monochrome";
    EXPECT_EQ(coloured.find("48;5;124m"), std::string::npos) << "no colour on monochrome";
  }

  tmux.Keys("1");
  Expect(tmux, "< Press any key to continue. >");
  tmux.Keys("Space");
  Expect(tmux, "Question: 2");
  tmux.Keys("q");
  Expect(tmux, "Are you sure you want to quit (Y/N)?");
  tmux.Keys("y");
  pane = Expect(tmux, "< Press any key to end game. >");
  EXPECT_NE(pane.find("You have not yet finished LEXIBRAVO!"), std::string::npos) << pane;
  EXPECT_NE(pane.find("which is a total of questions correct, plus unused Misses."), std::string::npos) << pane;
  tmux.Keys("Space");
  Expect(tmux, "PRESS ANY KEY.");
}

TEST_P(TerminalRun, FromTheSetUpScreenToTheCatalogue) {
  TmuxSession tmux(LEXIBRAVO_PROGRAM, "", 80, 25);
  PlayToTheClosingNotice(tmux, GetParam());
  tmux.Keys("Space");

  const std::vector<std::string> lines = tmux.WaitFor("icanon", false, true);
  const std::string after = Joined(lines);
  EXPECT_TRUE(testing::EndedWith(after, 0)) << after;
  // The catalogue stays whole from its title row, the first of the terminal,
  // and the shell goes on at the row after the cursor's, below the signature.
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find(catalogue_text::kTitle), std::string::npos) << after;
  EXPECT_NE(lines[1].find(catalogue_text::kProduction), std::string::npos) << after;
  const std::size_t exit_line = LineWith(lines, "exit=0");
  ASSERT_GT(exit_line, 0u) << after;
  ASSERT_LT(exit_line, lines.size()) << after;
  EXPECT_NE(lines[exit_line - 1].find(catalogue_text::kSignature), std::string::npos) << after;
}

// `line` with its first characters written over by `text`, as the shell's
// output leaves a row of the last screen.
std::string WrittenOver(const std::string& line, const std::string& text) {
  auto continuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
  std::size_t at = 0;  // the UTF-8 bytes of as many characters as text has
  for (std::size_t characters = 0; characters < text.size() && at < line.size(); ++characters) {
    ++at;
    while (at < line.size() && continuation(line[at])) ++at;
  }
  return text + line.substr(at);
}

// Q at the notice ends the program with the cursor on its offer row: the whole
// notice stays, the shell's output from the row after the offer's.
TEST_P(TerminalRun, QAtTheClosingNoticeLeavesItStanding) {
  TmuxSession tmux(LEXIBRAVO_PROGRAM, "", 80, 25);
  PlayToTheClosingNotice(tmux, GetParam());
  const std::vector<std::string> notice = tmux.WaitFor("PRESS ANY KEY.");
  ASSERT_EQ(notice.size(), 25u) << Joined(notice);
  const std::size_t offer = LineWith(notice, notice_text::kOfferLine);
  ASSERT_LT(offer + 2, notice.size()) << Joined(notice);
  tmux.Keys("q");

  const std::vector<std::string> after = tmux.WaitFor("icanon");
  ASSERT_EQ(after.size(), 25u) << Joined(after);
  EXPECT_TRUE(testing::EndedWith(Joined(after), 0)) << Joined(after);
  for (std::size_t row = 0; row <= offer; ++row) EXPECT_EQ(after[row], notice[row]) << "row " << row + 1;
  EXPECT_EQ(after[offer + 1], WrittenOver(notice[offer + 1], "exit=0")) << "the shell's first output";
  // The shell writes ten lines or so; the bottom edge and the prompt below
  // them are the notice's own.
  EXPECT_EQ(after[23], notice[23]) << "the bottom edge";
  EXPECT_EQ(after[24], notice[24]) << "the prompt";
  EXPECT_NE(after[24].find(notice_text::kPrompt), std::string::npos) << after[24];
}

INSTANTIATE_TEST_SUITE_P(Profiles, TerminalRun,
                         ::testing::Values(Profile{"Colour", "c", "y"}, Profile{"Monochrome", "m", "n"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexibravo
