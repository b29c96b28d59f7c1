// SPDX-License-Identifier: GPL-2.0-or-later
// Keeps the window game answering to the system when the display does not.
// The stop signals (SIGINT, SIGTERM, SIGHUP) are taken by a thread of the
// watchdog's own, never by the game's thread, which may be stuck inside the
// display library waiting for a server that is stopped or never answers:
// the game is asked to stop, and when it has not ended a moment later the
// watchdog ends the process with 255 itself. It also ends an opening of the
// display that takes too long, with exit code 1 and one line.
#pragma once

#include <atomic>
#include <chrono>
#include <csignal>
#include <mutex>
#include <string>
#include <thread>

namespace platform::window {

class Watchdog {
 public:
  using Clock = std::chrono::steady_clock;
  struct Timing {
    // After a stop signal, before the process is ended where it stands.
    std::chrono::milliseconds stop_grace{800};
    // For opening the display, its window and its first surface.
    std::chrono::milliseconds open_limit{5000};
  };
  static constexpr int kStopExitCode = 255;
  static constexpr int kOpenExitCode = 1;

  // Blocks the stop signals in the calling thread, and so in every thread it
  // starts from now on; they reach the watchdog only. One at a time.
  Watchdog();
  explicit Watchdog(Timing timing);
  // Stops the watching and lets the stop signals through again.
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  bool StopRequested() const { return stop_.load(); }

  // An opening starts: unless Opened() follows within the limit, the process
  // ends with kOpenExitCode after writing line (and a newline) to fd (a
  // copy of it is kept).
  void Opening(std::string line, int fd);
  void Opened();

 private:
  void Watch();
  void Wake();

  Timing timing_;
  sigset_t stops_{};
  sigset_t saved_mask_{};
  int signal_fd_ = -1;
  int wake_fd_ = -1;
  std::atomic<bool> stop_{false};

  std::mutex mutex_;  // guards what follows
  bool done_ = false;
  bool opening_ = false;
  Clock::time_point open_deadline_{};
  std::string open_line_;
  int open_fd_ = -1;

  std::thread thread_;
};

}  // namespace platform::window
