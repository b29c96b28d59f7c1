/*
 * Runs a program against scripted keys on a simulated clock, for tests. The program has its own
 * thread, but it and the test take turns: program_turn_, under mutex_ and cv_, says whose turn it
 * is. Run hands the turn over, and PauseProgram hands it back when the program would wait for a
 * key that no script brings. Time moves only through sleeps, repeated empty polls and scripted
 * keys.
 */
#include "console/platform/headless_console.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "console/platform/cp437.h"
#include "console/platform/run_program.h"

namespace platform {
namespace {

// Plain keys that tests name, besides the extended ones.
std::optional<KeyEvent> PlainKeyNamed(std::string_view name) {
  if (name == "Enter") return KeyEvent::Char(13);
  if (name == "Esc") return KeyEvent::Char(27);
  if (name == "Backspace") return KeyEvent::Char(8);
  if (name == "Tab") return KeyEvent::Char(9);
  if (name == "Space") return KeyEvent::Char(' ');
  if (name.size() == 6 && name.substr(0, 5) == "Ctrl+") {
    const char c = name[5];
    // Ctrl+A to Ctrl+Z map to codes 1 to 26, so Ctrl+C gives 3; lower-case letters fall through to
    // nullopt.
    if (c >= 'A' && c <= 'Z') return KeyEvent::Char(static_cast<std::uint8_t>(c - 'A' + 1));
  }
  return std::nullopt;
}

}  // namespace

HeadlessConsole::HeadlessConsole(std::uint32_t clock_seed) : clock_seed_(clock_seed) {}

HeadlessConsole::~HeadlessConsole() {
  // A console that never ran a program has no thread to stop.
  if (!program_thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    // A paused program wakes, sees abandon_ and throws Abandon from PauseProgram, unwinding so
    // that the join below can finish.
    abandon_ = true;
  }
  cv_.notify_all();
  program_thread_.join();
}

std::int64_t HeadlessConsole::ArrivalUs(std::optional<double> at_ms) const {
  if (!at_ms) return now_us_;
  return static_cast<std::int64_t>(*at_ms * 1000.0);
}

void HeadlessConsole::Enqueue(ScriptedKey key) {
  // upper_bound places the key after any with the same time, so keys typed together come out in
  // the order given.
  auto later = std::upper_bound(script_.begin(), script_.end(), key.at_us,
                                [](std::int64_t at, const ScriptedKey& k) { return at < k.at_us; });
  script_.insert(later, key);
}

void HeadlessConsole::Type(std::string_view characters, std::optional<double> at_ms) {
  for (char c : characters) Enqueue({ArrivalUs(at_ms), KeyEvent::Char(static_cast<std::uint8_t>(c))});
}

void HeadlessConsole::Press(std::string_view key_name, std::optional<double> at_ms) {
  std::optional<KeyEvent> key = PlainKeyNamed(key_name);
  if (!key) key = ExtendedKeyNamed(key_name);
  if (!key) throw std::invalid_argument("unknown key name: " + std::string(key_name));
  PressKey(*key, at_ms);
}

void HeadlessConsole::PressKey(KeyEvent key, std::optional<double> at_ms) { Enqueue({ArrivalUs(at_ms), key}); }

void HeadlessConsole::Break(std::optional<double> at_ms) { break_at_us_ = ArrivalUs(at_ms); }

// --- Running -----------------------------------------------------------------

void HeadlessConsole::Start(Program program) {
  program_thread_ = std::thread([this, program = std::move(program)] {
    {
      std::unique_lock lock(mutex_);
      cv_.wait(lock, [this] { return program_turn_; });
    }
    const ProgramEnd end = RunProgram(console_, program);
    RunResult result{true, end.exit_code};
    std::exception_ptr failure = end.failure;
    try {
      if (failure) std::rethrow_exception(failure);
    } catch (const Abandon&) {
      failure = nullptr;  // the test is gone; nobody waits for this end
    } catch (...) {
    }
    {
      std::lock_guard lock(mutex_);
      result_ = result;
      failure_ = failure;
      finished_ = true;
      program_turn_ = false;
    }
    cv_.notify_all();
  });
}

HeadlessConsole::RunResult HeadlessConsole::Run(Program program) {
  if (program_thread_.joinable()) throw std::logic_error("the program is already running");
  Start(std::move(program));
  return Run();
}

HeadlessConsole::RunResult HeadlessConsole::Run() {
  if (!program_thread_.joinable()) throw std::logic_error("no program to run");
  {
    std::lock_guard lock(mutex_);
    if (finished_) return result_;
    program_turn_ = true;
  }
  cv_.notify_all();
  return WaitForProgram();
}

HeadlessConsole::RunResult HeadlessConsole::WaitForProgram() {
  std::unique_lock lock(mutex_);
  cv_.wait(lock, [this] { return !program_turn_; });
  // exchange clears the stored failure, so it is rethrown only once.
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  // A pause yields a default RunResult, unlike the program's end, which sets the first field to
  // true.
  return finished_ ? result_ : RunResult{};
}

void HeadlessConsole::PauseProgram() {
  {
    std::unique_lock lock(mutex_);
    program_turn_ = false;
    cv_.notify_all();
    cv_.wait(lock, [this] { return program_turn_ || abandon_; });
    if (abandon_) throw Abandon{};
  }
  idle_polls_ = 0;
}

// --- Frontend ------------------------------------------------------------------

std::optional<KeyEvent> HeadlessConsole::PollKey() {
  // A loop that polls without waiting still takes time on a real machine.
  if (last_empty_poll_us_ == now_us_) now_us_ += poll_cost_us_;
  if (!script_.empty() && script_.front().at_us <= now_us_) {
    const KeyEvent key = script_.front().key;
    script_.pop_front();
    idle_polls_ = 0;
    // Clearing the mark lets the first empty poll after a key take no time.
    last_empty_poll_us_ = -1;
    return key;
  }
  last_empty_poll_us_ = now_us_;
  // A break still ahead will be reached as empty polls move the clock, so the program is not
  // paused.
  const bool break_to_come = break_at_us_ && *break_at_us_ > now_us_;
  // An empty poll may be a flush, and one screen's closing flush may meet the
  // next screen's opening flush; a third in a row is a wait for a key that
  // nothing will bring: hand the screen to the test.
  if (script_.empty() && !break_to_come && ++idle_polls_ >= 3) {
    PauseProgram();
    last_empty_poll_us_ = -1;
    // Keys the test scripted during the pause are taken now if due; later ones wait for the clock.
    if (!script_.empty() && script_.front().at_us <= now_us_) return PollKey();
  }
  return std::nullopt;
}

KeyEvent HeadlessConsole::WaitKey() {
  for (;;) {
    if (!script_.empty()) {
      const ScriptedKey next = script_.front();
      // A break due no later than the next key wins, and the clock jumps to the break.
      if (break_at_us_ && *break_at_us_ <= next.at_us) {
        now_us_ = std::max(now_us_, *break_at_us_);
        return KeyEvent::Char(0);  // the console notices the break and ends
      }
      script_.pop_front();
      // The clock moves forward to the key's time, never back, so a key scripted for the past
      // arrives at once.
      now_us_ = std::max(now_us_, next.at_us);
      idle_polls_ = 0;
      return next.key;
    }
    if (break_at_us_) {
      now_us_ = std::max(now_us_, *break_at_us_);
      return KeyEvent::Char(0);
    }
    PauseProgram();
  }
}

bool HeadlessConsole::BreakPending() { return break_at_us_ && now_us_ >= *break_at_us_; }

void HeadlessConsole::Sleep(int ms) { now_us_ += static_cast<std::int64_t>(ms) * 1000; }

void HeadlessConsole::Tone(int hz) {
  // Each change closes the running tone's record with its length, and silence (0) is never
  // recorded: Tone(440) at 0, then Tone(0) at 100000 µs, records 440 Hz from 0 for 100000 µs.
  if (tone_hz_ != 0) tones_.push_back({tone_hz_, tone_start_us_, now_us_ - tone_start_us_});
  tone_hz_ = hz;
  tone_start_us_ = now_us_;
}

std::vector<ToneRecord> HeadlessConsole::Tones() const {
  std::vector<ToneRecord> tones = tones_;
  if (tone_hz_ != 0) tones.push_back({tone_hz_, tone_start_us_, now_us_ - tone_start_us_});
  return tones;
}

// --- Screen dumps ----------------------------------------------------------------

std::string HeadlessConsole::RowText(int row) const {
  std::string line;
  // Columns are 1-based, and each CP437 glyph becomes UTF-8, so the string may hold more bytes
  // than columns.
  for (int x = 1; x <= kColumns; ++x) AppendUtf8(line, Cp437ToUnicode(Screen().At(x, row).glyph));
  return line;
}

std::string HeadlessConsole::ScreenText() const {
  std::string text;
  for (int y = 1; y <= kRows; ++y) {
    std::string line = RowText(y);
    // Trailing spaces are dropped. For an all-blank row find_last_not_of gives npos, and npos + 1
    // wraps to 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line;
    text += '\n';
  }
  return text;
}

std::string HeadlessConsole::ColourDump() const {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string dump;
  for (int y = 1; y <= kRows; ++y) {
    for (int x = 1; x <= kColumns; ++x) {
      const Cell& cell = Screen().At(x, y);
      dump += kHex[cell.foreground];
      // Each cell takes two characters: the foreground as a hex digit, then the background counted
      // from '0', or from 'a' when blinking. Foreground 15 on background 1 gives f1, or fb when
      // blinking.
      dump += static_cast<char>((cell.blink ? 'a' : '0') + cell.background);
    }
    dump += '\n';
  }
  return dump;
}

}  // namespace platform
