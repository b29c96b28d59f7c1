// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/speech/transcript_voice.h"

#include <cerrno>
#include <cstring>

namespace platform {

TranscriptVoice::TranscriptVoice(const std::filesystem::path& path) : file_(std::fopen(path.c_str(), "a")) {
  if (file_ == nullptr) trouble_ = "no speech: cannot write " + path.string() + ": " + std::strerror(errno);
}

TranscriptVoice::~TranscriptVoice() {
  if (file_ != nullptr) std::fclose(file_);
}

void TranscriptVoice::Say(const std::string& words) {
  if (file_ == nullptr) return;
  std::fprintf(file_, "%s\n\n", words.c_str());
  std::fflush(file_);  // the reader waits for it now, not at the end
}

}  // namespace platform
