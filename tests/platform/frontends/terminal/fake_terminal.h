// SPDX-License-Identifier: GPL-2.0-or-later
// A terminal for tests: the terminal console writes to a file that is replayed
// into libvterm, an independent terminal emulator, and reads keys from a pipe.
#pragma once

#include <vterm.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/frontends/terminal/terminal_frontend.h"

namespace platform::terminal {

struct FakeTerminalSetup {
  const char* term = "xterm-256color";
  int rows = 25, columns = 80;
  bool utf8 = true;
  const char* colorterm = "";  // COLORTERM, whatever the tests' own terminal says
};

class Emulator {
 public:
  Emulator(int rows, int columns);
  ~Emulator();
  Emulator(const Emulator&) = delete;
  Emulator& operator=(const Emulator&) = delete;

  void Write(std::string_view bytes);
  void Resize(int rows, int columns);
  VTermScreenCell CellAt(int row, int column) const;  // 0-based
  char32_t GlyphAt(int row, int column) const;        // an erased cell reads as a space
  std::string RowText(int row) const;                 // UTF-8, for failure messages
  VTermPos Cursor() const;
  bool cursor_visible = true;
  int cursor_shape = VTERM_PROP_CURSORSHAPE_BLOCK;

 private:
  VTerm* vt_;
  VTermScreen* screen_;
};

class FakeTerminal {
 public:
  explicit FakeTerminal(const FakeTerminalSetup& setup);
  ~FakeTerminal();
  FakeTerminal(const FakeTerminal&) = delete;
  FakeTerminal& operator=(const FakeTerminal&) = delete;

  TerminalFrontend& Frontend() { return *frontend_; }
  Console& TheConsole() { return *console_; }
  Emulator& Screen() { return emulator_; }

  std::string NewOutput();  // what the console wrote since the last call
  void Replay() { emulator_.Write(NewOutput()); }
  void FlushAndReplay();    // sends the screen now, then replays it
  void Type(std::string_view bytes);
  void Hangup();            // the keyboard side goes away

 private:
  std::FILE* out_;
  int keys_[2] = {-1, -1};
  std::FILE* in_;
  long long read_offset_ = 0;
  std::unique_ptr<TerminalFrontend> frontend_;
  std::unique_ptr<Console> console_;
  Emulator emulator_;
};

}  // namespace platform::terminal
