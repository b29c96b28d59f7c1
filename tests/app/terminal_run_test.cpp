// The program as a player meets it: a complete run in a real terminal, from
// the set-up screen to the catalogue, in both display profiles.
#include <gtest/gtest.h>

#include <string>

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
  }
};

// Waits for `wanted` and returns the pane, failing the test when it never shows.
std::string Expect(TmuxSession& tmux, const std::string& wanted, bool colours = false) {
  const std::string pane = Joined(tmux.WaitFor(wanted, colours));
  EXPECT_NE(pane.find(wanted), std::string::npos) << "never showed: " << wanted << "\n" << pane;
  return pane;
}

TEST_P(TerminalRun, FromTheSetUpScreenToTheCatalogue) {
  const Profile& profile = GetParam();
  const bool color = std::string(profile.display_key) == "c";
  TmuxSession tmux(LEXIBRAVO_PROGRAM, "", 80, 25);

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
  tmux.Keys("Space");

  const std::string after = Joined(tmux.WaitFor("icanon", false, true));
  EXPECT_TRUE(testing::EndedWith(after, 0)) << after;
  EXPECT_LT(after.find("An Orvela Software Production"), after.find("exit=0")) << "the catalogue stays: " << after;
}

INSTANTIATE_TEST_SUITE_P(Profiles, TerminalRun,
                         ::testing::Values(Profile{"Colour", "c", "y"}, Profile{"Monochrome", "m", "n"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexibravo
