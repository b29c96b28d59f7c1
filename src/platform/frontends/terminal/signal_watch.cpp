// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/terminal/signal_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

namespace platform::terminal {
namespace {

// A signal handler can only talk to the program through objects of static
// storage; these are written by the handler and read by the watch. Handlers
// may run on any thread (the audio library's too).
std::atomic<int> g_stop{0};
std::atomic<int> g_resize{0};
std::atomic<int> g_wake_fd{-1};
std::atomic<int> g_handlers_running{0};
static_assert(std::atomic<int>::is_always_lock_free);

void Wake() {
  const int saved_errno = errno;
  g_handlers_running.fetch_add(1);
  const int fd = g_wake_fd.load();
  const char byte = 0;
  if (fd >= 0) {
    const ssize_t ignored = write(fd, &byte, 1);  // a full pipe already wakes the reader
    (void)ignored;
  }
  g_handlers_running.fetch_sub(1);
  errno = saved_errno;
}

extern "C" void OnStop(int) {
  g_stop = 1;
  Wake();
}

extern "C" void OnResize(int) {
  g_resize = 1;
  Wake();
}

void Install(int signal, void (*handler)(int), struct sigaction* saved) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, saved);
}

}  // namespace

SignalWatch::SignalWatch() {
  g_stop = 0;
  g_resize = 0;
  if (pipe2(pipe_, O_NONBLOCK | O_CLOEXEC) == 0) g_wake_fd = pipe_[1];
  for (int i = 0; i < 3; ++i) Install(kStopSignals[i], OnStop, &saved_stop_[i]);
  Install(SIGWINCH, OnResize, &saved_winch_);
  // A terminal that goes away must end the program by SIGHUP, not SIGPIPE.
  Install(SIGPIPE, SIG_IGN, &saved_pipe_);
}

SignalWatch::~SignalWatch() {
  for (int i = 0; i < 3; ++i) {
    if (!(keyboard_ignored_ && kStopSignals[i] == SIGINT)) sigaction(kStopSignals[i], &saved_stop_[i], nullptr);
  }
  sigaction(SIGWINCH, &saved_winch_, nullptr);
  sigaction(SIGPIPE, &saved_pipe_, nullptr);
  // A handler already running may still hold the old descriptor: the pipe
  // closes only once none does, so no write can reach a reused descriptor.
  g_wake_fd = -1;
  while (g_handlers_running.load() != 0) std::this_thread::yield();
  for (int fd : pipe_) {
    if (fd >= 0) close(fd);
  }
}

void SignalWatch::IgnoreKeyboardSignals() {
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (int signal : kKeyboardSignals) sigaction(signal, &ignore, nullptr);
  keyboard_ignored_ = true;
}

bool SignalWatch::StopRequested() const { return g_stop != 0; }

bool SignalWatch::TakeResize() { return g_resize.exchange(0) != 0; }

int SignalWatch::WakeFd() const { return pipe_[0]; }

}  // namespace platform::terminal
