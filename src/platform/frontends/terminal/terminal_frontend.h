// SPDX-License-Identifier: GPL-2.0-or-later
// The console players run: the text screen on a terminal through ncurses, the
// keyboard from the terminal, the speaker through the audio output, and time
// from the monotonic clock. RunInTerminal brings the terminal up around a
// program and leaves it as it was found, with the last screen still showing.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/console.h"
#include "platform/frame_pacer.h"
#include "platform/frontend.h"
#include "platform/run_program.h"
#include "platform/frontends/terminal/curses_screen.h"
#include "platform/frontends/terminal/terminal_input.h"

namespace platform {

class Speaker;

namespace terminal {
class SignalWatch;
}

// Runs program on the terminal of stdin and stdout and returns its exit code:
// the code of ProgramExit, 0 when it returns, 255 after the break key or a
// stop signal, 1 when it fails or there is no usable terminal (one line on
// stderr, nothing written to stdout). With speak, the screen is read aloud
// too (see speech/spoken_frontend.h).
int RunInTerminal(const Program& program, bool speak = false);

struct TerminalOptions {
  std::FILE* out = stdout;
  std::FILE* in = stdin;
  const char* term = nullptr;  // terminal type; nullptr: $TERM
  const char* colorterm = nullptr;  // what the terminal says of its colours; nullptr: $COLORTERM
  // A terminal that cannot report its size (a file, in tests): rows, columns.
  std::optional<std::pair<int, int>> fixed_size;
  bool utf8 = true;
  std::chrono::milliseconds escape_delay{25};
  terminal::SignalWatch* signals = nullptr;  // stop and resize signals, if watched
  // Runs when the program has ended, before the terminal is given back: the
  // speaker falls silent for good and the keyboard's signals are put aside.
  std::function<void()> closing;
};

class TerminalFrontend : public Frontend {
 public:
  using Clock = FramePacer::Clock;

  // Throws terminal::TerminalError when the terminal cannot be used.
  explicit TerminalFrontend(const TerminalOptions& options);
  ~TerminalFrontend() override;

  // Silent without one; dropped when the terminal closes.
  void SetSpeaker(Speaker* speaker) { speaker_ = speaker; }

  void Present(const TextScreen& screen) override;
  std::optional<KeyEvent> PollKey() override;
  KeyEvent WaitKey() override;
  bool BreakPending() override;
  bool StopRequested() override;
  void Sleep(int ms) override;
  void Tone(int hz) override;

  // Sends the screen now, whatever the frame rate allows.
  void Flush(const TextScreen& screen);
  // Terminal modes back; the whole last screen stays, the shell prompt on the
  // row after its cursor's.
  void Close(const TextScreen& last) override;

  const terminal::CursesScreen& Display() const { return display_; }

 private:
  void TakeInput(std::optional<Clock::time_point> deadline = std::nullopt);
  void FollowResize();
  bool Stopping();        // break chord, stop signal or a terminal gone
  bool SystemStopping();  // stop signal or a terminal gone
  void FlushIfDue(Clock::time_point now);

  TerminalOptions options_;
  Speaker* speaker_ = nullptr;
  terminal::CursesScreen display_;
  terminal::TerminalInput input_;
  FramePacer pacer_;
  Clock::time_point next_look_{};
  bool closed_ = false;
};

}  // namespace platform
