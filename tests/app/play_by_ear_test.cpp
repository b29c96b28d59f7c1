// SPDX-License-Identifier: GPL-2.0-or-later
// A whole game played by ear with --speak, in a real terminal and in a
// window: the test knows the questions and their answers only from what the
// program would say (its voice writes to a file instead of speaking), and
// answers from the bank.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/speech_transcript.h"
#include "app/spoken_lines.h"
#include "game/quiz/question_bank.h"
#include "temp_folder.h"
#include "tmux_session.h"
#include "x11_session.h"

namespace lexibravo {
namespace {

using testing::Has;
using testing::SpeechTranscript;
using testing::Spoken;

enum class Key { kSpace, kRepeat, kBreak };

// The program started with --speak where the player sits, with its words
// going to the transcript.
class Seat {
 public:
  virtual ~Seat() = default;
  virtual void Press(Key key) = 0;
  virtual void Type(char c) = 0;
  // Once the program has ended: its exit code; nothing when it has not.
  virtual std::optional<int> ExitCode() = 0;
};

class TerminalSeat : public Seat {
 public:
  explicit TerminalSeat(const SpeechTranscript& transcript)
      : tmux_(LEXIBRAVO_PROGRAM, "--speak", 80, 25, std::string(testing::kSoundless) + transcript.Variable() + " ") {}
  void Press(Key key) override {
    static constexpr std::array<const char*, 3> kNames = {"Space", "F9", "'C-\\'"};
    tmux_.Keys(kNames[static_cast<std::size_t>(key)]);
  }
  void Type(char c) override { tmux_.Keys(std::string("'") + c + "'"); }
  std::optional<int> ExitCode() override {
    const std::string pane = testing::Joined(tmux_.WaitFor("icanon"));
    for (int code : {0, 255}) {
      if (testing::EndedWith(pane, code)) return code;
    }
    return std::nullopt;
  }

 private:
  testing::TmuxSession tmux_;
};

class WindowSeat : public Seat {
 public:
  WindowSeat(const testing::XvfbServer& server, const std::filesystem::path& folder, const SpeechTranscript& transcript)
      : program_(server, LEXIBRAVO_PROGRAM, {"--window", "--speak"}, folder,
                 {{{"LEXIBRAVO_SPEECH_TRANSCRIPT", transcript.Path().string()}}, {}, {}}) {
    program_.Window();  // keys go to it once it shows
  }
  void Press(Key key) override {
    static constexpr std::array<const char*, 3> kNames = {"space", "F9", "ctrl+backslash"};
    program_.Keys(kNames[static_cast<std::size_t>(key)]);
  }
  void Type(char c) override { program_.Type(std::string(1, c)); }
  std::optional<int> ExitCode() override {
    program_.Keys("space");  // the window keeps the last screen until a key
    return program_.WaitForExit();
  }

 private:
  testing::WindowProgram program_;
};

// What the player has heard of the answers so far: a row's words are said
// again only when they change, so two questions in a row with the same
// first answer say it once.
struct HeardAnswers {
  std::array<std::string, 4> lines;
  void Hear(const std::vector<std::string>& said) {
    for (const std::string& line : said) {
      if (line.size() > 2 && line[0] >= '1' && line[0] <= '4' && line[1] == ' ') lines[line[0] - '1'] = line;
    }
  }
};

// The bank's question whose line was just said and whose four answers are
// the ones heard, if there is one.
std::optional<std::int16_t> QuestionHeard(const std::vector<std::string>& said, const HeardAnswers& heard) {
  for (std::int16_t index = 1; index <= kBankSize; ++index) {
    const QuestionEntry& entry = kQuestionEntries[static_cast<std::size_t>(index - 1)];
    bool all = Has(said, Spoken(entry.line1));
    for (int answer = 0; all && answer < 4; ++answer) {
      all = heard.lines[static_cast<std::size_t>(answer)] ==
            std::to_string(answer + 1) + " " + Spoken(entry.answers[static_cast<std::size_t>(answer)]);
    }
    if (all) return index;
  }
  return std::nullopt;
}

bool StartsAny(const std::vector<std::string>& lines, std::string_view start) {
  for (const std::string& line : lines) {
    if (line.starts_with(start)) return true;
  }
  return false;
}

class PlayByEar : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (!GetParam() && !testing::HaveTmux()) GTEST_SKIP() << "needs tmux";
    if (GetParam() && !testing::HaveX11Tools()) GTEST_SKIP() << "needs Xvfb, xdotool and xwd";
  }
  std::unique_ptr<Seat> Sit(const SpeechTranscript& transcript) {
    if (!GetParam()) return std::make_unique<TerminalSeat>(transcript);
    server_.emplace();
    return std::make_unique<WindowSeat>(*server_, folder_.Path(), transcript);
  }

  std::optional<testing::XvfbServer> server_;
  testing::TempFolder folder_{"lexi-ear"};
};

TEST_P(PlayByEar, AWholeGameFromWhatIsSaidToTheCatalogue) {
  SpeechTranscript ear;
  const std::unique_ptr<Seat> seat = Sit(ear);
  ASSERT_TRUE(ear.UntilLine("Color or Monochrome (C/M)? C"));
  seat->Type('c');
  ASSERT_TRUE(ear.UntilLine("Do you want sound ON (Y/N)? Y"));
  seat->Type('n');
  ASSERT_TRUE(ear.UntilLine("Written by Corin Ashdale, Version 1"));
  seat->Press(Key::kSpace);
  ASSERT_TRUE(ear.UntilLine("< Press any key. >"));
  seat->Press(Key::kSpace);
  ASSERT_TRUE(ear.UntilLine("► PRESS ANY KEY. ◄"));
  seat->Press(Key::kSpace);

  HeardAnswers heard;
  const auto question_or_end = [&](const std::vector<std::string>& lines) {
    HeardAnswers now = heard;
    now.Hear(lines);
    return QuestionHeard(lines, now) || Has(lines, "< Press any key to end game. >");
  };
  std::optional<std::vector<std::string>> said = ear.Until(question_or_end);
  int rounds = 0;
  while (said && !Has(*said, "< Press any key to end game. >")) {
    ASSERT_LT(++rounds, 120);
    heard.Hear(*said);
    const std::int16_t index = *QuestionHeard(*said, heard);
    SCOPED_TRACE("question " + std::to_string(rounds) + ", bank " + std::to_string(index));
    if (rounds == 1) {  // the repeat key says the question again, and the program waits on
      const std::size_t before = ear.Utterances().size();
      seat->Press(Key::kRepeat);
      ASSERT_TRUE(ear.Until([&](const auto&) { return ear.Utterances().size() > before; }));
      EXPECT_EQ(ear.Utterances().back(), ear.Utterances()[before - 1]);
    }
    const int right = CorrectAnswerFor(index);
    const bool answer_right = rounds % 3 != 0;
    seat->Type(static_cast<char>('0' + (answer_right ? right : right % 4 + 1)));
    said = ear.UntilLine("< Press any key to continue. >");
    ASSERT_TRUE(said) << "no verdict";
    const QuestionEntry& entry = kQuestionEntries[static_cast<std::size_t>(index - 1)];
    if (answer_right) {
      EXPECT_TRUE(Has(*said, "You got it right!") || Has(*said, "You got it right...and also earned a BONUS MISS!"));
      if (!entry.note.empty()) EXPECT_TRUE(Has(*said, Spoken(entry.note))) << entry.note;
    } else {
      EXPECT_TRUE(StartsAny(*said, "Wrong, you lost a BONUS MISS"));
    }
    seat->Press(Key::kSpace);
    said = ear.Until(question_or_end);
  }
  ASSERT_TRUE(said) << "neither a question nor the results";
  EXPECT_GT(rounds, 20);
  seat->Press(Key::kSpace);
  ASSERT_TRUE(ear.Until([](const auto& lines) { return StartsAny(lines, "If you enjoyed playing LEXIBRAVO"); }));
  seat->Press(Key::kSpace);
  ASSERT_TRUE(ear.UntilLine("-- The Orvelas, Orvela Software"));
  EXPECT_EQ(seat->ExitCode(), 0);
}

TEST_P(PlayByEar, TheBreakKeyEndsTheGameWith255) {
  SpeechTranscript ear;
  const std::unique_ptr<Seat> seat = Sit(ear);
  ASSERT_TRUE(ear.UntilLine("Color or Monochrome (C/M)? C"));
  seat->Press(Key::kBreak);
  EXPECT_EQ(seat->ExitCode(), 255);
}

INSTANTIATE_TEST_SUITE_P(Seats, PlayByEar, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Window" : "Terminal"; });

}  // namespace
}  // namespace lexibravo
