// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/headless/headless_frontend.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/cp437.h"
#include "platform/key_press.h"
#include "platform/frontends/headless/fiber.h"
#include "platform/run_program.h"

namespace platform {
namespace {

// The game keeps its state on the heap: its deepest calls take under 10 KiB
// of stack, red zones included. Pages are mapped only when touched.
constexpr std::size_t kProgramStackBytes = 256 * 1024;

// A program that sleeps without ever polling would never hand control back;
// once it has slept through a virtual day with nothing left to arrive, it is
// taken to be waiting.
constexpr std::int64_t kLongestQuietUs = 24LL * 60 * 60 * 1000 * 1000;

}  // namespace

HeadlessFrontend::HeadlessFrontend(std::uint32_t clock_seed) : clock_seed_(clock_seed) {}

// Unwinds a program still waiting while every member it may touch is alive.
HeadlessFrontend::~HeadlessFrontend() { program_.reset(); }

std::int64_t HeadlessFrontend::ArrivalUs(std::optional<double> at_ms) const {
  if (!at_ms) return now_us_;
  return static_cast<std::int64_t>(*at_ms * 1000.0);
}

void HeadlessFrontend::Enqueue(ScriptedKey key) {
  auto later = std::upper_bound(script_.begin(), script_.end(), key.at_us,
                                [](std::int64_t at, const ScriptedKey& k) { return at < k.at_us; });
  script_.insert(later, key);
}

void HeadlessFrontend::Type(std::string_view characters, std::optional<double> at_ms) {
  for (char c : characters) Enqueue({ArrivalUs(at_ms), KeyEvent::Char(static_cast<std::uint8_t>(c))});
}

void HeadlessFrontend::Press(std::string_view key_name, std::optional<double> at_ms) {
  const std::optional<KeyEvent> key = KeyOfName(key_name);
  if (!key) throw std::invalid_argument("unknown key name: " + std::string(key_name));
  PressKey(*key, at_ms);
}

void HeadlessFrontend::PressKey(KeyEvent key, std::optional<double> at_ms) { Enqueue({ArrivalUs(at_ms), key}); }

void HeadlessFrontend::Break(std::optional<double> at_ms) { break_at_us_ = ArrivalUs(at_ms); }

// --- Running -----------------------------------------------------------------

HeadlessFrontend::RunResult HeadlessFrontend::Run(Program program) {
  if (program_) throw std::logic_error("the program is already running");
  program_ = std::make_unique<Fiber>(
      [this, program = std::move(program)] {
        const ProgramEnd end = RunProgram(console_, program);
        result_ = {true, end.exit_code};
        failure_ = end.failure;
        finished_ = true;
      },
      kProgramStackBytes);
  return Run();
}

HeadlessFrontend::RunResult HeadlessFrontend::Run() {
  if (!program_) throw std::logic_error("no program to run");
  if (finished_) return result_;
  quiet_since_us_ = now_us_;
  program_->Resume();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  return finished_ ? result_ : RunResult{};
}

void HeadlessFrontend::PauseProgram() {
  if (!program_) throw std::logic_error("waiting for a key outside Run");
  program_->Suspend();  // throws Fiber::Unwind when the console goes away
  idle_polls_ = 0;
}

// --- Frontend ------------------------------------------------------------------

std::optional<KeyEvent> HeadlessFrontend::PollKey() {
  // A loop that polls without waiting still takes time on a real machine.
  if (last_empty_poll_us_ == now_us_) now_us_ += poll_cost_us_;
  if (!script_.empty() && script_.front().at_us <= now_us_) {
    const KeyEvent key = script_.front().key;
    script_.pop_front();
    idle_polls_ = 0;
    last_empty_poll_us_ = -1;
    quiet_since_us_ = now_us_;
    return key;
  }
  last_empty_poll_us_ = now_us_;
  const bool break_to_come = break_at_us_ && *break_at_us_ > now_us_;
  // An empty poll may be a flush, and one screen's closing flush may meet the
  // next screen's opening flush; a third in a row is a wait for a key that
  // nothing will bring: hand the screen to the test.
  if (script_.empty() && !break_to_come && ++idle_polls_ >= 3) {
    console_.ScreenSettled();
    PauseProgram();
    last_empty_poll_us_ = -1;
    if (!script_.empty() && script_.front().at_us <= now_us_) return PollKey();
  }
  return std::nullopt;
}

KeyEvent HeadlessFrontend::WaitKey() {
  for (;;) {
    if (!script_.empty()) {
      const ScriptedKey next = script_.front();
      if (break_at_us_ && *break_at_us_ <= next.at_us) {
        now_us_ = std::max(now_us_, *break_at_us_);
        return KeyEvent::Char(0);  // the console notices the break and ends
      }
      script_.pop_front();
      now_us_ = std::max(now_us_, next.at_us);
      idle_polls_ = 0;
      quiet_since_us_ = now_us_;
      return next.key;
    }
    if (break_at_us_) {
      now_us_ = std::max(now_us_, *break_at_us_);
      return KeyEvent::Char(0);
    }
    PauseProgram();
  }
}

bool HeadlessFrontend::BreakPending() { return break_at_us_ && now_us_ >= *break_at_us_; }

void HeadlessFrontend::Sleep(int ms) {
  now_us_ += static_cast<std::int64_t>(ms) * 1000;
  // Quiet since the run began or a key was taken, or since the last key or
  // the break is due, if that is later.
  std::int64_t quiet_since = quiet_since_us_;
  if (!script_.empty()) quiet_since = std::max(quiet_since, script_.back().at_us);
  if (break_at_us_) quiet_since = std::max(quiet_since, *break_at_us_);
  if (now_us_ - quiet_since >= kLongestQuietUs) PauseProgram();
}

void HeadlessFrontend::Tone(int hz) {
  if (tone_hz_ != 0) tones_.push_back({tone_hz_, tone_start_us_, now_us_ - tone_start_us_});
  tone_hz_ = hz;
  tone_start_us_ = now_us_;
}

std::vector<ToneRecord> HeadlessFrontend::Tones() const {
  std::vector<ToneRecord> tones = tones_;
  if (tone_hz_ != 0) tones.push_back({tone_hz_, tone_start_us_, now_us_ - tone_start_us_});
  return tones;
}

// --- Screen dumps ----------------------------------------------------------------

std::string HeadlessFrontend::RowText(int row) const { return Screen().RowText(row); }

std::string HeadlessFrontend::ScreenText() const {
  std::string text;
  for (int y = 1; y <= kRows; ++y) {
    std::string line = RowText(y);
    line.erase(line.find_last_not_of(' ') + 1);
    text += line;
    text += '\n';
  }
  return text;
}

std::string HeadlessFrontend::ColourDump() const {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string dump;
  for (int y = 1; y <= kRows; ++y) {
    for (int x = 1; x <= kColumns; ++x) {
      const Cell& cell = Screen().At(x, y);
      dump += kHex[cell.foreground];
      dump += static_cast<char>((cell.blink ? 'a' : '0') + cell.background);
    }
    dump += '\n';
  }
  return dump;
}

}  // namespace platform
