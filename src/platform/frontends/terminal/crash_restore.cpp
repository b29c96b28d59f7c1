// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/terminal/crash_restore.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace platform::terminal {
namespace {

// What a handler may touch: storage fixed before it is armed.
constexpr std::size_t kMaxRestore = 256;
char g_restore[kMaxRestore];
std::size_t g_restore_length = 0;
int g_fd = -1;
termios g_saved{};
std::atomic<bool> g_armed{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void RestoreTerminal() {
  if (!g_armed.exchange(false)) return;
  std::size_t written = 0;
  while (written < g_restore_length) {
    const ssize_t n = write(g_fd, g_restore + written, g_restore_length - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  tcsetattr(g_fd, TCSADRAIN, &g_saved);
}

constexpr int kSignals[] = {SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE};
struct sigaction g_previous[std::size(kSignals)] = {};

// The terminal first, then the signal goes where it went before: the default
// action, or a handler that was there (a sanitizer's, say). A fault made by
// the processor comes again when the handler returns; a sent signal is sent
// again.
extern "C" void OnFatalSignal(int signal, siginfo_t* info, void*) {
  RestoreTerminal();
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    if (kSignals[i] == signal) sigaction(signal, &g_previous[i], nullptr);
  }
  const bool fault = info != nullptr && info->si_code > 0 && signal != SIGQUIT && signal != SIGABRT;
  if (!fault) raise(signal);
}

[[noreturn]] void OnTerminate() {
  RestoreTerminal();
  std::abort();
}

}  // namespace

CrashRestore::CrashRestore(int fd, const termios& saved, std::string_view restore) {
  g_restore_length = std::min(restore.size(), kMaxRestore);
  std::copy_n(restore.data(), g_restore_length, g_restore);
  g_fd = fd;
  g_saved = saved;
  g_armed = true;
  struct sigaction action = {};
  action.sa_sigaction = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | SA_NODEFER;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &g_previous[i]);
  saved_terminate_ = std::set_terminate(OnTerminate);
}

CrashRestore::~CrashRestore() {
  g_armed = false;
  std::set_terminate(saved_terminate_);
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
}

}  // namespace platform::terminal
