// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/speaker/quiet_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform::sound {

QuietStderr::QuietStderr() {
  // Flushes first, so text already buffered reaches the real stderr, not /dev/null.
  std::fflush(stderr);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) return;
  // Keeps fd 2 on a descriptor of 3 or above; if this or opening /dev/null fails, stderr stays as
  // it was and the destructor does nothing.
  saved_ = fcntl(2, F_DUPFD_CLOEXEC, 3);
  if (saved_ >= 0) dup2(null, 2);
  close(null);
}

QuietStderr::~QuietStderr() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  dup2(saved_, 2);
  close(saved_);
}

KeptSignalHandlers::KeptSignalHandlers() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], nullptr, &saved_[i]);
}

KeptSignalHandlers::~KeptSignalHandlers() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &saved_[i], nullptr);
}

}  // namespace platform::sound
