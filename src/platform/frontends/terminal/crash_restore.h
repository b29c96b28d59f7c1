// SPDX-License-Identifier: GPL-2.0-or-later
// The terminal put back when the process dies of something the program cannot
// handle: SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, or std::terminate. Only
// async-signal-safe calls run then (write, tcsetattr), and the signal then
// takes its default action, so the shell still sees how the program ended.
#pragma once

#include <termios.h>

#include <csignal>
#include <exception>
#include <string_view>

namespace platform::terminal {

class CrashRestore {
 public:
  // Arms: on a fatal signal, restore (bytes for the terminal: keyboard
  // protocol, attributes, cursor, main screen) goes to fd, then the terminal
  // modes saved. One at a time.
  CrashRestore(int fd, const termios& saved, std::string_view restore);
  ~CrashRestore();  // disarms; the previous handlers come back
  CrashRestore(const CrashRestore&) = delete;
  CrashRestore& operator=(const CrashRestore&) = delete;

 private:
  std::terminate_handler saved_terminate_ = nullptr;
};

}  // namespace platform::terminal
