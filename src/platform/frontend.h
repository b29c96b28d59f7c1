// SPDX-License-Identifier: GPL-2.0-or-later
// The hooks a front-end fills in to present the text screen, to give the
// program keys, time, sound and a seed, and to close when it ends.
// Everything else lives in Console, above them.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/keys.h"
#include "platform/text_screen.h"

namespace platform {

// Thrown by a front-end that cannot start (no terminal, no window); what() is
// the one line the player reads.
struct FrontendUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Frontend {
 public:
  virtual ~Frontend() = default;

  // The screen as it stands. Called before every wait and poll, so it must be
  // cheap: send only what changed, and no more often than the eye needs, but
  // make the screen current before any real wait (Sleep, WaitKey) begins.
  virtual void Present(const TextScreen& screen) = 0;
  // A keystroke that has arrived, if any; does not wait.
  virtual std::optional<KeyEvent> PollKey() = 0;
  // Waits for the next keystroke.
  virtual KeyEvent WaitKey() = 0;
  // True once the break key has been pressed (or the console was told to stop).
  virtual bool BreakPending() = 0;
  // True once the system asks the program to stop (a signal, a closed
  // terminal or window). Unlike the break key, which the PC noticed only at
  // the next key read or screen write, this ends delays and tones too.
  virtual bool StopRequested() { return false; }
  // Waits ms milliseconds, or less once a stop is requested.
  virtual void Sleep(int ms) = 0;
  // Speaker: a square wave of hz, or silence for 0.
  virtual void Tone(int hz) = 0;
  // A seed from the time of day: the real clock's microseconds, unless a
  // front-end has a clock of its own.
  virtual std::uint32_t ClockSeed();
  // The screen's words that changed, once they have settled while the
  // program waits for a key (see announcer.h): for a screen reader or a voice.
  virtual void Announce(const std::string& words) { (void)words; }
  // The program has ended and last is its screen, to be left standing as DOS
  // left it. Returns when the front-end is done with it; never throws.
  virtual void Close(const TextScreen& last) { (void)last; }
};

}  // namespace platform
