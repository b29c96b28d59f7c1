// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/speech/make_voice.h"

#include <cstdlib>

#include "platform/speech/dispatcher_voice.h"
#include "platform/speech/transcript_voice.h"

namespace platform {

std::unique_ptr<Voice> MakeVoice() {
  const char* transcript = std::getenv(kSpeechTranscriptVariable);
  // A variable that is set but empty counts as unset. A transcript file that cannot be opened
  // still wins: that voice stays silent and reports why in Trouble.
  if (transcript != nullptr && *transcript != '\0') return std::make_unique<TranscriptVoice>(transcript);
  return std::make_unique<DispatcherVoice>();
}

}  // namespace platform
