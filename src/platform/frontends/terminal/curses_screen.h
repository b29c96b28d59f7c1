// SPDX-License-Identifier: GPL-2.0-or-later
// The terminal's display, through ncurses: paints the text screen centred in
// the terminal with its ring, sends only cells that changed, shows the cursor,
// asks for a larger terminal when it is too small, and on leaving puts the
// terminal's modes back and leaves the last screen on the terminal's main screen.
#pragma once

#include <array>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/cell_look.h"
#include "platform/frontend.h"
#include "platform/frontends/terminal/screen_layout.h"
#include "platform/frontends/terminal/terminal_colors.h"
#include "platform/text_screen.h"

struct screen;  // ncurses' SCREEN

namespace platform::terminal {

// The terminal cannot be used; what() is one line for stderr.
struct TerminalError : FrontendUnavailable {
  using FrontendUnavailable::FrontendUnavailable;
};

class CursesScreen {
 public:
  // term: the terminal type, or nullptr for $TERM. colorterm: what the
  // terminal says of its colours ("truecolor": any), or nullptr for
  // $COLORTERM. utf8: the terminal takes UTF-8 (else ASCII stand-ins are
  // drawn). Throws TerminalError.
  CursesScreen(std::FILE* out, std::FILE* in, const char* term, const char* colorterm, bool utf8);
  ~CursesScreen();  // leaves curses, if Close did not
  CursesScreen(const CursesScreen&) = delete;
  CursesScreen& operator=(const CursesScreen&) = delete;

  // The terminal's new size; everything is painted again. Curses is asked
  // for no more than kLargestRows x kLargestColumns, whatever the terminal
  // says: the game needs 80 x 25 and its ring, and screens as large as a
  // huge terminal would cost gigabytes (ncurses refuses 32768 or more).
  void Resize(int rows, int columns);
  static constexpr int kLargestRows = 200;
  static constexpr int kLargestColumns = 512;
  // Sends what differs from what the terminal shows.
  void Paint(const TextScreen& screen);
  // Terminal modes, cursor and colours back as they were; the whole last
  // screen stays visible, and the shell prompt comes on the row after its
  // cursor's, as it did under DOS.
  void Close(const TextScreen& last);

  // The screen as text with colours for the terminal's main screen: all its
  // rows, then the terminal's cursor at the start of the row after the
  // screen's cursor row (one line scrolls when that was the last row).
  std::string MainScreenText(const TextScreen& screen) const;
  // What puts the terminal back if the process dies: keyboard protocol,
  // attributes, cursor and main screen. Sent by a signal handler, as is.
  std::string EmergencyRestore() const;

  // Asks the terminal for unambiguous key reports (Escape, Ctrl+Break), once
  // it has answered that it speaks their protocol.
  void RequestKeyReports();

  ColorDepth Depth() const { return depth_; }
  bool ShowsCursorShapes() const { return !caps_.cursor_style.empty(); }
  const ScreenLayout& Layout() const { return layout_; }

 private:
  struct Capabilities {
    std::string setaf, setab, sgr0, bold, blink, underline, reverse, invisible;
    std::string cursor_style, cursor_style_reset;  // DECSCUSR where terminfo has it
    std::string cursor_normal, leave_alternate, move, up, up_one;
    bool alternate_screen = false;
  };

  void PaintCells(const TextScreen& screen, bool everything);
  void PaintRing(int border);
  void PaintCursor(const TextScreen& screen);
  void PaintTooSmall();
  void PutCell(int row, int column, const CellLook& look);
  void PutDirectCell(int row, int column, const CellLook& look);
  void UpdateDirect(bool curses_draws, int cursor_row, int cursor_column);
  void HandCursorToCurses();  // the cursor where curses left it
  CellLook Shown(const CellLook& look) const;  // what a terminal without colours can show of it
  CellLook Look(const Cell& cell, int mode) const;
  short PairFor(short foreground, short background);
  std::string Sgr(const CellLook& look) const;

  ::screen* screen_ = nullptr;
  std::FILE* out_;
  bool closed_ = false;
  bool key_reports_ = false;
  ColorDepth depth_ = ColorDepth::kNone;
  Capabilities caps_;
  std::array<wchar_t, 256> glyphs_{};
  int rows_ = 0, columns_ = 0;
  ScreenLayout layout_;
  std::array<CellLook, kColumns * kRows> shown_{};
  bool shown_valid_ = false;  // false: the next paint sends every cell
  int ring_shown_ = -1;       // the colour of the ring on the terminal, -1 for none
  int cursor_style_shown_ = -1;
  std::string pending_cursor_style_;
  // Cells in RGB colours, waiting for curses' update to go out.
  struct DirectCells {
    std::string text;
    int row = -1, column = -1;  // where the terminal's cursor is after text
    CellLook look;              // the attributes text leaves set
    bool look_sent = false;
  };
  DirectCells direct_;
  std::pair<int, int> direct_cursor_{0, 0};  // the terminal's cursor between updates
  std::map<std::pair<short, short>, short> pairs_;
  short next_pair_ = 1;
};

}  // namespace platform::terminal
