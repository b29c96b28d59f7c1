// SPDX-License-Identifier: GPL-2.0-or-later
// A console for tests: a virtual clock, scripted keys, recorded tones and
// screen dumps. The program runs on a fiber of the test's own thread and hands
// control back to the test whenever it waits for a key that the script does
// not hold (a blocking read, a third poll in a row with nothing left to
// arrive, or a virtual day of sleeping with nothing left to arrive), so a test
// can type, run, look, and type again.
#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/run_program.h"

namespace platform {

class Fiber;

// One tone as the speaker played it, on the virtual clock.
struct ToneRecord {
  int hz;
  std::int64_t start_us;
  std::int64_t length_us;  // up to the next tone change or silence
};

class HeadlessFrontend : public Frontend {
 public:
  // What Run tells the test: the program waits for keys, or it has ended.
  struct RunResult {
    bool exited = false;
    int exit_code = 0;
  };

  explicit HeadlessFrontend(std::uint32_t clock_seed = 1);
  // A program still waiting is unwound: its destructors run.
  ~HeadlessFrontend() override;

  // Script. A key without a time arrives now; times are virtual milliseconds
  // from the start of the run.
  void Type(std::string_view characters, std::optional<double> at_ms = {});
  void Press(std::string_view key_name, std::optional<double> at_ms = {});  // "Up", "F1", "Alt+X", "Enter", "Escape", "Ctrl+C": see KeyOfName
  void PressKey(KeyEvent key, std::optional<double> at_ms = {});
  void Break(std::optional<double> at_ms = {});

  // Runs the program (first call) or lets it go on, until it waits for a key
  // the script does not hold, or it ends.
  RunResult Run(Program program);
  RunResult Run();

  // Observation.
  Console& TheConsole() { return console_; }
  const TextScreen& Screen() const { return console_.Screen(); }
  double NowMs() const { return now_us_ / 1000.0; }
  std::int64_t NowUs() const { return now_us_; }
  std::vector<ToneRecord> Tones() const;  // closed tones, and the one sounding now
  void ClearTones() { tones_.clear(); }
  bool KeysLeft() const { return !script_.empty(); }
  // What a player would see: one UTF-8 line per row.
  std::string ScreenText() const;
  std::string RowText(int row) const;  // one row as UTF-8
  // Colours per cell, two characters: the foreground as a hex digit, then the
  // background as a digit, or as a letter a-h when the cell blinks; a line a row.
  std::string ColourDump() const;

  // What was announced, in order (see announcer.h).
  const std::vector<std::string>& Announcements() const { return announcements_; }
  void ClearAnnouncements() { announcements_.clear(); }

  // Each poll of a loop that does not wait costs this much virtual time.
  void SetPollCostUs(std::int64_t us) { poll_cost_us_ = us; }

  // Frontend.
  void Present(const TextScreen&) override {}
  std::optional<KeyEvent> PollKey() override;
  KeyEvent WaitKey() override;
  bool BreakPending() override;
  void Sleep(int ms) override;
  void Tone(int hz) override;
  std::uint32_t ClockSeed() override { return clock_seed_; }
  void Announce(const std::string& words) override { announcements_.push_back(words); }

 private:
  struct ScriptedKey {
    std::int64_t at_us;
    KeyEvent key;
  };
  std::int64_t ArrivalUs(std::optional<double> at_ms) const;
  void Enqueue(ScriptedKey key);
  void PauseProgram();  // from the program: hand control to the test

  std::uint32_t clock_seed_;
  Console console_{*this};
  std::int64_t now_us_ = 0;
  std::int64_t last_empty_poll_us_ = -1;
  std::int64_t poll_cost_us_ = 100;
  int idle_polls_ = 0;
  std::int64_t quiet_since_us_ = 0;  // when this run began or a key was last taken
  std::deque<ScriptedKey> script_;
  std::optional<std::int64_t> break_at_us_;
  std::vector<ToneRecord> tones_;
  std::vector<std::string> announcements_;
  int tone_hz_ = 0;
  std::int64_t tone_start_us_ = 0;

  bool finished_ = false;
  RunResult result_;
  std::exception_ptr failure_;  // an unexpected exception, rethrown to the test
  std::unique_ptr<Fiber> program_;
};

}  // namespace platform
