#include "console/platform/terminal/terminal_console.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

#include "console/platform/speaker/speaker.h"
#include "console/platform/terminal/signal_watch.h"

namespace platform {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// At most about 60 frames a second reach the terminal.
constexpr microseconds kFrameInterval{16'667};
// A loop that polls this often with no delay in between is waiting for a key:
// from then on each poll waits a little for one, instead of spinning. A key
// or a signal ends the wait at once, so only the loop's pace changes: the wait
// doubles up to its longest, where the wake-ups cost next to nothing, and a
// loop that changes the screen still runs at the frame rate, since the wait
// also ends when the next frame is due.
constexpr int kBusyPolls = 4;
constexpr microseconds kFirstIdleWait{1'000};
constexpr microseconds kLongestIdleWait{50'000};
// How often writes look for the break key.
constexpr milliseconds kBreakCheckInterval{5};
// A blocking read still wakes now and then, should a signal's wake-up be lost.
constexpr milliseconds kWaitSlice{500};

int Descriptor(std::FILE* file) { return file != nullptr ? fileno(file) : -1; }

}  // namespace

TerminalConsole::TerminalConsole(const TerminalOptions& options)
    : options_(options),
      speaker_(options.sound ? std::make_unique<Speaker>() : nullptr),
      display_(options.out, options.in, options.term, options.utf8),
      input_(Descriptor(options.in), options.signals != nullptr ? options.signals->WakeFd() : -1,
             options.escape_delay, options.utf8) {
  if (options.fixed_size) display_.Resize(options.fixed_size->first, options.fixed_size->second);
}

// Without Close, the display still gives the terminal its modes back; the
// screen may be gone by now, so it is not printed again.
TerminalConsole::~TerminalConsole() = default;

void TerminalConsole::Present(const TextScreen& screen) {
  screen_ = &screen;
  if (!painted_ || screen.Revision() != painted_revision_) dirty_ = true;
  if (dirty_) FlushIfDue(Clock::now());
}

void TerminalConsole::Flush(const TextScreen& screen) {
  screen_ = &screen;
  display_.Paint(screen);
  painted_revision_ = screen.Revision();
  painted_ = true;
  dirty_ = false;
  next_frame_ = Clock::now() + kFrameInterval;
}

void TerminalConsole::FlushIfDue(Clock::time_point now) {
  if (dirty_ && screen_ != nullptr && now >= next_frame_) Flush(*screen_);
}

TerminalConsole::Clock::time_point TerminalConsole::WakeForFrame(Clock::time_point deadline) const {
  return dirty_ ? std::min(deadline, next_frame_) : deadline;
}

std::optional<KeyEvent> TerminalConsole::PollKey() {
  if (!input_.HasKey()) {
    if (++idle_polls_ < kBusyPolls) {
      Pump();
    } else {
      Pump(WakeForFrame(Clock::now() + idle_wait_));
      FlushIfDue(Clock::now());
      idle_wait_ = std::min(idle_wait_ * 2, kLongestIdleWait);
    }
  }
  auto key = input_.NextKey();
  if (key) Busy();
  return key;
}

void TerminalConsole::Busy() {
  idle_polls_ = 0;
  idle_wait_ = kFirstIdleWait;
}

KeyEvent TerminalConsole::WaitKey() {
  Busy();
  while (true) {
    if (auto key = input_.NextKey()) return *key;
    if (Stopping()) return KeyEvent::Char(0);  // the console ends the program on its way back
    if (dirty_ && screen_ != nullptr) Flush(*screen_);
    Pump(Clock::now() + kWaitSlice);
  }
}

bool TerminalConsole::BreakPending() {
  if (Stopping()) return true;
  if (Clock::now() >= next_pump_) Pump();
  return Stopping();
}

void TerminalConsole::Sleep(int ms) {
  Busy();
  // Changes go out before the wait, and the time that takes is not part of
  // it; only when a frame went out less than a frame ago do they go out during
  // the wait, as soon as the next frame is due.
  FlushIfDue(Clock::now());
  const Clock::time_point deadline = Clock::now() + milliseconds(ms);
  while (true) {
    const Clock::time_point now = Clock::now();
    FlushIfDue(now);
    if (now >= deadline) return;
    Pump(WakeForFrame(deadline));
  }
}

void TerminalConsole::Tone(int hz) {
  if (speaker_) speaker_->Tone(hz);
}

std::uint32_t TerminalConsole::ClockSeed() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<microseconds>(since_epoch).count());
}

void TerminalConsole::Close(const TextScreen& last) {
  if (closed_) return;
  closed_ = true;
  display_.Paint(last);
  display_.Close(last);
}

void TerminalConsole::Pump(std::optional<Clock::time_point> deadline) {
  input_.Pump(deadline);
  next_pump_ = Clock::now() + kBreakCheckInterval;
  FollowResize();
}

void TerminalConsole::FollowResize() {
  if (options_.signals == nullptr || !options_.signals->TakeResize() || options_.fixed_size) return;
  winsize size = {};
  if (ioctl(Descriptor(options_.out), TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
  display_.Resize(size.ws_row, size.ws_col);
  if (screen_ != nullptr) Flush(*screen_);
}

bool TerminalConsole::Stopping() {
  return (options_.signals != nullptr && options_.signals->StopRequested()) || input_.BreakSeen() ||
         input_.Closed();
}

}  // namespace platform
