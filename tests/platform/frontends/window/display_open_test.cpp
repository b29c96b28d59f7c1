// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/window/display_open.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>

namespace platform::window {
namespace {

// A stream socket that takes connections at path ('\0' first: abstract).
class Listener {
 public:
  // The address starts zeroed and only path's bytes are copied in, so a name whose first byte is
  // '\0' gets no terminator added.
  explicit Listener(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The length covers exactly the path's bytes. For an abstract name every byte within the
    // length is part of the name, so counting a terminator would bind a different name.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
    // Listening is true only when both bind and listen succeed. If socket fails, fd_ is -1 and
    // bind fails too.
    listening_ = bind(fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0 && listen(fd_, 4) == 0;
  }
  // A socket file made at a real path is left behind; the Wayland one goes when TearDown removes
  // folder_.
  ~Listener() { close(fd_); }
  bool Listening() const { return listening_; }

 private:
  int fd_ = -1;
  bool listening_ = false;
};

// An X display number with nobody at it, and one with a listener.
int FreeNumber(int from) {
  // X11Unreachable returns a reason only when nothing answers, so the first number that has a
  // reason is free. The search has no upper bound.
  for (int n = from;; ++n) {
    if (X11Unreachable(":" + std::to_string(n))) return n;
  }
}

class DisplayOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each process gets its own folder under gtest's TempDir, so concurrent runs do not share
    // sockets.
    folder_ = std::filesystem::path(::testing::TempDir()) / ("display-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    // The start is spread by process id: pid 12345 starts the search at 6345.
    free_ = FreeNumber(6000 + getpid() % 1000);
    // Searching from free_ + 1 keeps taken_ distinct from free_.
    taken_ = FreeNumber(free_ + 1);
    // The listener binds only the abstract name and creates no file. The ":" + taken cases still
    // expect no reason, so X11Unreachable must try that abstract name.
    listener_ = std::make_unique<Listener>(std::string(1, '\0') + "/tmp/.X11-unix/X" + std::to_string(taken_));
    ASSERT_TRUE(listener_->Listening());
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
  int free_ = 0, taken_ = 0;
  std::unique_ptr<Listener> listener_;
};

TEST_F(DisplayOpenTest, AnXDisplayNameIsReadAndItsSocketTried) {
  const std::string free = std::to_string(free_), taken = std::to_string(taken_);
  // The reason names the socket by number alone; the ".1" screen part of the second case does not
  // appear in it.
  const std::string nobody = "nothing listens at /tmp/.X11-unix/X" + free + " (No such file or directory)";
  struct Case {
    std::string display;
    std::optional<std::string> why;
  };
  for (const Case& c : {Case{":" + free, nobody}, Case{"unix:" + free + ".1", nobody},
                        Case{":" + taken, std::nullopt}, Case{":" + taken + ".0", std::nullopt},
                        Case{"screen", "not a display name (host:number)"},
                        Case{":", "not a display name (host:number)"},
                        Case{":zero", "not a display name (host:number)"}}) {
    // Streaming the display name labels any failing case.
    EXPECT_EQ(X11Unreachable(c.display), c.why) << c.display;
  }
}

TEST_F(DisplayOpenTest, AWaylandDisplayNameIsASocketInTheRuntimeFolder) {
  // This is a real socket file in folder_, unlike the abstract X11 one.
  Listener wayland((folder_ / "wayland-7").string());
  ASSERT_TRUE(wayland.Listening());
  const std::string folder = folder_.string();
  struct Case {
    std::string display, runtime_dir;
    std::optional<std::string> why;
  };
  // A bare name is joined to the runtime folder. A name with a path is used as it stands even with
  // no runtime folder. A bare name with no folder gives a reason, and wayland-8 has no socket
  // behind it.
  for (const Case& c : {Case{"wayland-7", folder, std::nullopt}, Case{folder + "/wayland-7", "", std::nullopt},
                        Case{"wayland-7", "", "XDG_RUNTIME_DIR is not set"},
                        Case{"wayland-8", folder,
                             "nothing listens at " + folder + "/wayland-8 (No such file or directory)"}}) {
    EXPECT_EQ(WaylandUnreachable(c.display, c.runtime_dir), c.why) << c.display << " in " << c.runtime_dir;
  }
}

// The socket's answer where there is none to be had; else what the
// libraries printed, tidied into the line; else a refusal.
TEST_F(DisplayOpenTest, TheLineNamesTheDisplayAndTheReason) {
  const std::string free = ":" + std::to_string(free_), taken = ":" + std::to_string(taken_);
  const std::string nobody =
      "nothing listens at /tmp/.X11-unix/X" + std::to_string(free_) + " (No such file or directory)";
  struct Case {
    DisplayNames names;
    std::string printed, line;
  };
  for (const Case& c : {
           // In order, these cases cover: nothing printed, so the socket's reason is used; one
           // printed line, trimmed of its newline; several lines, with "error: " prefixes and
           // blank lines dropped and the rest joined by "; "; a refusal; a refusal that names the
           // screen; the runtime-folder message shortened; and both names failing in one line.
           Case{{free, "", ""}, "", "cannot open a window on DISPLAY=" + free + ": " + nobody},
           Case{{taken, "", ""}, "Authorization required, but no authorization protocol specified\n",
                "cannot open a window on DISPLAY=" + taken +
                    ": Authorization required, but no authorization protocol specified"},
           Case{{taken, "", ""}, "error: one.\n\nerror: two\n",
                "cannot open a window on DISPLAY=" + taken + ": one; two"},
           Case{{taken, "", ""}, "",
                "cannot open a window on DISPLAY=" + taken + ": the display refused the connection"},
           Case{{taken + ".2", "", ""}, "",
                "cannot open a window on DISPLAY=" + taken +
                    ".2: the display has no screen 2 or refused the connection"},
           Case{{"", "w", ""}, "error: XDG_RUNTIME_DIR is invalid or not set in the environment.\n",
                "cannot open a window on WAYLAND_DISPLAY=w: XDG_RUNTIME_DIR is not set"},
           Case{{free, "w", ""}, "",
                "cannot open a window on DISPLAY=" + free + " (" + nobody +
                    ") nor on WAYLAND_DISPLAY=w (XDG_RUNTIME_DIR is not set)"},
       }) {
    EXPECT_EQ(OpenFailure(c.names, c.printed), c.line);
  }
}

TEST(StderrCaptureTest, KeepsWhatIsWrittenOnStderrUntilItEnds) {
  // The test's own stderr, into a pipe meanwhile.
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  // The real stderr is kept aside while fd 2 points at the pipe, so the test can read what reaches
  // "real" stderr during the capture.
  const int real = dup(2);
  dup2(pipe_fds[1], 2);
  std::string kept;
  {
    StderrCapture capture;
    // RealFd must be a separate descriptor that still reaches where fd 2 went before the capture,
    // which is the pipe here.
    ASSERT_NE(capture.RealFd(), 2);
    EXPECT_EQ(write(2, "kept\n", 5), 5);
    EXPECT_EQ(write(capture.RealFd(), "real\n", 5), 5);
    // End returns only what went to fd 2 during the capture. The "after" write shows fd 2 reaching
    // the pipe again once End has run.
    kept = capture.End();
    EXPECT_EQ(write(2, "after\n", 6), 6);
  }
  // Stderr is restored before the assertions so that gtest's own messages are not lost into the
  // pipe.
  dup2(real, 2);
  close(real);
  close(pipe_fds[1]);
  char buffer[64] = {};
  // The pipe should hold 11 bytes, well under the 63 read asks for. The spare byte keeps the
  // buffer zero-ended.
  const ssize_t n = read(pipe_fds[0], buffer, sizeof buffer - 1);
  close(pipe_fds[0]);
  EXPECT_EQ(kept, "kept\n");
  // A failed read returns -1; it is turned into an empty string instead of being cast to a huge
  // size.
  EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0), "real\nafter\n");
}

}  // namespace
}  // namespace platform::window
