// SPDX-License-Identifier: GPL-2.0-or-later
// Guards around every call that starts or stops the audio libraries: the
// process's stderr and signals are the front-end's, and those libraries must
// not touch them. ALSA reports a missing sound card on stderr itself (over a
// terminal game's screen), and the signals SIGINT, SIGTERM and SIGHUP mean
// "break" to the front-end.
//
// Stderr is the process's: while a guard lives, whatever any thread writes
// there is lost. Guards are held for the few milliseconds of starting or
// stopping the libraries only.
#pragma once

#include <csignal>
#include <iterator>

namespace platform::sound {

// Sends file descriptor 2 to /dev/null for its lifetime.
class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

// Puts the handlers of SIGINT, SIGTERM and SIGHUP back as they were.
class KeptSignalHandlers {
 public:
  KeptSignalHandlers();
  ~KeptSignalHandlers();
  KeptSignalHandlers(const KeptSignalHandlers&) = delete;
  KeptSignalHandlers& operator=(const KeptSignalHandlers&) = delete;

 private:
  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
  struct sigaction saved_[std::size(kSignals)] = {};
};

}  // namespace platform::sound
