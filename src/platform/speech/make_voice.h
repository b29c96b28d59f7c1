// SPDX-License-Identifier: GPL-2.0-or-later
// The voice a run speaks with: speech-dispatcher's.
#pragma once

#include <memory>

#include "platform/speech/voice.h"

namespace platform {

// Test hook, left out of --help on purpose: with LEXIBRAVO_SPEECH_TRANSCRIPT
// naming a file, what would be spoken is written there instead (see
// transcript_voice.h), so tests can play by ear without a speech server.
inline constexpr const char* kSpeechTranscriptVariable = "LEXIBRAVO_SPEECH_TRANSCRIPT";

std::unique_ptr<Voice> MakeVoice();

}  // namespace platform
