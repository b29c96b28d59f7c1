// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/window/watchdog.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace platform::window {

Watchdog::Watchdog() : Watchdog(Timing{}) {}

Watchdog::Watchdog(Timing timing) : timing_(timing) {
  sigemptyset(&stops_);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops_, signal);
  pthread_sigmask(SIG_BLOCK, &stops_, &saved_mask_);
  signal_fd_ = signalfd(-1, &stops_, SFD_NONBLOCK | SFD_CLOEXEC);
  wake_fd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (signal_fd_ < 0 || wake_fd_ < 0) {
    // No watching: the signals keep their usual effect.
    pthread_sigmask(SIG_SETMASK, &saved_mask_, nullptr);
    return;
  }
  thread_ = std::thread([this] { Watch(); });
}

Watchdog::~Watchdog() {
  {
    const std::lock_guard lock(mutex_);
    done_ = true;
  }
  Wake();
  if (thread_.joinable()) {
    thread_.join();
    pthread_sigmask(SIG_SETMASK, &saved_mask_, nullptr);
  }
  for (int fd : {signal_fd_, wake_fd_, open_fd_}) {
    if (fd >= 0) close(fd);
  }
}

void Watchdog::Opening(std::string line, int fd) {
  {
    const std::lock_guard lock(mutex_);
    opening_ = true;
    open_deadline_ = Clock::now() + timing_.open_limit;
    open_line_ = std::move(line) + "\n";
    // A descriptor of its own: the caller's may close before Opened().
    if (open_fd_ >= 0) close(open_fd_);
    open_fd_ = fcntl(fd, F_DUPFD_CLOEXEC, 3);
  }
  Wake();
}

void Watchdog::Opened() {
  const std::lock_guard lock(mutex_);
  opening_ = false;
  if (open_fd_ >= 0) close(open_fd_);
  open_fd_ = -1;
}

void Watchdog::Wake() {
  if (wake_fd_ < 0) return;
  const std::uint64_t one = 1;
  const ssize_t ignored = write(wake_fd_, &one, sizeof one);
  (void)ignored;
}

void Watchdog::Watch() {
  std::optional<Clock::time_point> stop_deadline;
  for (;;) {
    std::optional<Clock::time_point> due = stop_deadline;
    {
      // Held to the end: the game's thread must not end the opening, and
      // close the descriptor the line goes to, while it is written.
      const std::lock_guard lock(mutex_);
      if (done_) return;
      const Clock::time_point now = Clock::now();
      if (opening_ && now >= open_deadline_) {
        const ssize_t ignored = write(open_fd_, open_line_.data(), open_line_.size());
        (void)ignored;
        _exit(kOpenExitCode);
      }
      // The game's thread is stuck; there is nothing to tidy up that the
      // end of the process does not.
      if (stop_deadline && now >= *stop_deadline) _exit(kStopExitCode);
      if (opening_ && (!due || open_deadline_ < *due)) due = open_deadline_;
    }
    int timeout = -1;
    if (due) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(*due - Clock::now()).count();
      timeout = static_cast<int>(std::max<decltype(left)>(left, 0));
    }
    pollfd fds[2] = {{signal_fd_, POLLIN, 0}, {wake_fd_, POLLIN, 0}};
    if (poll(fds, 2, timeout) <= 0) continue;
    if ((fds[0].revents & POLLIN) != 0) {
      signalfd_siginfo info;
      while (read(signal_fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
      }
      if (!stop_.exchange(true)) stop_deadline = Clock::now() + timing_.stop_grace;
    }
    if ((fds[1].revents & POLLIN) != 0) {
      std::uint64_t count;
      const ssize_t ignored = read(wake_fd_, &count, sizeof count);
      (void)ignored;
    }
  }
}

}  // namespace platform::window
