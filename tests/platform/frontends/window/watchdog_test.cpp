// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/window/watchdog.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace platform::window {
namespace {

using std::chrono::milliseconds;

// A process of its own for each case, as the watchdog ends processes and
// takes signals process-wide. child writes on the pipe it is given.
class Child {
 public:
  explicit Child(const std::function<void(int)>& child) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      child(fds[1]);
      _exit(0);
    }
    close(fds[1]);
    out_ = fds[0];
  }
  ~Child() {
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }

  // What the child wrote until it wrote stop or closed the pipe, for at
  // most ten seconds.
  std::string ReadUntil(char stop) {
    std::string text;
    char c;
    pollfd wait{out_, POLLIN, 0};
    while (poll(&wait, 1, 10'000) > 0 && read(out_, &c, 1) == 1) {
      text += c;
      if (c == stop) break;
    }
    return text;
  }

  // "exit N" or "signal N" once the child has ended; nothing if it still
  // runs after ten seconds.
  std::optional<std::string> End() {
    for (int i = 0; i < 1000 && !status_; ++i) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status))
                                    : "signal " + std::to_string(WTERMSIG(status));
      } else {
        std::this_thread::sleep_for(milliseconds(10));
      }
    }
    return status_;
  }

  void Signal(int signal) { kill(pid_, signal); }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::optional<std::string> status_;
};

void Say(int fd, const std::string& text) {
  const ssize_t ignored = write(fd, text.data(), text.size());
  (void)ignored;
}

// The game's thread, stuck where no signal reaches it.
[[noreturn]] void Stuck() {
  for (;;) pause();
}

constexpr Watchdog::Timing kShort{milliseconds(100), milliseconds(100)};

TEST(WatchdogTest, AStopSignalAsksTheGameToStopThenEndsAStuckOneWith255) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    Child child([](int out) {
      Watchdog watchdog(kShort);
      Say(out, "ready\n");
      while (!watchdog.StopRequested()) std::this_thread::sleep_for(milliseconds(1));
      Say(out, "stop seen\n");
      Stuck();
    });
    ASSERT_EQ(child.ReadUntil('\n'), "ready\n");
    child.Signal(signal);
    EXPECT_EQ(child.ReadUntil('\n'), "stop seen\n") << strsignal(signal);
    EXPECT_EQ(child.End(), "exit 255") << strsignal(signal);
  }
}

TEST(WatchdogTest, AnOpeningWithoutAnswerEndsWithItsLineAndExitCode1) {
  Child child([](int out) {
    Watchdog watchdog(kShort);
    watchdog.Opening("prog: cannot open a window on DISPLAY=:9: the display does not answer", out);
    Stuck();
  });
  EXPECT_EQ(child.ReadUntil('\n'), "prog: cannot open a window on DISPLAY=:9: the display does not answer\n");
  EXPECT_EQ(child.End(), "exit 1");
}

TEST(WatchdogTest, AnOpeningThatEndsInTimeEndsNothing) {
  Child child([](int out) {
    Watchdog watchdog(kShort);
    watchdog.Opening("too late", out);
    watchdog.Opened();
    std::this_thread::sleep_for(kShort.open_limit * 3);
    Say(out, "still here\n");
  });
  EXPECT_EQ(child.ReadUntil('\n'), "still here\n");
  EXPECT_EQ(child.End(), "exit 0");
}

TEST(WatchdogTest, OnceGoneTheSignalsActAsBefore) {
  Child child([](int out) {
    { Watchdog watchdog(kShort); }
    Say(out, "gone\n");
    Stuck();
  });
  EXPECT_EQ(child.ReadUntil('\n'), "gone\n");
  child.Signal(SIGTERM);
  EXPECT_EQ(child.End(), "signal " + std::to_string(SIGTERM));
}

}  // namespace
}  // namespace platform::window
