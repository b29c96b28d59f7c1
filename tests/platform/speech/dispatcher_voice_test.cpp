// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/speech/dispatcher_voice.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <string>

namespace platform {
namespace {

using namespace std::chrono_literals;

// A server that takes connections and never says a word.
class SilentServer {
 public:
  SilentServer() {
    folder_ = std::filesystem::temp_directory_path() / ("lexi-silent-speechd-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    path_ = folder_ / "speechd.sock";
    fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path_.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    listening_ = fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                 listen(fd_, 4) == 0;
  }
  ~SilentServer() {
    if (fd_ >= 0) close(fd_);
    std::filesystem::remove_all(folder_);
  }
  bool Listening() const { return listening_; }
  std::string Address() const { return "unix_socket:" + path_.string(); }

 private:
  std::filesystem::path folder_, path_;
  int fd_ = -1;
  bool listening_ = false;
};

// A server that holds the connection up must not hold up the end of the
// game: the voice gives up on it and the program ends.
TEST(DispatcherVoice, AServerThatNeverAnswersDoesNotHoldTheClosing) {
  SilentServer server;
  ASSERT_TRUE(server.Listening());
  setenv("SPEECHD_ADDRESS", server.Address().c_str(), 1);
  setenv("SPEECHD_CMD", "/bin/false", 1);
  auto voice = std::make_unique<DispatcherVoice>();
  voice->Say("Color or Monochrome (C/M)? C");
  auto closing = std::async(std::launch::async, [&] { voice.reset(); });
  // A bound on a hang, far above the voice's own limit: not a measure of speed.
  EXPECT_EQ(closing.wait_for(60s), std::future_status::ready) << "the closing waits for the server";
  if (closing.wait_for(0s) != std::future_status::ready) std::_Exit(1);  // the hang would block the test's end too
  unsetenv("SPEECHD_ADDRESS");
  unsetenv("SPEECHD_CMD");
}

}  // namespace
}  // namespace platform
