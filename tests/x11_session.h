// SPDX-License-Identifier: GPL-2.0-or-later
// A program in a window on a virtual X server of its own (Xvfb). The test
// types with xdotool, as a keyboard would, and reads the window's pixels
// from the X server with xwd.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "shell.h"

namespace lexibravo::testing {

inline bool HaveX11Tools() {
  return Shell("{ command -v Xvfb && command -v xdotool && command -v xwd; } >/dev/null 2>&1").status == 0;
}

// Pixels as 0xFFRRGGBB, rows top first.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

// Saves pixels as a PPM file, to look at when a test fails.
inline void WritePpm(const std::filesystem::path& path, const std::vector<std::uint32_t>& pixels, int width,
                     int height) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return;
  std::fprintf(file, "P6\n%d %d\n255\n", width, height);
  for (std::uint32_t p : pixels) {
    const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                  static_cast<unsigned char>(p)};
    std::fwrite(rgb, 1, 3, file);
  }
  std::fclose(file);
}

// Reads the ZPixmap of 24 or 32 bits per pixel that xwd writes for a
// TrueColor window.
inline std::optional<Image> ParseXwd(const std::string& data) {
  const auto word = [&](std::size_t index) -> std::uint32_t {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data()) + index * 4;
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
  };
  if (data.size() < 100) return std::nullopt;
  const std::uint32_t header_size = word(0), width = word(4), height = word(5), byte_order = word(7),
                      bits_per_pixel = word(11), bytes_per_line = word(12), colors = word(19);
  const std::size_t start = header_size + colors * 12;
  if (bits_per_pixel != 32 || data.size() < start + std::size_t{bytes_per_line} * height) return std::nullopt;
  Image image{static_cast<int>(width), static_cast<int>(height), {}};
  image.pixels.reserve(std::size_t{width} * height);
  for (std::uint32_t y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const unsigned char*>(data.data()) + start + std::size_t{y} * bytes_per_line;
    for (std::uint32_t x = 0; x < width; ++x) {
      const unsigned char* p = row + x * 4;
      const std::uint32_t value = byte_order == 0
                                      ? (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0]
                                      : (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
      image.pixels.push_back(0xFF000000u | (value & 0xFFFFFFu));
    }
  }
  return image;
}

// An X server for one test, on the first free display number.
class XvfbServer {
 public:
  XvfbServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    pollfd wait_for{fds[0], POLLIN, 0};
    char c;
    while (poll(&wait_for, 1, 10'000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~XvfbServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    kill(pid_, SIGCONT);  // a paused server takes the SIGTERM only now
    waitpid(pid_, nullptr, 0);
  }
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  const std::string& Display() const { return display_; }  // empty when it did not start

  // A server that stops answering: its clients wait on it.
  void Pause() { kill(pid_, SIGSTOP); }
  // A server that goes away at once, as when it crashes.
  void Kill() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// The abstract socket an X client tries first for display :number.
inline sockaddr_un X11Socket(int number, socklen_t* length) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
  std::memcpy(address.sun_path + 1, path.data(), path.size());
  *length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
  return address;
}

// A display number that nothing listens on, neither by file nor by abstract
// socket, far above the numbers the servers of the tests take.
inline int FreeDisplayNumber() {
  for (int number = 5000 + getpid() % 1000;; ++number) {
    if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) continue;
    socklen_t length;
    const sockaddr_un address = X11Socket(number, &length);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool taken = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    close(fd);
    if (!taken) return number;
  }
}

// A display that takes connections and never answers, as a hung server
// does: the kernel accepts them, and no one reads.
class SilentDisplay {
 public:
  SilentDisplay() {
    for (int number = FreeDisplayNumber(); fd_ < 0; ++number) {
      socklen_t length;
      const sockaddr_un address = X11Socket(number, &length);
      fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (bind(fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0 && listen(fd_, 16) == 0) {
        display_ = ":" + std::to_string(number);
      } else {
        close(fd_);
        fd_ = -1;
      }
    }
  }
  ~SilentDisplay() { close(fd_); }
  SilentDisplay(const SilentDisplay&) = delete;
  SilentDisplay& operator=(const SilentDisplay&) = delete;

  const std::string& Display() const { return display_; }

 private:
  int fd_ = -1;
  std::string display_;
};

// True while the process's main thread waits in poll() with no time limit,
// as the display library does for a server's answer; the program's own
// waits have one. Nothing to tell on other machines than x86-64.
inline std::optional<bool> WaitsForEver(pid_t pid) {
#if defined(__x86_64__)
  std::ifstream file("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/syscall");
  long number = -1;
  unsigned long fds = 0, count = 0, timeout = 0;
  file >> number >> std::hex >> fds >> count >> timeout;
  constexpr long kPoll = 7;
  return file && number == kPoll && (timeout & 0xFFFFFFFFu) == 0xFFFFFFFFu;
#else
  (void)pid;
  return std::nullopt;
#endif
}

// How the program is started, besides its display.
struct Launch {
  std::vector<std::pair<std::string, std::string>> set;  // environment variables
  std::vector<std::string> unset;
  std::function<void()> in_child;  // just before the program starts, in its process
};

// The program on that server (or on the display named), started in folder
// with the given arguments. What it prints on stderr is kept for Errors(),
// and shown when the test fails.
class WindowProgram {
 public:
  WindowProgram(const XvfbServer& server, const std::string& program, const std::vector<std::string>& arguments,
                const std::filesystem::path& folder, const Launch& launch = {})
      : WindowProgram(server.Display(), program, arguments, folder, launch) {}
  WindowProgram(const std::string& display, const std::string& program, const std::vector<std::string>& arguments,
                const std::filesystem::path& folder, const Launch& launch = {})
      : env_("DISPLAY=" + display + " ") {
    int errors[2] = {-1, -1};
    if (pipe2(errors, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(errors[1], STDERR_FILENO);
      setenv("DISPLAY", display.c_str(), 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      // Leaks are looked for, but the suppressions used are no news.
      const char* lsan = std::getenv("LSAN_OPTIONS");
      setenv("LSAN_OPTIONS", (std::string(lsan != nullptr ? lsan : "") + ":print_suppressions=0").c_str(), 1);
      for (const auto& [name, value] : launch.set) setenv(name.c_str(), value.c_str(), 1);
      for (const std::string& name : launch.unset) unsetenv(name.c_str());
      if (chdir(folder.c_str()) != 0) _exit(126);
      std::freopen("/dev/null", "r", stdin);
      if (launch.in_child) launch.in_child();
      std::vector<char*> argv{const_cast<char*>(program.c_str())};
      for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    close(errors[1]);
    errors_fd_ = errors[0];
    fcntl(errors_fd_, F_SETFL, O_NONBLOCK);
  }
  ~WindowProgram() {
    if (pid_ > 0 && !exit_code_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (::testing::Test::HasFailure() && !Errors().empty()) {
      std::fprintf(stderr, "The program's stderr:\n%s", errors_.c_str());
    }
    if (errors_fd_ >= 0) close(errors_fd_);
  }
  WindowProgram(const WindowProgram&) = delete;
  WindowProgram& operator=(const WindowProgram&) = delete;

  // The window's X id, once it is mapped (empty after ten seconds without).
  std::string Window() {
    if (window_.empty()) {
      const std::string found =
          Shell(env_ + "timeout 10 xdotool search --sync --onlyvisible --pid " + std::to_string(pid_) + " 2>/dev/null").text;
      window_ = found.substr(0, found.find('\n'));
      // No window manager: keys go to the window under the pointer.
      if (!window_.empty()) Shell(env_ + "xdotool mousemove --window " + window_ + " 20 20");
    }
    return window_;
  }

  // xdotool key names ("space", "ctrl+backslash") and typed text.
  void Keys(const std::string& keys) { Shell(env_ + "xdotool key --delay 40 " + keys); }
  void Type(const std::string& text) { Shell(env_ + "xdotool type --delay 40 '" + text + "'"); }

  std::optional<Image> Capture() { return ParseXwd(Shell(env_ + "xwd -silent -id " + Window()).text); }

  // The window's pixels once good(pixels) holds, or the last capture after
  // ten seconds.
  template <typename Good>
  Image WaitForPicture(Good good, bool* matched) {
    Image last;
    *matched = false;
    for (int i = 0; i < 200; ++i) {
      if (auto image = Capture()) {
        last = std::move(*image);
        if ((*matched = good(last))) break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return last;
  }

  void Signal(int signal) { kill(pid_, signal); }
  pid_t Pid() const { return pid_; }

  // What the program has printed on stderr so far.
  const std::string& Errors() {
    char buffer[4096];
    ssize_t n;
    while (errors_fd_ >= 0 && (n = read(errors_fd_, buffer, sizeof buffer)) > 0) {
      errors_.append(buffer, static_cast<std::size_t>(n));
    }
    return errors_;
  }

  // The exit code, once the program has ended (nothing after the time given).
  std::optional<int> WaitForExit(std::chrono::milliseconds within = std::chrono::seconds(20)) {
    for (auto i = within / std::chrono::milliseconds(50); i >= 0 && !exit_code_; --i) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    return exit_code_;
  }

 private:
  std::string env_;
  pid_t pid_ = -1;
  int errors_fd_ = -1;
  std::string errors_;
  std::string window_;
  std::optional<int> exit_code_;
};

}  // namespace lexibravo::testing
