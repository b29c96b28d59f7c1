#include "console/platform/terminal/signal_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform::terminal {
namespace {

// A signal handler can only talk to the program through objects of static
// storage; these are written by the handler and read by the watch.
volatile std::sig_atomic_t g_stop = 0;
volatile std::sig_atomic_t g_resize = 0;
volatile std::sig_atomic_t g_wake_fd = -1;

void Wake() {
  const int saved_errno = errno;
  const char byte = 0;
  if (g_wake_fd >= 0) {
    const ssize_t ignored = write(g_wake_fd, &byte, 1);  // a full pipe already wakes the reader
    (void)ignored;
  }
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
  for (int i = 0; i < 3; ++i) sigaction(kStopSignals[i], &saved_stop_[i], nullptr);
  sigaction(SIGWINCH, &saved_winch_, nullptr);
  sigaction(SIGPIPE, &saved_pipe_, nullptr);
  g_wake_fd = -1;
  for (int fd : pipe_) {
    if (fd >= 0) close(fd);
  }
}

bool SignalWatch::StopRequested() const { return g_stop != 0; }

bool SignalWatch::TakeResize() {
  if (!g_resize) return false;
  g_resize = 0;
  return true;
}

int SignalWatch::WakeFd() const { return pipe_[0]; }

}  // namespace platform::terminal
