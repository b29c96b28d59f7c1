// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/console.h"

namespace platform {

void Console::CheckBreak() {
  if (breaking_ || !frontend_.BreakPending()) return;
  Break();
}

void Console::CheckStop() {
  if (breaking_ || !frontend_.StopRequested()) return;
  Break();
}

void Console::Break() {
  // breaking_ stays set from here on, so no later check throws a second break while the exit
  // unwinds.
  breaking_ = true;  // the break message itself is a write
  screen_.WriteText("^C");
  screen_.WriteLineBreak();
  Present();
  throw ProgramExit{kBreakExitCode};
}

void Console::SetWindow(int x1, int y1, int x2, int y2) { screen_.SetWindow(x1, y1, x2, y2); }
void Console::MoveCursor(int x, int y) { screen_.MoveCursor(x, y); }

void Console::ClearWindow() {
  CheckBreak();
  screen_.ClearWindow();
}

void Console::ClearToLineEnd() {
  CheckBreak();
  screen_.ClearToLineEnd();
}

void Console::InsertBlankLine() {
  CheckBreak();
  screen_.InsertBlankLine();
}

void Console::SetTextColor(int c) { screen_.SetTextColor(c); }
void Console::SetTextBackground(int c) { screen_.SetTextBackground(c); }
void Console::SetVideoMode(int mode) { screen_.SetVideoMode(mode); }

void Console::WriteText(std::string_view text) {
  CheckBreak();
  screen_.WriteText(text);
}

void Console::WriteText(char c) { WriteText(std::string_view(&c, 1)); }

void Console::WriteText(long value) {
  CheckBreak();
  screen_.WriteNumber(value);
}

void Console::WriteLineBreak() {
  CheckBreak();
  screen_.WriteLineBreak();
}

Registers Console::VideoServiceCall(Registers registers) { return screen_.VideoServiceCall(registers); }

bool Console::KeyWaiting() {
  CheckBreak();
  // A queued scan code answers without polling the front-end.
  if (!pending_.empty()) return true;
  Present();
  // The front-end sees the current screen before each poll, and a non-blocking announcement lets
  // two quiet polls in a row settle the words.
  Announce(false);
  if (auto key = frontend_.PollKey()) {
    // An extended key is queued as 0 and then its code, so it takes two reads.
    if (key->extended) pending_.push_back(0);
    pending_.push_back(key->code);
    return true;
  }
  // A break that arrived during the poll is noticed before reporting no key.
  CheckBreak();
  return false;
}

std::uint8_t Console::ReadKeyCode() {
  CheckBreak();
  if (pending_.empty()) {
    Present();
    Announce(true);
    const KeyEvent key = frontend_.WaitKey();
    // A break during the wait throws before the key is queued.
    CheckBreak();
    if (key.extended) pending_.push_back(0);
    pending_.push_back(key.code);
  }
  const std::uint8_t code = pending_.front();
  pending_.pop_front();
  return code;
}

void Console::Announce(bool blocking) {
  if (auto words = announcer_.AtWait(screen_, blocking)) frontend_.Announce(*words);
}

void Console::StartTone(int hz) {
  CheckStop();
  // The stop check comes first, so a stop is noticed even for tones that are ignored.
  if (hz <= 18) return;
  frontend_.Tone(hz);
}

void Console::StopTone() { frontend_.Tone(0); }

void Console::DelayMs(int ms) {
  CheckStop();
  if (ms <= 0) return;
  // The screen is made current before the real wait begins.
  Present();
  frontend_.Sleep(ms);
  CheckStop();
}

int Console::RandomBelow(int n) {
  if (n <= 0) return 0;
  // A 32-bit linear congruential generator; the high bits scale to the range.
  random_state_ = random_state_ * 134775813u + 1u;
  return static_cast<int>((static_cast<std::uint64_t>(random_state_) * static_cast<std::uint64_t>(n)) >> 32);
}

void Console::SeedRandomFromClock() { random_state_ = frontend_.ClockSeed(); }

void Console::TerminateProgram(int code) {
  // The last screen is presented before the throw, and the entry point returns the code.
  Present();
  throw ProgramExit{code};
}

}  // namespace platform
