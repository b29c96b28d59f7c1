// SPDX-License-Identifier: GPL-2.0-or-later
// The voice of speech-dispatcher, through its client library: the player's
// own synthesiser, voice, rate and language. The connection is made, and
// every request sent, on a thread of the voice's own, so neither the start
// nor a slow server holds the program up; a server that cannot be reached
// (or started) leaves the voice silent, with the reason kept for the report.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/speech/voice.h"

namespace platform {

class DispatcherVoice : public Voice {
 public:
  DispatcherVoice();
  // Closes the connection; waits for a request under way, never for speech.
  ~DispatcherVoice() override;
  DispatcherVoice(const DispatcherVoice&) = delete;
  DispatcherVoice& operator=(const DispatcherVoice&) = delete;

  void Say(const std::string& words) override;
  void Cancel() override;
  std::string Trouble() const override;

 private:
  void Speak();  // the thread

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<std::string> waiting_;  // to be said next
  bool cancel_ = false;
  bool ending_ = false;
  std::string trouble_;
  std::thread thread_;
};

}  // namespace platform
