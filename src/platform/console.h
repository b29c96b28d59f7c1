// SPDX-License-Identifier: GPL-2.0-or-later
// The console operations the program is written against: the text screen,
// keyboard, speaker, timer, random numbers and termination, over one Frontend.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "platform/announcer.h"
#include "platform/frontend.h"
#include "platform/text_screen.h"

namespace platform {

// Thrown to end the program; the entry point returns its code. Nothing in the
// platform calls exit(), so a test can run many programs in one process.
struct ProgramExit {
  int code;
};

inline constexpr int kBreakExitCode = 255;

class Console {
 public:
  explicit Console(Frontend& frontend) : frontend_(frontend) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Text screen. Positions are 1-based (column, row) within the window.
  void SetWindow(int x1, int y1, int x2, int y2);
  void MoveCursor(int x, int y);
  int CursorColumn() const { return screen_.CursorColumn(); }
  int CursorRow() const { return screen_.CursorRow(); }
  void ClearWindow();
  void ClearToLineEnd();
  void InsertBlankLine();
  void SetTextColor(int c);
  void SetTextBackground(int c);
  void SetVideoMode(int mode);
  void WriteText(std::string_view text);
  void WriteText(char c);
  void WriteText(long value);
  void WriteText(int value) { WriteText(static_cast<long>(value)); }
  void WriteLineBreak();
  Registers VideoServiceCall(Registers registers);

  // Keyboard: an extended key reads as 0 and then its scan code.
  bool KeyWaiting();
  std::uint8_t ReadKeyCode();

  // Speaker and timer.
  void StartTone(int hz);  // 18 Hz or less changes nothing
  void StopTone();
  void DelayMs(int ms);

  // Random numbers: one sequence for the whole run.
  int RandomBelow(int n);  // uniform 0..n-1; 0 when n <= 0
  void SeedRandomFromClock();
  void SeedRandom(std::uint32_t seed) { random_state_ = seed; }

  [[noreturn]] void TerminateProgram(int code = 0);

  const TextScreen& Screen() const { return screen_; }
  // The front-end knows the program waits for a key that will not come soon:
  // the screen has settled.
  void ScreenSettled() { Announce(true); }
  // The program has ended: the front-end shows its last screen and closes.
  void CloseFrontend() {
    Announce(true);  // the last screen stands: its words too
    frontend_.Close(screen_);
  }

 private:
  void CheckBreak();  // the break key is noticed at key reads and screen writes
  void CheckStop();   // a stop from the system is noticed everywhere
  [[noreturn]] void Break();
  void Present() { frontend_.Present(screen_); }
  void Announce(bool blocking);  // at a wait for a key


  Frontend& frontend_;
  TextScreen screen_;
  Announcer announcer_;
  std::deque<std::uint8_t> pending_;  // an extended key's scan code waits here
  std::uint32_t random_state_ = 0;
  bool breaking_ = false;
};

}  // namespace platform
