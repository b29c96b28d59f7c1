// SPDX-License-Identifier: GPL-2.0-or-later
// The signals the terminal console answers: SIGINT, SIGTERM and SIGHUP ask the
// program to stop (as the break key does), SIGWINCH reports a new terminal
// size. Each also wakes a wait through a pipe, whichever thread receives it.
#pragma once

#include <csignal>

namespace platform::terminal {

class SignalWatch {
 public:
  // Installs the handlers; one watch at a time. Installed before curses
  // starts, they keep curses from installing its own.
  SignalWatch();
  ~SignalWatch();  // the previous handlers come back
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  bool StopRequested() const;
  bool TakeResize();     // true once per burst of size changes
  int WakeFd() const;    // readable after any watched signal; non-blocking, for the waiter to drain

  // The program has ended and the process is about to: from here on, keys
  // typed at the terminal (now back in its own modes) raise nothing, and
  // ncurses' suspend handler cannot run while the screen is torn down. These
  // stay ignored after the watch.
  void IgnoreKeyboardSignals();

 private:
  static constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
  static constexpr int kKeyboardSignals[] = {SIGINT, SIGQUIT, SIGTSTP};
  struct sigaction saved_stop_[3] = {};
  bool keyboard_ignored_ = false;
  struct sigaction saved_winch_ = {};
  struct sigaction saved_pipe_ = {};
  int pipe_[2] = {-1, -1};
};

}  // namespace platform::terminal
