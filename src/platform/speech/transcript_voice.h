// SPDX-License-Identifier: GPL-2.0-or-later
// A voice that writes what it would say to a file instead: each utterance's
// lines, then an empty line. The tests' stand-in for the speech system, so
// that they can play by ear (see make_voice.h).
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/speech/voice.h"

namespace platform {

class TranscriptVoice : public Voice {
 public:
  explicit TranscriptVoice(const std::filesystem::path& path);
  ~TranscriptVoice() override;
  TranscriptVoice(const TranscriptVoice&) = delete;
  TranscriptVoice& operator=(const TranscriptVoice&) = delete;

  void Say(const std::string& words) override;
  void Cancel() override {}
  std::string Trouble() const override { return trouble_; }

 private:
  std::FILE* file_ = nullptr;
  std::string trouble_;
};

}  // namespace platform
