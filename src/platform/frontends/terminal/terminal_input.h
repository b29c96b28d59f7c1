// SPDX-License-Identifier: GPL-2.0-or-later
// The keyboard side of the terminal: reads what the terminal sends, decodes it
// and waits for it cheaply, waking early for a signal.
#pragma once

#include <chrono>
#include <optional>

#include "platform/keys.h"
#include "platform/frontends/terminal/key_decoder.h"

namespace platform::terminal {

class TerminalInput {
 public:
  using Clock = std::chrono::steady_clock;

  // wake_fd: readable when a signal wants attention, or -1.
  TerminalInput(int fd, int wake_fd, std::chrono::milliseconds escape_delay, bool utf8);

  // Reads whatever has arrived. With a deadline, first waits until input
  // comes, a signal wakes it, a waiting Escape settles, or the deadline.
  void TakeInput(std::optional<Clock::time_point> deadline = std::nullopt);

  std::optional<KeyEvent> NextKey() { return decoder_.NextKey(); }
  bool HasKey() const { return decoder_.HasKey(); }
  bool BreakSeen() const { return decoder_.BreakSeen(); }
  bool KeyReportsAnswered() const { return decoder_.KeyReportsAnswered(); }
  bool Closed() const { return closed_; }  // the terminal went away

 private:
  void Read();

  int fd_;
  int wake_fd_;
  KeyDecoder decoder_;
  bool closed_ = false;
};

}  // namespace platform::terminal
