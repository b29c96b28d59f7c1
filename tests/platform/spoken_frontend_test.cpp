// SPDX-License-Identifier: GPL-2.0-or-later
// The screen read aloud: what reaches the voice, and the repeat key, which
// the program never sees.
#include "platform/speech/spoken_frontend.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace platform {
namespace {

// What a voice was asked to do, in order: "cancel", or "say:" and the words.
class RecordingVoice : public Voice {
 public:
  // Each call appends one entry, so the log keeps both the order of calls and any repeats. Each
  // case compares it whole.
  void Say(const std::string& words) override { log.push_back("say:" + words); }
  void Cancel() override { log.push_back("cancel"); }
  std::vector<std::string> log;
};

// Keys from a list; silent and timeless otherwise.
class ScriptedFrontend : public Frontend {
 public:
  // The script hands out keys front first. Each key is removed once read, so no key reaches the
  // caller twice.
  explicit ScriptedFrontend(std::deque<KeyEvent> keys) : keys_(std::move(keys)) {}
  void Present(const TextScreen&) override {}
  // Returns nullopt once the script is used up, which lets the poll case show that a consumed
  // repeat key leaves the program nothing.
  std::optional<KeyEvent> PollKey() override {
    if (keys_.empty()) return std::nullopt;
    const KeyEvent key = keys_.front();
    keys_.pop_front();
    return key;
  }
  // Never blocks: an exhausted script yields Char(0) rather than waiting.
  KeyEvent WaitKey() override { return PollKey().value_or(KeyEvent::Char(0)); }
  bool BreakPending() override { return false; }
  void Sleep(int) override {}
  void Tone(int) override {}
  // Recorded only to prove it stays unused: SpokenFrontend must send the words to the voice
  // instead of passing them on.
  void Announce(const std::string& words) override { announced.push_back(words); }
  std::vector<std::string> announced;

 private:
  std::deque<KeyEvent> keys_;
};

// F10 is the scan code nine past F1, a function key that is not the repeat key and so must pass
// through.
const KeyEvent kF9 = kRepeatSpeechKey;
const KeyEvent kF10 = KeyEvent::Extended(scan::kF1 + 9);

TEST(SpokenFrontend, EachAnnouncementCutsOffTheOneBeforeAndTheRepeatKeyNeverReachesTheProgram) {
  struct Case {
    const char* name;
    std::vector<std::string> announcements;  // before the program reads
    std::deque<KeyEvent> keys;
    bool poll;                               // the program polls instead of waiting
    std::optional<KeyEvent> program_gets;
    std::vector<std::string> voice;
  };
  // Every announcement and every F9 is preceded by a cancel. Two F9 presses after "one" and "two"
  // repeat only "two", twice, and then 'q' reaches the program.
  const Case cases[] = {
      {"a screen, then a key", {"Question 1\n1 Red"}, {KeyEvent::Char('1')}, false, KeyEvent::Char('1'),
       {"cancel", "say:Question 1\n1 Red"}},
      {"a newer screen cuts the older off", {"one", "two"}, {KeyEvent::Char(' ')}, false, KeyEvent::Char(' '),
       {"cancel", "say:one", "cancel", "say:two"}},
      {"F9 says the last again", {"one", "two"}, {kF9, kF9, KeyEvent::Char('q')}, false, KeyEvent::Char('q'),
       {"cancel", "say:one", "cancel", "say:two", "cancel", "say:two", "cancel", "say:two"}},
      {"F9 in a poll, then nothing", {"verdict"}, {kF9}, true, std::nullopt,
       {"cancel", "say:verdict", "cancel", "say:verdict"}},
      {"F9 before anything was said only stops", {}, {kF9, KeyEvent::Char('c')}, false, KeyEvent::Char('c'),
       {"cancel"}},
      {"other function keys are the program's", {"one"}, {kF10}, true, kF10, {"cancel", "say:one"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedFrontend shown(c.keys);
    RecordingVoice voice;
    SpokenFrontend spoken(shown, voice);
    for (const std::string& words : c.announcements) spoken.Announce(words);
    // Both read paths are covered, because the repeat key has to be swallowed whether the program
    // polls or waits.
    const std::optional<KeyEvent> key = c.poll ? spoken.PollKey() : std::optional(spoken.WaitKey());
    EXPECT_EQ(key, c.program_gets);
    EXPECT_EQ(voice.log, c.voice);
    EXPECT_EQ(shown.announced, std::vector<std::string>{}) << "the words are the voice's, not the screen's";
  }
}

}  // namespace
}  // namespace platform
