// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/terminal/terminal_frontend.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

#include "platform/speaker/speaker.h"
#include "platform/frontends/terminal/signal_watch.h"

namespace platform {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// How often writes look for the break key.
constexpr milliseconds kBreakCheckInterval{5};
// A blocking read still wakes now and then, should a signal's wake-up be lost.
constexpr milliseconds kWaitSlice{500};

int Descriptor(std::FILE* file) { return file != nullptr ? fileno(file) : -1; }

}  // namespace

TerminalFrontend::TerminalFrontend(const TerminalOptions& options)
    : options_(options),
      display_(options.out, options.in, options.term, options.colorterm, options.utf8),
      input_(Descriptor(options.in), options.signals != nullptr ? options.signals->WakeFd() : -1,
             options.escape_delay, options.utf8) {
  if (options.fixed_size) display_.Resize(options.fixed_size->first, options.fixed_size->second);
}

// Without Close, the display still gives the terminal its modes back; the
// screen may be gone by now, so it is not printed again.
TerminalFrontend::~TerminalFrontend() = default;

void TerminalFrontend::Present(const TextScreen& screen) {
  pacer_.Offer(screen);
  FlushIfDue(Clock::now());
}

void TerminalFrontend::Flush(const TextScreen& screen) {
  display_.Paint(screen);
  pacer_.FrameSent(screen, Clock::now());
}

void TerminalFrontend::FlushIfDue(Clock::time_point now) {
  if (pacer_.Due(now)) Flush(*pacer_.Screen());
}

std::optional<KeyEvent> TerminalFrontend::PollKey() {
  if (!input_.HasKey()) {
    if (const auto deadline = pacer_.IdleDeadline(Clock::now())) {
      TakeInput(*deadline);
      FlushIfDue(Clock::now());
    } else {
      TakeInput();
    }
  }
  auto key = input_.NextKey();
  if (key) pacer_.Busy();
  return key;
}

KeyEvent TerminalFrontend::WaitKey() {
  pacer_.Busy();
  while (true) {
    if (auto key = input_.NextKey()) return *key;
    if (Stopping()) return KeyEvent::Char(0);  // the console ends the program on its way back
    if (pacer_.Dirty()) Flush(*pacer_.Screen());
    TakeInput(Clock::now() + kWaitSlice);
  }
}

bool TerminalFrontend::BreakPending() {
  if (Stopping()) return true;
  if (Clock::now() >= next_look_) TakeInput();
  return Stopping();
}

void TerminalFrontend::Sleep(int ms) {
  pacer_.Busy();
  // Changes go out before the wait, and the time that takes is not part of
  // it; only when a frame went out less than a frame ago do they go out during
  // the wait, as soon as the next frame is due.
  FlushIfDue(Clock::now());
  const Clock::time_point deadline = Clock::now() + milliseconds(ms);
  while (true) {
    const Clock::time_point now = Clock::now();
    FlushIfDue(now);
    if (now >= deadline || SystemStopping()) return;
    TakeInput(pacer_.WakeForFrame(deadline));
  }
}

void TerminalFrontend::Tone(int hz) {
  if (speaker_ != nullptr) speaker_->Tone(hz);
}

void TerminalFrontend::Close(const TextScreen& last) {
  if (closed_) return;
  closed_ = true;
  if (options_.closing) options_.closing();
  speaker_ = nullptr;
  display_.Paint(last);
  display_.Close(last);
}

void TerminalFrontend::TakeInput(std::optional<Clock::time_point> deadline) {
  input_.TakeInput(deadline);
  if (input_.KeyReportsAnswered()) display_.RequestKeyReports();
  next_look_ = Clock::now() + kBreakCheckInterval;
  FollowResize();
}

void TerminalFrontend::FollowResize() {
  if (options_.signals == nullptr || !options_.signals->TakeResize() || options_.fixed_size) return;
  winsize size = {};
  if (ioctl(Descriptor(options_.out), TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
  display_.Resize(size.ws_row, size.ws_col);
  if (pacer_.Screen() != nullptr) Flush(*pacer_.Screen());
}

bool TerminalFrontend::Stopping() { return input_.BreakSeen() || SystemStopping(); }

bool TerminalFrontend::SystemStopping() {
  return (options_.signals != nullptr && options_.signals->StopRequested()) || input_.Closed();
}

bool TerminalFrontend::StopRequested() {
  if (SystemStopping()) return true;
  if (Clock::now() >= next_look_) TakeInput();
  return SystemStopping();
}

}  // namespace platform
