// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/speech/spoken_frontend.h"

namespace platform {

// The repeat key never reaches the caller. It replays the last announcement and polling goes on in
// the same call, so the caller gets the next other key or nothing.
std::optional<KeyEvent> SpokenFrontend::PollKey() {
  while (true) {
    const std::optional<KeyEvent> key = shown_.PollKey();
    if (!key || *key != kRepeatSpeechKey) return key;
    SayAgain();
  }
}

KeyEvent SpokenFrontend::WaitKey() {
  while (true) {
    const KeyEvent key = shown_.WaitKey();
    if (key != kRepeatSpeechKey) return key;
    SayAgain();
  }
}

// Cancel comes first because Say queues after whatever is still being said, so the old screen's
// speech would otherwise finish first.
void SpokenFrontend::Announce(const std::string& words) {
  last_ = words;
  voice_.Cancel();
  voice_.Say(words);
}

void SpokenFrontend::SayAgain() {
  voice_.Cancel();
  // Before any announcement last_ is empty, so the repeat key only silences the voice.
  if (!last_.empty()) voice_.Say(last_);
}

}  // namespace platform
