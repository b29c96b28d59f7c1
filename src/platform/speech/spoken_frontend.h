// SPDX-License-Identifier: GPL-2.0-or-later
// A front-end whose screen is also read aloud: every announcement of the
// screen's words goes to a voice, cutting off what is still being said of
// an older screen, and the repeat key says the last one again. The repeat
// key is the front-end's: the program never sees it.
#pragma once

#include <string>

#include "platform/frontend.h"
#include "platform/keys.h"
#include "platform/speech/voice.h"

namespace platform {

inline constexpr KeyEvent kRepeatSpeechKey = KeyEvent::Extended(scan::kF9);

class SpokenFrontend : public Frontend {
 public:
  // Both outlive this.
  SpokenFrontend(Frontend& shown, Voice& voice) : shown_(shown), voice_(voice) {}

  void Present(const TextScreen& screen) override { shown_.Present(screen); }
  std::optional<KeyEvent> PollKey() override;
  KeyEvent WaitKey() override;
  bool BreakPending() override { return shown_.BreakPending(); }
  bool StopRequested() override { return shown_.StopRequested(); }
  void Sleep(int ms) override { shown_.Sleep(ms); }
  void Tone(int hz) override { shown_.Tone(hz); }
  std::uint32_t ClockSeed() override { return shown_.ClockSeed(); }
  void Announce(const std::string& words) override;
  void Close(const TextScreen& last) override { shown_.Close(last); }

 private:
  void SayAgain();

  Frontend& shown_;
  Voice& voice_;
  std::string last_;  // the last announcement, for the repeat key
};

}  // namespace platform
