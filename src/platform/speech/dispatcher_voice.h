// SPDX-License-Identifier: GPL-2.0-or-later
// The voice of speech-dispatcher, through its client library: the player's
// own synthesiser, voice, rate and language. The connection is made, and
// every request sent, on a thread of the voice's own, so neither the start
// nor a slow server holds the program up; a server that cannot be reached
// (or started) leaves the voice silent, with the reason kept for the report.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "platform/speech/voice.h"

namespace platform {

class DispatcherVoice : public Voice {
 public:
  DispatcherVoice();
  // Closes the connection; waits for a request under way, never for speech,
  // and at most a few seconds for a server that does not answer.
  ~DispatcherVoice() override;
  DispatcherVoice(const DispatcherVoice&) = delete;
  DispatcherVoice& operator=(const DispatcherVoice&) = delete;

  void Say(const std::string& words) override;
  void Cancel() override;
  std::string Trouble() const override;

 private:
  // What the program and the thread share; the thread keeps it alive, so a
  // thread left behind by a server that never answers touches nothing freed.
  struct Line;

  std::shared_ptr<Line> line_;
  std::thread thread_;
};

}  // namespace platform
