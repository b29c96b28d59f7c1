// SPDX-License-Identifier: GPL-2.0-or-later
// --speak with the real thing: a speech-dispatcher server of the test's own
// speaking into its own sound server, recorded from the sink; and without
// one, a game that plays on in silence and one line that says what to
// install.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "eventually.h"
#include "game/quiz/question_bank.h"
#include "pulse_server.h"
#include "speech_server.h"
#include "tmux_session.h"

namespace lexibravo {
namespace {

using namespace std::chrono_literals;
using testing::Eventually;
using testing::Joined;
using testing::TmuxSession;

constexpr const char* kNoSpeech =
    "lexibravo: no speech: cannot reach speech-dispatcher (install the speech-dispatcher package)";

void Expect(TmuxSession& tmux, const std::string& wanted) {
  const std::string pane = Joined(tmux.WaitFor(wanted));
  ASSERT_NE(pane.find(wanted), std::string::npos) << "never showed: " << wanted << "\n" << pane;
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The way to the end: the game's own end after one question, or the break key.
struct EndCase {
  const char* name;
  bool break_key;
  int exit_code;
};

class NoSpeechServer : public ::testing::TestWithParam<EndCase> {};

TEST_P(NoSpeechServer, TheGamePlaysOnAndOneLineAfterItSaysWhatToInstall) {
  if (!testing::HaveTmux()) GTEST_SKIP() << "needs tmux";
  // An address where nothing listens, and a server that will not start.
  // The speech library's own leak on this way is known by its frames, which
  // the slow unwinding shows (lsan_suppressions.txt).
  const char* lsan = std::getenv("LSAN_OPTIONS");
  const std::string environment = std::string(testing::kSoundless) +
                                  "SPEECHD_ADDRESS=unix_socket:/nonexistent/speechd.sock SPEECHD_CMD=/bin/false " +
                                  "LSAN_OPTIONS='" + (lsan != nullptr ? lsan : "") + ":fast_unwind_on_malloc=0' ";
  TmuxSession tmux(LEXIBRAVO_PROGRAM, "--speak", 80, 25, environment);
  Expect(tmux, "Color or Monochrome (C/M)? C");
  if (GetParam().break_key) {
    tmux.Keys("'C-\\'");
  } else {
    for (const auto& [key, next] : std::vector<std::pair<std::string, std::string>>{
             {"c", "sound ON"}, {"n", "Version 1"}, {"Space", "Good luck"}, {"Space", "PRESS ANY KEY."},
             {"Space", "Question: 1"}, {"1", "< Press any key to continue. >"}, {"Space", "Question: 2"},
             {"q", "Are you sure you want to quit (Y/N)?"}, {"y", "< Press any key to end game. >"},
             {"Space", "PRESS ANY KEY."}, {"Space", "exit="}}) {
      tmux.Keys(key);
      Expect(tmux, next);
    }
  }
  const std::vector<std::string> lines = tmux.WaitFor("icanon", false, true);
  const std::string after = Joined(lines);
  EXPECT_TRUE(testing::EndedWith(after, GetParam().exit_code)) << after;
  // The line is longer than the pane is wide: read with its wrap undone.
  std::string unwrapped;
  for (const std::string& line : lines) unwrapped += line;
  EXPECT_EQ(Count(unwrapped, kNoSpeech), 1) << after;
  EXPECT_EQ(Count(after, "lexibravo:"), 1) << "nothing else: " << after;
}

INSTANTIATE_TEST_SUITE_P(Ends, NoSpeechServer,
                         ::testing::Values(EndCase{"GameEnd", false, 0}, EndCase{"BreakKey", true, 255}),
                         [](const auto& info) { return info.param.name; });

// The recording, in windows of 10 ms: loud where anything sounds.
constexpr int kRate = 16000;
constexpr std::size_t kWindow = kRate / 100;

bool Loud(const std::vector<float>& samples, std::size_t at) {
  float peak = 0;
  for (std::size_t i = at; i < std::min(samples.size(), at + kWindow); ++i) peak = std::max(peak, std::fabs(samples[i]));
  return peak > 0.002f;
}

// The first sound at or after from, as a sample index.
std::optional<std::size_t> FirstSound(const std::vector<float>& samples, std::size_t from) {
  for (std::size_t at = from; at + kWindow <= samples.size(); at += kWindow) {
    if (Loud(samples, at)) return at;
  }
  return std::nullopt;
}

// How long the sound that starts at from lasts, in samples, through gaps
// shorter than 50 ms.
std::size_t SoundLength(const std::vector<float>& samples, std::size_t from) {
  std::size_t end = from, gap = 0;
  for (std::size_t at = from; at + kWindow <= samples.size() && gap < 5 * kWindow; at += kWindow) {
    gap = Loud(samples, at) ? 0 : gap + kWindow;
    if (gap == 0) end = at + kWindow;
  }
  return end - from;
}

// The question on the pane, from the bank, and a key that answers it wrong.
std::optional<char> WrongKeyFor(const std::string& pane) {
  for (std::int16_t index = 1; index <= kBankSize; ++index) {
    std::string_view line = kQuestionEntries[static_cast<std::size_t>(index - 1)].line1;
    while (line.starts_with(' ')) line.remove_prefix(1);
    while (line.ends_with(' ')) line.remove_suffix(1);
    if (pane.find(line) != std::string::npos) return static_cast<char>('0' + CorrectAnswerFor(index) % 4 + 1);
  }
  return std::nullopt;
}

class SpokenAloud : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::HaveTmux() || !testing::HavePulseAudio() || !testing::HaveSpeechDispatcher()) {
      GTEST_SKIP() << "needs tmux, PulseAudio (pulseaudio, pulseaudio-utils), speech-dispatcher, "
                      "speech-dispatcher-espeak-ng and espeak-ng";
    }
    ASSERT_FALSE(sound_.Address().empty()) << "the sound server did not start";
    card_.emplace(sound_, kRate);
    speech_.emplace(sound_);
    ASSERT_FALSE(speech_->Address().empty()) << "the speech server did not start";
  }

  testing::PulseServer sound_;
  std::optional<testing::SinkRecorder> card_;
  std::optional<testing::SpeechServer> speech_;
};

TEST_F(SpokenAloud, AQuestionIsHeardAtOnceAndAWrongAnswersFallPlaysInFullBeforeItsVerdictIsSaid) {
  TmuxSession tmux(LEXIBRAVO_PROGRAM, "--speak", 80, 25, sound_.Environment() + speech_->Environment());
  Expect(tmux, "Color or Monochrome (C/M)? C");
  for (const auto& [key, next] : std::vector<std::pair<std::string, std::string>>{
           {"c", "sound ON"}, {"y", "Version 1"}, {"Space", "Good luck"}, {"Space", "PRESS ANY KEY."},
           {"Space", "Question: 1"}}) {
    tmux.Keys(key);
    Expect(tmux, next);
  }
  const std::string question = Joined(tmux.WaitFor("Question: 1"));
  const std::size_t shown = card_->SoFar().size();

  // The question is heard within a second of the recording after it showed.
  std::optional<std::size_t> heard;
  ASSERT_TRUE(Eventually([&] { return (heard = FirstSound(card_->SoFar(), shown)).has_value(); }))
      << "no speech on the sink";
  EXPECT_LT(*heard - shown, static_cast<std::size_t>(kRate)) << "heard " << (*heard - shown) * 1000 / kRate << " ms late";
  // It is said to its end: a second of silence follows.
  ASSERT_TRUE(Eventually(
      [&] {
        const std::vector<float> now = card_->SoFar();
        return now.size() > *heard + kRate && !FirstSound(now, now.size() - kRate);
      },
      60s));

  const std::optional<char> wrong = WrongKeyFor(question);
  ASSERT_TRUE(wrong) << question;
  const std::size_t answered = card_->SoFar().size();
  tmux.Keys(std::string(1, *wrong));
  Expect(tmux, "< Press any key to continue. >");
  const std::size_t verdict_shown = card_->SoFar().size();
  std::optional<std::size_t> said;
  ASSERT_TRUE(Eventually([&] { return (said = FirstSound(card_->SoFar(), verdict_shown)).has_value(); }))
      << "the verdict is not said";
  EXPECT_LT(*said - verdict_shown, static_cast<std::size_t>(kRate));

  const std::vector<float> recording = card_->SoFar();
  const std::optional<std::size_t> fall = FirstSound(recording, answered);
  ASSERT_TRUE(fall);
  // The fall lasts 1.575 s; its last tones are low and quiet.
  EXPECT_GT(SoundLength(recording, *fall), static_cast<std::size_t>(kRate) * 14 / 10)
      << "the fall was cut after " << SoundLength(recording, *fall) * 1000 / kRate << " ms";
  EXPECT_LE(*fall, *said);

  tmux.Keys("'C-\\'");
  const std::string after = Joined(tmux.WaitFor("icanon", false, true));
  EXPECT_TRUE(testing::EndedWith(after, 255)) << after;
  EXPECT_EQ(after.find("no speech"), std::string::npos) << after;
}

}  // namespace
}  // namespace lexibravo
