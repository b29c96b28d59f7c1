// Guards that keep the audio libraries' start-up and shut-down from touching
// what the terminal owns: its stderr (where ALSA reports a missing sound card
// itself) and the signals that mean "break".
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
