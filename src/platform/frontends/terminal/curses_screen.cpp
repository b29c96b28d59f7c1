// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/terminal/curses_screen.h"

#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <optional>
#include <string>
#include <utility>

#include "platform/cp437.h"

namespace platform::terminal {
namespace {

// DECSCUSR shapes: the PC's hardware cursor blinks.
constexpr int kBlinkingBlock = 1;
constexpr int kBlinkingUnderline = 3;

// Terminals that speak the kitty keyboard protocol report Escape and
// Ctrl-Break (as Ctrl+Pause) without ambiguity once asked to. They answer its
// query; only then is the request sent. The main and the alternate screen keep
// their own setting: it is made on curses' screen and taken back before
// curses leaves it.
constexpr const char* kReportKeysQuery = "\x1b[?u";
constexpr const char* kReportKeysPush = "\x1b[>1u";
constexpr const char* kReportKeysPop = "\x1b[<u";

constexpr const char* kTooSmallLines[] = {
    "Please make the terminal at least 80 x 25.",
    "It is now %d x %d.",
};

// Terminfo's padding ("$<2>") is a delay for tputs, not text: what the
// program writes itself goes without it.
std::string WithoutPadding(const char* text) {
  std::string out;
  for (const char* p = text; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return WithoutPadding(value);
}

std::string WithNumber(const std::string& capability, int n) {
  if (capability.empty()) return {};
  const char* text = tiparm(capability.c_str(), n);
  return text != nullptr ? text : "";
}

std::string WithTwoNumbers(const std::string& capability, int a, int b) {
  if (capability.empty()) return {};
  const char* text = tiparm(capability.c_str(), a, b);
  return text != nullptr ? text : "";
}

std::string RepeatedString(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Terminfo's word that the terminal shows any colour: ncurses' RGB (a flag,
// or a number or string of bits per colour), or tmux's Tc.
bool TerminfoSaysDirectColor() {
  const char* rgb = tigetstr("RGB");
  return tigetflag("RGB") > 0 || tigetnum("RGB") > 0 || (rgb != nullptr && rgb != reinterpret_cast<const char*>(-1)) ||
         tigetflag("Tc") > 0;
}

// Makes curses take a huge terminal as one of the largest size it is asked
// for: only the environment's LINES and COLUMNS override what the terminal
// reports, so they are set for the start and put back after.
class SizeOverride {
 public:
  static std::optional<SizeOverride> ForHugeTerminal(int fd) {
    winsize size = {};
    if (ioctl(fd, TIOCGWINSZ, &size) != 0) return std::nullopt;
    if (size.ws_row <= CursesScreen::kLargestRows && size.ws_col <= CursesScreen::kLargestColumns) return std::nullopt;
    return SizeOverride(std::min<int>(size.ws_row, CursesScreen::kLargestRows),
                        std::min<int>(size.ws_col, CursesScreen::kLargestColumns));
  }
  SizeOverride(SizeOverride&& other) noexcept
      : lines_(std::move(other.lines_)), columns_(std::move(other.columns_)), active_(std::exchange(other.active_, false)) {}
  SizeOverride(const SizeOverride&) = delete;
  SizeOverride& operator=(const SizeOverride&) = delete;
  SizeOverride& operator=(SizeOverride&&) = delete;
  ~SizeOverride() {
    if (!active_) return;
    Restore("LINES", lines_);
    Restore("COLUMNS", columns_);
    use_env(FALSE);
    use_tioctl(TRUE);
  }

 private:
  SizeOverride(int rows, int columns) : lines_(Saved("LINES")), columns_(Saved("COLUMNS")) {
    setenv("LINES", std::to_string(rows).c_str(), 1);
    setenv("COLUMNS", std::to_string(columns).c_str(), 1);
    use_env(TRUE);
    use_tioctl(FALSE);  // else curses would take the terminal's size and write it into them
  }
  static std::optional<std::string> Saved(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
  }
  static void Restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  std::optional<std::string> lines_, columns_;
  bool active_ = true;
};

}  // namespace

CursesScreen::CursesScreen(std::FILE* out, std::FILE* in, const char* term, const char* colorterm, bool utf8)
    : out_(out) {
  // A terminal tells its size, whatever LINES and COLUMNS say; only a file
  // (in tests) takes it from them.
  const bool terminal = isatty(fileno(out));
  use_env(terminal ? FALSE : TRUE);
  use_tioctl(terminal ? TRUE : FALSE);
  const std::optional<SizeOverride> huge = terminal ? SizeOverride::ForHugeTerminal(fileno(out)) : std::nullopt;
  screen_ = newterm(term, out, in);
  if (screen_ == nullptr) {
    const char* name = term != nullptr ? term : std::getenv("TERM");
    if (name == nullptr || *name == '\0') throw TerminalError("TERM is not set: the terminal's type is unknown");
    throw TerminalError(std::string("cannot use the terminal type \"") + name + "\"");
  }
  set_term(screen_);
  if (Capability("cup").empty()) {
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    throw TerminalError("the terminal cannot move its cursor");
  }
  raw();  // Ctrl-C, Ctrl-Z, Ctrl-\ and Ctrl-S reach the program as characters
  noecho();
  nonl();
  typeahead(-1);  // never hold back an update because keys are waiting
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  if (has_colors() && start_color() == OK) {
    use_default_colors();  // around the screen and its ring the terminal keeps its own colours
    if (colorterm == nullptr) colorterm = std::getenv("COLORTERM");
    const bool direct = SaysDirectColor(colorterm != nullptr ? colorterm : "") || TerminfoSaysDirectColor();
    depth_ = direct ? ColorDepth::kDirect : DepthForColorCount(COLORS);
  }

  caps_.setaf = Capability("setaf");
  caps_.setab = Capability("setab");
  caps_.sgr0 = Capability("sgr0");
  caps_.bold = Capability("bold");
  caps_.blink = Capability("blink");
  caps_.underline = Capability("smul");
  caps_.reverse = Capability("rev");
  caps_.invisible = Capability("invis");
  caps_.cursor_style = Capability("Ss");
  caps_.cursor_style_reset = Capability("Se");
  caps_.alternate_screen = !Capability("smcup").empty();
  caps_.cursor_normal = Capability("cnorm");
  caps_.leave_alternate = Capability("rmcup");
  caps_.move = Capability("cup");
  caps_.up = Capability("cuu");
  caps_.up_one = Capability("cuu1");

  for (int byte = 0; byte < 256; ++byte) {
    const auto b = static_cast<std::uint8_t>(byte);
    const char32_t glyph = Cp437ToUnicode(b);
    const bool drawable = utf8 && wcwidth(static_cast<wchar_t>(glyph)) == 1;
    glyphs_[b] = drawable ? static_cast<wchar_t>(glyph) : static_cast<wchar_t>(Cp437ToAscii(b));
  }
  // Onto curses' screen first; the next paint starts from a cleared screen,
  // whatever a terminal made of the keyboard setting.
  doupdate();
  std::fputs(kReportKeysQuery, out_);
  std::fflush(out_);
  Resize(LINES, COLS);
}

void CursesScreen::RequestKeyReports() {
  if (key_reports_ || closed_) return;
  std::fputs(kReportKeysPush, out_);
  std::fflush(out_);
  key_reports_ = true;
}

CursesScreen::~CursesScreen() {
  if (screen_ == nullptr) return;
  set_term(screen_);
  if (!closed_) {
    if (key_reports_) std::fputs(kReportKeysPop, out_);
    std::fflush(out_);
    endwin();
  }
  delscreen(screen_);
}

void CursesScreen::Resize(int rows, int columns) {
  set_term(screen_);
  rows = std::clamp(rows, 1, kLargestRows);
  columns = std::clamp(columns, 1, kLargestColumns);
  if ((rows != LINES || columns != COLS) && resize_term(rows, columns) != OK) {
    rows = LINES;  // curses keeps the size it had
    columns = COLS;
  }
  rows_ = rows;
  columns_ = columns;
  layout_ = LayoutFor(rows, columns);
  shown_valid_ = false;
  ring_shown_ = -1;
  clearok(curscr, TRUE);
}

void CursesScreen::Paint(const TextScreen& screen) {
  set_term(screen_);
  const bool everything = !shown_valid_;
  if (!layout_.fits) {
    PaintTooSmall();
  } else {
    if (everything) werase(stdscr);
    PaintCells(screen, everything);
    PaintRing(screen.Mode() == kColorMode ? screen.Border() : 0);
    PaintCursor(screen);
  }
  if (depth_ == ColorDepth::kDirect) {
    UpdateDirect(!layout_.fits || everything, layout_.top + screen.AbsoluteCursorRow() - 1,
                 layout_.left + screen.AbsoluteCursorColumn() - 1);
  } else {
    wnoutrefresh(stdscr);
    doupdate();
  }
  // Curses knows nothing of the cursor's shape: it follows the update.
  if (!pending_cursor_style_.empty()) {
    std::fputs(pending_cursor_style_.c_str(), out_);
    std::fflush(out_);
    pending_cursor_style_.clear();
  }
}

CellLook CursesScreen::Look(const Cell& cell, int mode) const {
  // Without colours the monochrome reading is the best the terminal can show.
  return Shown(LookOf(cell, depth_ == ColorDepth::kNone ? kBlackWhiteMode : mode));
}

CellLook CursesScreen::Shown(const CellLook& look) const {
  if (depth_ != ColorDepth::kNone) return look;
  // A blank shows no foreground: on a terminal without colours, bold, blink
  // and underline there are stray marks of colours it cannot show.
  const bool blank = look.glyph == ' ' || look.glyph == 0 || look.glyph == 255;
  if (!blank) return look;
  CellLook plain = look;
  plain.blink = plain.underline = false;
  plain.foreground = look.background != 0 ? 0 : 7;
  return plain;
}

void CursesScreen::PaintCells(const TextScreen& screen, bool everything) {
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const CellLook look = Look(screen.At(column, row), screen.Mode());
      CellLook& shown = shown_[static_cast<std::size_t>((row - 1) * kColumns + (column - 1))];
      if (!everything && look == shown) continue;
      PutCell(layout_.top + row - 1, layout_.left + column - 1, look);
      shown = look;
    }
  }
  shown_valid_ = true;
}

void CursesScreen::PaintRing(int border) {
  if (!layout_.ring || depth_ == ColorDepth::kNone || border == ring_shown_) return;
  const CellLook look{' ', static_cast<std::uint8_t>(border), static_cast<std::uint8_t>(border), false, false};
  const int top = layout_.top - layout_.ring_rows, bottom = layout_.top + kRows;
  const int left = layout_.left - layout_.ring_columns, right = layout_.left + kColumns + layout_.ring_columns - 1;
  for (int row = top; row <= bottom; ++row) {
    const bool edge = row < layout_.top || row == bottom;
    for (int column = left; column <= right; ++column) {
      if (edge || column < layout_.left || column >= layout_.left + kColumns) PutCell(row, column, look);
    }
  }
  ring_shown_ = border;
}

void CursesScreen::PaintCursor(const TextScreen& screen) {
  const CursorLook look = CursorLookOf(screen.Cursor());
  if (look == CursorLook::kHidden) {
    curs_set(0);
    return;
  }
  const int style = look == CursorLook::kUnderline ? kBlinkingUnderline : kBlinkingBlock;
  if (style != cursor_style_shown_ && !caps_.cursor_style.empty()) {
    pending_cursor_style_ = WithNumber(caps_.cursor_style, style);
    cursor_style_shown_ = style;
  }
  wmove(stdscr, layout_.top + screen.AbsoluteCursorRow() - 1, layout_.left + screen.AbsoluteCursorColumn() - 1);
  curs_set(1);
}

void CursesScreen::PaintTooSmall() {
  werase(stdscr);
  curs_set(0);
  char line[2][96];
  std::snprintf(line[0], sizeof line[0], "%s", kTooSmallLines[0]);
  std::snprintf(line[1], sizeof line[1], kTooSmallLines[1], columns_, rows_);
  const int top = rows_ > 2 ? (rows_ - 2) / 2 : 0;
  for (int i = 0; i < 2 && top + i < rows_; ++i) {
    const int length = static_cast<int>(std::strlen(line[i]));
    const int left = length < columns_ ? (columns_ - length) / 2 : 0;
    mvwaddnstr(stdscr, top + i, left, line[i], columns_ - left);
  }
  shown_valid_ = false;
  ring_shown_ = -1;
}

void CursesScreen::PutCell(int row, int column, const CellLook& look) {
  if (depth_ == ColorDepth::kDirect) {
    PutDirectCell(row, column, look);
    return;
  }
  attr_t attributes = A_NORMAL;
  short pair = 0;
  if (depth_ == ColorDepth::kNone) {
    if (look.foreground == 15) attributes |= A_BOLD;
    if (look.background != 0) attributes |= A_REVERSE;
    if (look.foreground == 0 && look.background == 0) attributes |= A_INVIS;
  } else {
    const TerminalColor fg = ForegroundColor(look.foreground, depth_);
    const TerminalColor bg = BackgroundColor(look.background, depth_);
    if (fg.bold) attributes |= A_BOLD;
    pair = PairFor(fg.number, bg.number);
  }
  if (look.blink) attributes |= A_BLINK;
  if (look.underline) attributes |= A_UNDERLINE;
  const wchar_t text[2] = {glyphs_[look.glyph], L'\0'};
  cchar_t cell;
  setcchar(&cell, text, attributes, pair, nullptr);
  // The terminal's bottom-right cell cannot move the cursor on; it is drawn all the same.
  mvwadd_wch(stdscr, row, column, &cell);
}

// Curses' colours are numbers in the terminal's palette: a cell in RGB
// colours is written here, to go out after curses' update.
void CursesScreen::PutDirectCell(int row, int column, const CellLook& look) {
  if (row != direct_.row || column != direct_.column) direct_.text += WithTwoNumbers(caps_.move, row, column);
  CellLook attributes = look;
  attributes.glyph = ' ';  // only the attributes decide a new SGR
  if (!direct_.look_sent || attributes != direct_.look) direct_.text += Sgr(attributes);
  AppendUtf8(direct_.text, static_cast<char32_t>(glyphs_[look.glyph]));
  direct_.look = attributes;
  direct_.look_sent = true;
  direct_.row = row;
  direct_.column = column + 1;
}

// With RGB cells curses draws only the clear and the too-small message, and
// only with the cursor where it believes it is, the top-left corner: moving
// the cursor itself it might print again what it believes is on the screen,
// blanks where the RGB cells are.
void CursesScreen::UpdateDirect(bool curses_draws, int cursor_row, int cursor_column) {
  if (curses_draws) {
    HandCursorToCurses();
    wnoutrefresh(stdscr);
    doupdate();
  }
  if (!layout_.fits) return;
  std::string& text = direct_.text;
  if (direct_.look_sent) text += caps_.sgr0;
  if (!text.empty() || direct_cursor_ != std::make_pair(cursor_row, cursor_column)) {
    text += WithTwoNumbers(caps_.move, cursor_row, cursor_column);
  }
  std::fwrite(text.data(), 1, text.size(), out_);
  std::fflush(out_);
  direct_ = DirectCells{};
  direct_cursor_ = {cursor_row, cursor_column};
}

void CursesScreen::HandCursorToCurses() {
  if (direct_cursor_ != std::make_pair(0, 0)) {
    std::fputs(WithTwoNumbers(caps_.move, 0, 0).c_str(), out_);
    std::fflush(out_);
    direct_cursor_ = {0, 0};
  }
  wmove(stdscr, 0, 0);
}

short CursesScreen::PairFor(short foreground, short background) {
  const auto key = std::make_pair(foreground, background);
  if (auto found = pairs_.find(key); found != pairs_.end()) return found->second;
  if (next_pair_ < COLOR_PAIRS && init_pair(next_pair_, foreground, background) == OK) {
    pairs_[key] = next_pair_;
    return next_pair_++;
  }
  // Out of pairs (only 8-colour terminals can be): keep at least the background right.
  for (const auto& [colours, pair] : pairs_) {
    if (colours.second == background) return pair;
  }
  return pairs_.empty() ? 0 : pairs_.begin()->second;
}

std::string CursesScreen::Sgr(const CellLook& look) const {
  std::string sgr = caps_.sgr0;
  if (depth_ == ColorDepth::kNone) {
    if (look.foreground == 15) sgr += caps_.bold;
    if (look.background != 0) sgr += caps_.reverse;
    if (look.foreground == 0 && look.background == 0) sgr += caps_.invisible;
  } else if (depth_ == ColorDepth::kDirect) {
    sgr += DirectColorSgr(look.foreground, look.background);
  } else {
    const TerminalColor fg = ForegroundColor(look.foreground, depth_);
    if (fg.bold) sgr += caps_.bold;
    sgr += WithNumber(caps_.setaf, fg.number);
    sgr += WithNumber(caps_.setab, BackgroundColor(look.background, depth_).number);
  }
  if (look.blink) sgr += caps_.blink;
  if (look.underline) sgr += caps_.underline;
  return sgr;
}

std::string CursesScreen::MainScreenText(const TextScreen& screen) const {
  const int cursor_row = screen.AbsoluteCursorRow();
  // Rows below the cursor's only as far as the row after it stays on the
  // terminal, and only when the cursor can be taken back up to it.
  const bool can_go_up = !caps_.up.empty() || !caps_.up_one.empty();
  const int last_row = can_go_up ? std::min(kRows, cursor_row + rows_) : cursor_row;
  std::string text;
  for (int row = 1; row <= last_row; ++row) {
    CellLook previous;
    for (int column = 1; column <= kColumns; ++column) {
      CellLook look = Look(screen.At(column, row), screen.Mode());
      const std::uint8_t glyph = look.glyph;
      look.glyph = ' ';  // only the attributes decide a new SGR
      if (column == 1 || look != previous) text += Sgr(look);
      previous = look;
      AppendUtf8(text, static_cast<char32_t>(glyphs_[glyph]));
    }
    text += caps_.sgr0;
    // A line break after the last row would scroll the top one away.
    text += row < last_row ? "\r\n" : "\r";
  }
  // The shell prompt goes on the row after the cursor's; from the bottom row,
  // one line scrolls.
  const int up = last_row - cursor_row - 1;
  if (up < 0) {
    text += "\n";
  } else if (up > 0) {
    text += caps_.up.empty() ? RepeatedString(caps_.up_one, up) : WithNumber(caps_.up, up);
  }
  return text;
}

std::string CursesScreen::EmergencyRestore() const {
  // Made before the terminal answers the query: taking back a request never
  // made is a sequence such terminals ignore.
  std::string text = kReportKeysPop;
  text += caps_.sgr0;
  if (cursor_style_shown_ >= 0 || !caps_.cursor_style.empty()) text += caps_.cursor_style_reset;
  text += caps_.cursor_normal;
  text += caps_.leave_alternate;
  text += "\r\n";
  return text;
}

void CursesScreen::Close(const TextScreen& last) {
  if (closed_) return;
  set_term(screen_);
  if (depth_ == ColorDepth::kDirect) HandCursorToCurses();  // endwin takes it on to the bottom row
  curs_set(1);
  doupdate();
  if (key_reports_) std::fputs(kReportKeysPop, out_);
  std::fflush(out_);
  endwin();
  closed_ = true;
  if (cursor_style_shown_ >= 0) std::fputs(caps_.cursor_style_reset.c_str(), out_);
  if (caps_.alternate_screen) {
    // The alternate screen is gone with the last screen on it: print that on
    // the main screen.
    if (columns_ >= kColumns) {
      const std::string text = MainScreenText(last);
      std::fwrite(text.data(), 1, text.size(), out_);
    }
  } else if (layout_.fits) {
    // Still on the terminal: the prompt goes on the row after the cursor.
    const int row = layout_.top + last.AbsoluteCursorRow();
    if (row < rows_) {
      std::fputs(WithTwoNumbers(caps_.move, row, 0).c_str(), out_);
    } else {
      std::fputs("\r\n", out_);
    }
  } else {
    std::fputs("\r\n", out_);
  }
  std::fflush(out_);
}

}  // namespace platform::terminal
