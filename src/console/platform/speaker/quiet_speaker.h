// The speaker as a front-end opens it when the process's stderr and signals
// are the front-end's: the audio libraries' start-up and shut-down must not
// touch them. ALSA reports a missing sound card on stderr itself (over a
// terminal game's screen), and the signals SIGINT, SIGTERM and SIGHUP mean
// "break" to the front-end.
#pragma once

#include <csignal>
#include <iterator>
#include <optional>

#include "console/platform/speaker/speaker.h"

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

// A Speaker opened and closed under both guards.
class QuietSpeaker {
 public:
  QuietSpeaker();
  ~QuietSpeaker();
  QuietSpeaker(const QuietSpeaker&) = delete;
  QuietSpeaker& operator=(const QuietSpeaker&) = delete;

  Speaker& Get() { return *speaker_; }

 private:
  std::optional<Speaker> speaker_;
};

}  // namespace platform::sound
