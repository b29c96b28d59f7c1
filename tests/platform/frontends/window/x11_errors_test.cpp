// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/window/x11_errors.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

// After the test library: Xlib's macros (None, Bool) would rename its names.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace platform::window {
namespace {

// The X library's handler setters, as the program reaches them.
class Xlib {
 public:
  // Loads the X library at run time, so the test reaches the same handler slots as the program's
  // own Xlib calls. If loading fails, both setters stay null and Loaded() reports false.
  Xlib() : library_(dlopen("libX11.so.6", RTLD_LAZY)) {
    if (library_ == nullptr) return;
    set_handler_ = reinterpret_cast<XErrorHandler (*)(XErrorHandler)>(dlsym(library_, "XSetErrorHandler"));
    set_io_handler_ = reinterpret_cast<XIOErrorHandler (*)(XIOErrorHandler)>(dlsym(library_, "XSetIOErrorHandler"));
  }
  ~Xlib() {
    if (library_ != nullptr) dlclose(library_);
  }
  // Every test skips on false, because Handler, IOHandler and SetHandler call the setters without
  // a null check.
  bool Loaded() const { return set_handler_ != nullptr && set_io_handler_ != nullptr; }

  // The handler in place (put back at once).
  XErrorHandler Handler() const {
    // XSetErrorHandler returns the handler it replaces, so installing null and at once putting the
    // result back reads the current handler without changing it.
    const XErrorHandler current = set_handler_(nullptr);
    set_handler_(current);
    return current;
  }
  XIOErrorHandler IOHandler() const {
    const XIOErrorHandler current = set_io_handler_(nullptr);
    set_io_handler_(current);
    return current;
  }
  void SetHandler(XErrorHandler handler) const { set_handler_(handler); }

 private:
  void* library_;
  XErrorHandler (*set_handler_)(XErrorHandler) = nullptr;
  XIOErrorHandler (*set_io_handler_)(XIOErrorHandler) = nullptr;
};

// Counts the errors the watch passes on to the handler it found. It is reset after Recorder is
// installed.
int g_passed_on = 0;
int Recorder(Display*, XErrorEvent*) {
  ++g_passed_on;
  return 0;
}

// A zeroed error event that carries only the request and error codes the watch looks at. The
// handler is called with a null display as well.
XErrorEvent Error(unsigned char request, unsigned char code) {
  XErrorEvent error{};
  error.type = 0;
  error.request_code = request;
  error.error_code = code;
  return error;
}

TEST(X11ErrorsTest, ALateWakeUpMessageIsNoFailureAndOtherErrorsGoOn) {
  const Xlib xlib;
  if (!xlib.Loaded()) GTEST_SKIP() << "no X library";
  const XErrorHandler before = xlib.Handler();
  // Recorder goes in first, so the watch built next finds it and has a handler to pass errors on
  // to.
  xlib.SetHandler(Recorder);
  g_passed_on = 0;
  {
    const X11ErrorWatch watch("gone", 255);
    const XErrorHandler handler = xlib.Handler();
    ASSERT_NE(handler, Recorder);
    XErrorEvent late = Error(X_SendEvent, BadWindow);
    // The watch's handler takes a SendEvent request that failed with BadWindow, returns 0 and
    // keeps it from Recorder.
    EXPECT_EQ(handler(nullptr, &late), 0);
    EXPECT_EQ(g_passed_on, 0) << "the late wake-up went to the handler found";
    // The same request with another error, and the same error from another request: both must
    // reach Recorder.
    for (XErrorEvent other : {Error(X_SendEvent, BadValue), Error(X_DestroyWindow, BadWindow)}) {
      handler(nullptr, &other);
    }
    EXPECT_EQ(g_passed_on, 2) << "other errors are not the watch's to drop";
  }
  EXPECT_EQ(xlib.Handler(), Recorder) << "the handler found comes back";
  // Puts back whatever handler was in place before the test.
  xlib.SetHandler(before);
}

TEST(X11ErrorsTest, TheServerGoingAwayEndsTheProcessWithItsLineAndCode) {
  const Xlib xlib;
  if (!xlib.Loaded()) GTEST_SKIP() << "no X library";
  int err[2];
  ASSERT_EQ(pipe(err), 0);
  // The I/O handler is expected to end the process, so it runs in a child whose stderr goes into
  // the pipe.
  const pid_t child = fork();
  if (child == 0) {
    dup2(err[1], STDERR_FILENO);
    const X11ErrorWatch watch("prog: the window is gone", 255);
    // Calls the installed I/O handler directly. It should print the watch's line with a newline
    // and exit with 255; reaching _exit(0) fails the status check.
    xlib.IOHandler()(nullptr);
    _exit(0);  // not reached
  }
  // Closing the parent's write end lets read() see end of file once the child exits.
  close(err[1]);
  std::string printed;
  char buffer[256];
  ssize_t n;
  while ((n = read(err[0], buffer, sizeof buffer)) > 0) printed.append(buffer, static_cast<std::size_t>(n));
  close(err[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 255) << status;
  EXPECT_EQ(printed, "prog: the window is gone\n");
}

}  // namespace
}  // namespace platform::window
