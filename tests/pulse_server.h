// SPDX-License-Identifier: GPL-2.0-or-later
// A PulseAudio server for one test, as a desktop runs one: user mode, a
// runtime folder of its own, and a null sink standing in for the sound card.
// Programs reach it through PULSE_SERVER; the sink's monitor records what
// they play.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "eventually.h"
#include "shell.h"

namespace lexibravo::testing {

inline bool HavePulseAudio() {
  return Shell("{ command -v pulseaudio && command -v pactl && command -v parec; } >/dev/null 2>&1").status == 0;
}

class PulseServer {
 public:
  static constexpr const char* kSink = "lexi_card";

  PulseServer() : folder_(MakeFolder()) {
    const std::string socket = (folder_ / "native").string();
    pid_ = fork();
    if (pid_ == 0) {
      // Its cookie and state in the folder, not in the user's home.
      setenv("HOME", folder_.c_str(), 1);
      setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
      setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
      std::freopen("/dev/null", "w", stdout);
      std::freopen("/dev/null", "w", stderr);
      const std::string sink = std::string("--load=module-null-sink sink_name=") + kSink;
      const std::string native = "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket;
      execlp("pulseaudio", "pulseaudio", "-n", "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1",
             "--disallow-exit", "--log-level=error", sink.c_str(), native.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    address_ = "unix:" + socket;
    if (!Eventually([&] { return Pactl("info").status == 0; })) address_.clear();
  }
  ~PulseServer() {
    Stop();
    std::filesystem::remove_all(folder_);
  }
  PulseServer(const PulseServer&) = delete;
  PulseServer& operator=(const PulseServer&) = delete;

  // "unix:/path"; empty when the server did not start.
  const std::string& Address() const { return address_; }
  // For a shell command line: the environment that leads a program here.
  std::string Environment() const { return "PULSE_SERVER=" + address_ + " SDL_AUDIODRIVER=pulseaudio "; }

  ShellOutput Pactl(const std::string& arguments) const {
    return Shell("pactl -s " + address_ + " " + arguments + " 2>/dev/null");
  }
  // Playback streams open on the server, or -1 when it does not answer.
  int Streams() const {
    const ShellOutput out = Pactl("list short sink-inputs");
    if (out.status != 0) return -1;
    int lines = 0;
    for (char c : out.text) lines += c == '\n';
    return lines;
  }

  // The server gone, as when it crashes or its user logs out.
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  static std::filesystem::path MakeFolder() {
    std::string path = (std::filesystem::temp_directory_path() / "lexi-pulse-XXXXXX").string();
    return mkdtemp(path.data()) != nullptr ? std::filesystem::path(path) : std::filesystem::path();
  }

  std::filesystem::path folder_;
  pid_t pid_ = -1;
  std::string address_;
};

// What the server's sink plays, as mono float samples at `rate`, recorded
// from its monitor at a low latency. It also keeps the sink at a sound card's
// pace: a null sink left to itself renders in blocks of two seconds, so a
// stream that joins it gets nothing asked of it for up to that long, which
// no card does.
class SinkRecorder {
 public:
  SinkRecorder(const PulseServer& server, int rate) {
    path_ = std::filesystem::temp_directory_path() / ("lexi-record-" + std::to_string(getpid()) + ".raw");
    pid_ = fork();
    if (pid_ == 0) {
      std::freopen(path_.c_str(), "wb", stdout);
      std::freopen("/dev/null", "w", stderr);
      const std::string device = std::string("--device=") + PulseServer::kSink + ".monitor";
      const std::string rate_arg = "--rate=" + std::to_string(rate);
      execlp("parec", "parec", "-s", server.Address().c_str(), device.c_str(), "--format=float32le",
             rate_arg.c_str(), "--channels=1", "--latency-msec=10", static_cast<char*>(nullptr));
      _exit(127);
    }
    // The sink leaves its idle pace once the recording has flowed for a while.
    Eventually([&] { return Size() >= static_cast<std::uintmax_t>(rate) * sizeof(float); });
  }
  ~SinkRecorder() {
    if (pid_ > 0) Stop();
    std::filesystem::remove(path_);
  }
  SinkRecorder(const SinkRecorder&) = delete;
  SinkRecorder& operator=(const SinkRecorder&) = delete;

  // Ends the recording; the samples recorded since the recorder started.
  std::vector<float> Stop() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return SoFar();
  }
  // The samples recorded so far, while it records.
  std::vector<float> SoFar() const {
    std::ifstream in(path_, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::copy(bytes.begin(), bytes.begin() + samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    return samples;
  }

 private:
  std::uintmax_t Size() const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    return error ? 0 : size;
  }

  std::filesystem::path path_;
  pid_t pid_ = -1;
};

}  // namespace lexibravo::testing
