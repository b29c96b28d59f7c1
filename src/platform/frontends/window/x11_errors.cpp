// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/window/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace platform::window {
namespace {

using SetIOErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);
using SetErrorHandler = XErrorHandler (*)(XErrorHandler);

// Xlib comes with SDL (linked or loaded by it); the program does not link it.
void* g_library = nullptr;
SetIOErrorHandler g_set_io_handler = nullptr;
SetErrorHandler g_set_handler = nullptr;
XIOErrorHandler g_previous_io_handler = nullptr;
XErrorHandler g_previous_handler = nullptr;
struct sigaction g_previous_pipe_action;
char g_lost_line[256];  // made while nothing is wrong
int g_exit_code = 1;

int OnDisplayLost(Display*) {
  const ssize_t ignored = write(STDERR_FILENO, g_lost_line, std::strlen(g_lost_line));
  (void)ignored;
  // Xlib must not be returned to; the window and the sound go with the
  // process, and there is nothing else to restore.
  _exit(g_exit_code);
}

int OnError(Display* display, XErrorEvent* error) {
  if (error->request_code == X_SendEvent && error->error_code == BadWindow) return 0;  // a message not delivered
  return g_previous_handler != nullptr ? g_previous_handler(display, error) : 0;
}

}  // namespace

X11ErrorWatch::X11ErrorWatch(const std::string& line, int exit_code) {
  std::snprintf(g_lost_line, sizeof g_lost_line, "%s\n", line.c_str());
  g_exit_code = exit_code;
  g_library = dlopen("libX11.so.6", RTLD_LAZY);
  if (g_library == nullptr) return;
  g_set_io_handler = reinterpret_cast<SetIOErrorHandler>(dlsym(g_library, "XSetIOErrorHandler"));
  g_set_handler = reinterpret_cast<SetErrorHandler>(dlsym(g_library, "XSetErrorHandler"));
  if (g_set_io_handler == nullptr || g_set_handler == nullptr) {
    dlclose(g_library);
    g_library = nullptr;
    return;
  }
  g_previous_io_handler = g_set_io_handler(OnDisplayLost);
  g_previous_handler = g_set_handler(OnError);
  // A write to a server that has gone must fail and reach the handler, not
  // end the process by SIGPIPE: the display library does not guard its
  // writes.
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &g_previous_pipe_action);
}

X11ErrorWatch::~X11ErrorWatch() {
  if (g_library == nullptr) return;
  g_set_io_handler(g_previous_io_handler);
  g_set_handler(g_previous_handler);
  sigaction(SIGPIPE, &g_previous_pipe_action, nullptr);
  dlclose(g_library);
  g_library = nullptr;
}

}  // namespace platform::window
