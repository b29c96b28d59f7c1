// SPDX-License-Identifier: GPL-2.0-or-later
// What a player who does not see the screen is told, over whole games.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/quiz/question_bank.h"
#include "app/spoken_lines.h"
#include "player.h"

namespace lexibravo {
namespace {

using testing::Has;
using testing::Lines;
using testing::Player;
using testing::Spoken;

// Presses keys and returns the lines announced on the way to the next wait.
std::vector<std::string> Said(Player& p, const std::string& keys) {
  // Clearing first leaves only what these keys caused to be announced, not the lines of earlier
  // screens.
  p.console.ClearAnnouncements();
  p.Press(keys);
  return Lines(p.console.Announcements());
}

TEST(Announcements, EachScreenIsToldOnceItStandsAndOnlyWhatChanged) {
  struct Step {
    const char* screen;
    const char* keys;  // from the screen before; "" for the start
    std::vector<std::string> said;      // lines announced, among others
    std::vector<std::string> not_said;  // lines that stand unchanged, or only animate
  };
  // The steps run in order on one game. Each step's keys move on from the previous step's screen,
  // and its not_said lines stood on that earlier screen.
  const Step steps[] = {
      {"the colour question", "", {"LEXIBRAVO - VOLUME I", "Color or Monochrome (C/M)? C"}, {}},
      {"the sound question", "c", {"Do you want sound ON (Y/N)? Y"}, {"Color or Monochrome (C/M)? C"}},
      {"the title", "y", {"Orvela Software Production's", "Written by Corin Ashdale, Version 1"}, {}},
      {"the rules", " ", {"Good luck and have fun...", "< Press any key. >"}, {}},
      {"the notice", " ", {"► LEXIBRAVO - VOLUME I ◄", "► PRESS ANY KEY. ◄"}, {}},
      {"the first question", " ",
       {"Question: 1 Correct: 0 Misses Left: 10 Status: LEXIBRAVO!",
        "The newspaper printed a MENDACIOUS account of the trial.", "Which answer do you choose:", "1 Very detailed",
        "2 Badly written", "3 Hastily printed", "4 Deliberately untruthful",
        "Press 1, 2, 3 or 4 to pick your answer. Hit Q to quit."},
       {}},
      {"a wrong answer's verdict", "1",
       {"Question: 1 Correct: 0 Misses Left: 9 Status: LEXIBRAVO!", "Which answer do you choose: 1",
        "Wrong, you lost a BONUS MISS!", "< Press any key to continue. >"},
       {"1 Very detailed", "Press 1, 2, 3 or 4 to pick your answer. Hit Q to quit.", "LEXIBRAVO - VOLUME I"}},
      {"the second question", " ",
       {"The old farmhouse had a CAPACIOUS pantry.", "1 Extremely small", "4 Roomy and spacious"},
       {"Press 1, 2, 3 or 4 to pick your answer. Hit Q to quit."}},
      {"a right answer's verdict and note", "4",
       {"Question: 2 Correct: 1 Misses Left: 9 Status: AAA--Above Average America",
        "A similar word is COMMODIOUS.", "You got it right!", "< Press any key to continue. >"},
       {"4 Roomy and spacious"}},
      {"the third question", " ", {"The general's BELLICOSITY alarmed the diplomats", "1 Eagerness to fight"}, {}},
      {"the quit question", "q", {"Which answer do you choose: Q", "Are you sure you want to quit (Y/N)?"},
       {"1 Eagerness to fight"}},
      {"the prompt again", "n", {"Which answer do you choose:"}, {"1 Eagerness to fight"}},
      {"the quit question again", "q", {"Are you sure you want to quit (Y/N)?"}, {}},
      {"the results", "y",
       {"You have not yet finished LEXIBRAVO!", "You scored 10 points,", "< Press any key to end game. >"}, {}},
      {"the closing notice", " ", {"If you enjoyed playing LEXIBRAVO, please send $5.00 to register your copy."}, {}},
      {"the catalogue", " ", {"Other shareware games from Orvela Software that you may enjoy:",
                              "-- The Orvelas, Orvela Software"}, {}},
  };
  Player p;
  p.Run([](GameState& g) { RunGame(g); });
  // The first step has no keys; its lines are those announced before the game first waits for a
  // key.
  std::vector<std::string> said = Lines(p.console.Announcements());
  for (const Step& step : steps) {
    SCOPED_TRACE(step.screen);
    if (*step.keys != '\0') said = Said(p, step.keys);
    for (const std::string& line : step.said) EXPECT_TRUE(Has(said, line)) << "not said: " << line;
    // After the key 1, for example, the answers still stand, so "1 Very detailed" must not be said
    // again.
    for (const std::string& line : step.not_said) EXPECT_FALSE(Has(said, line)) << "said again: " << line;
  }
  // Every key pressed must have been taken by the game.
  EXPECT_FALSE(p.console.KeysLeft());
}

// While a question waits its mark flickers in changing colours: a long wait
// says nothing more.
TEST(Announcements, WhatOnlyAnimatesIsNotTold) {
  Player p;
  p.StartGame();
  p.console.ClearAnnouncements();
  const double start = p.console.NowMs();
  // Timing the key 5000 ms ahead makes the game wait through seconds of the mark's animation
  // before that key arrives.
  p.console.Type("x", start + 5000);  // a key the prompt refuses, seconds later
  p.Resume();
  // The clock check proves the wait really happened; without it, an empty list could come from no
  // waiting at all.
  EXPECT_GE(p.console.NowMs(), start + 5000);
  EXPECT_EQ(p.console.Announcements(), std::vector<std::string>{});
}

// A whole game by ear: every question and its answers are told, and every
// verdict with the question's note after a right answer.
TEST(Announcements, AWholeGameCanBePlayedFromWhatIsTold) {
  Player p;
  p.Run([](GameState& g) { RunGame(g); });
  // These keys pass the colour, sound, title and rules screens. The next space leaves the notice
  // and gathers the first question's lines.
  for (const char* key : {"c", "y", " ", " "}) p.Press(key);
  std::vector<std::string> said = Said(p, " ");
  int rounds = 0;
  while (!p.AtResults()) {
    // The bound makes a game that never reaches its results fail instead of looping; 200 is twice
    // the bank's 100 questions.
    ASSERT_LT(++rounds, 200);
    // CurrentQuestion is a bank index counted from 1, and element 0 of kQuestionEntries is index
    // 1.
    const QuestionEntry& entry = kQuestionEntries[static_cast<std::size_t>(p.game.CurrentQuestion - 1)];
    ASSERT_TRUE(Has(said, Spoken(entry.line1))) << entry.line1;
    for (int answer = 0; answer < 4; ++answer) {
      // Answers are told after their number and a space, as in "1 Very detailed".
      const std::string line = std::to_string(answer + 1) + " " + Spoken(entry.answers[answer]);
      ASSERT_TRUE(Has(said, line)) << line;
    }
    // Every third round (3, 6, 9 and so on) is answered wrong, so both kinds of verdict are heard
    // within one game.
    const bool right = rounds % 3 != 0;
    said = Said(p, std::string(1, right ? p.RightKey() : p.WrongKey()));
    if (right) {
      // A right answer may be told with either verdict line; one of them adds a bonus miss.
      EXPECT_TRUE(Has(said, "You got it right!") || Has(said, "You got it right...and also earned a BONUS MISS!"));
      if (!entry.note.empty()) EXPECT_TRUE(Has(said, Spoken(entry.note))) << entry.note;
    } else {
      bool wrong = false;
      // A prefix match accepts any ending of the wrong verdict's line, such as the "!" in the
      // first test.
      for (const std::string& line : said) wrong = wrong || line.starts_with("Wrong, you lost a BONUS MISS");
      EXPECT_TRUE(wrong);
    }
    // The space moves past the verdict to the next question or to the results.
    said = Said(p, " ");
  }
  EXPECT_TRUE(Has(said, "< Press any key to end game. >"));
  // From the results, one space reaches the closing notice and the next reaches the catalogue, as
  // in the first test's last steps.
  Said(p, " ");
  said = Said(p, " ");
  EXPECT_TRUE(Has(said, "-- The Orvelas, Orvela Software"));
}

}  // namespace
}  // namespace lexibravo
