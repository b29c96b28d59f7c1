// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/terminal/terminal_input.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

namespace platform::terminal {

TerminalInput::TerminalInput(int fd, int wake_fd, std::chrono::milliseconds escape_delay, bool utf8)
    : fd_(fd), wake_fd_(wake_fd), decoder_(escape_delay, utf8) {}

void TerminalInput::TakeInput(std::optional<Clock::time_point> deadline) {
  Clock::time_point now = Clock::now();
  // Without a deadline the wait stays zero, so ppoll returns at once and the call only looks.
  std::chrono::nanoseconds wait{0};
  if (deadline) {
    Clock::time_point until = *deadline;
    // A waiting Escape's settle time can shorten the wait, so a lone Escape is decided on time
    // rather than at the caller's deadline.
    if (auto settle = decoder_.SettleDeadline()) until = std::min(until, *settle);
    wait = std::max(std::chrono::nanoseconds{0}, until - now);
  }

  // Once closed, fd -1 makes ppoll skip the terminal entry; a wake_fd_ of -1 is skipped the same
  // way.
  pollfd fds[2] = {{closed_ ? -1 : fd_, POLLIN, 0}, {wake_fd_, POLLIN, 0}};
  const timespec timeout = {static_cast<time_t>(wait.count() / 1'000'000'000),
                            static_cast<long>(wait.count() % 1'000'000'000)};
  const int ready = ppoll(fds, 2, &timeout, nullptr);
  if (ready > 0 && (fds[1].revents & POLLIN)) {
    char drained[64];
    // The wake pipe is drained until read fails, so any number of signals costs one wake-up and
    // the next wait blocks again.
    while (read(wake_fd_, drained, sizeof drained) > 0) {
    }
  }
  if (ready > 0 && !closed_) {
    if (fds[0].revents & POLLIN) {
      Read();
    } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
      closed_ = true;
    }
  }
  // Settle runs after every call, timeouts included, so a pending Escape is decided even when
  // nothing arrived.
  decoder_.Settle(Clock::now());
}

void TerminalInput::Read() {
  char buffer[512];
  const ssize_t n = read(fd_, buffer, sizeof buffer);
  if (n > 0) {
    decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)), Clock::now());
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    closed_ = true;
  }
}

}  // namespace platform::terminal
