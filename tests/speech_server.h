// SPDX-License-Identifier: GPL-2.0-or-later
// A speech-dispatcher server for one test, as a desktop runs one, speaking
// with espeak-ng into the test's own PulseAudio server: its configuration,
// socket and logs in a folder of its own. Programs reach it through
// SPEECHD_ADDRESS.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "eventually.h"
#include "pulse_server.h"
#include "shell.h"

namespace lexibravo::testing {

inline bool HaveSpeechDispatcher() {
  return Shell("{ command -v speech-dispatcher && command -v espeak-ng && "
               "test -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng; } >/dev/null 2>&1")
             .status == 0;
}

class SpeechServer {
 public:
  explicit SpeechServer(const PulseServer& sound) : folder_(MakeFolder()) {
    const std::filesystem::path config = folder_ / "config";
    std::filesystem::create_directories(config / "modules");
    std::filesystem::copy_file("/etc/speech-dispatcher/modules/espeak-ng.conf", config / "modules/espeak-ng.conf");
    std::ofstream(config / "speechd.conf") << "AudioOutputMethod \"pulse\"\n"
                                           << "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                                           << "DefaultModule espeak-ng\n"
                                           << "DefaultLanguage \"en\"\n";
    const std::string socket = (folder_ / "speechd.sock").string();
    pid_ = fork();
    if (pid_ == 0) {
      setenv("PULSE_SERVER", sound.Address().c_str(), 1);
      setenv("HOME", folder_.c_str(), 1);
      setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
      setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
      std::freopen("/dev/null", "w", stdout);
      std::freopen("/dev/null", "w", stderr);
      execlp("speech-dispatcher", "speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method",
             "unix_socket", "--socket-path", socket.c_str(), "--config-dir", config.c_str(), "--log-dir",
             folder_.c_str(), "--pid-file", (folder_ / "speechd.pid").c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    if (Eventually([&] { return std::filesystem::exists(socket); })) address_ = "unix_socket:" + socket;
  }
  ~SpeechServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    std::filesystem::remove_all(folder_);
  }
  SpeechServer(const SpeechServer&) = delete;
  SpeechServer& operator=(const SpeechServer&) = delete;

  // "unix_socket:/path"; empty when the server did not start.
  const std::string& Address() const { return address_; }
  // For a shell command line: the environment that leads a client here, and
  // never to a server of the user's.
  std::string Environment() const { return "SPEECHD_ADDRESS=" + address_ + " SPEECHD_CMD=/bin/false "; }

 private:
  static std::filesystem::path MakeFolder() {
    std::string path = (std::filesystem::temp_directory_path() / "lexi-speechd-XXXXXX").string();
    return mkdtemp(path.data()) != nullptr ? std::filesystem::path(path) : std::filesystem::path();
  }

  std::filesystem::path folder_;
  pid_t pid_ = -1;
  std::string address_;
};

}  // namespace lexibravo::testing
