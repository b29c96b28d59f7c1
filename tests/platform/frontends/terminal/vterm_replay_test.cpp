// SPDX-License-Identifier: GPL-2.0-or-later
// The terminal console's output, replayed into libvterm, must show the text
// screen cell for cell: glyph, colours, blink, underline, the ring, the cursor.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>

#include "platform/cp437.h"
#include "platform/cell_look.h"
#include "platform/frontends/terminal/fake_terminal.h"

namespace platform::terminal {
namespace {

// One terminal for the replay: the FakeTerminal setup, the video mode set before painting, and the
// depth the display must detect from that setup, which is checked before any cell.
struct ReplaySetup {
  const char* name;
  FakeTerminalSetup terminal;
  int mode;
  ColorDepth depth;  // what the terminal shows
};

// Lets gtest show the case by its name in failure output.
void PrintTo(const ReplaySetup& setup, std::ostream* out) { *out << setup.name; }

// Passes only for an explicit palette index, so a terminal-default colour never matches even if it
// carries the wanted number; the caller compares bold separately.
bool SameColor(const VTermColor& got, TerminalColor want) {
  return VTERM_COLOR_IS_INDEXED(&got) && !VTERM_COLOR_IS_DEFAULT_FG(&got) && !VTERM_COLOR_IS_DEFAULT_BG(&got) &&
         got.indexed.idx == want.number;
}

// VGA colour `vga` as a terminal of that depth shows it: its own red, green
// and blue, or the palette entry that stands for it.
bool ShowsColor(const VTermColor& got, int vga, bool foreground, ColorDepth depth) {
  // A direct-colour terminal must get the VGA palette's exact red, green and blue; vga & 15 keeps
  // the index within the sixteen entries.
  if (depth == ColorDepth::kDirect) {
    const Rgb want = kVgaPalette[static_cast<std::size_t>(vga & 15)];
    return VTERM_COLOR_IS_RGB(&got) && !VTERM_COLOR_IS_DEFAULT_FG(&got) && !VTERM_COLOR_IS_DEFAULT_BG(&got) &&
           got.rgb.red == want.r && got.rgb.green == want.g && got.rgb.blue == want.b;
  }
  // Any other depth must show the palette entry that ForegroundColor or BackgroundColor picks for
  // it.
  return SameColor(got, foreground ? ForegroundColor(vga, depth) : BackgroundColor(vga, depth));
}

// A UTF-8 terminal shows the CP437 byte's Unicode character, and any other terminal shows the
// ASCII replacement from Cp437ToAscii.
char32_t ShownGlyph(std::uint8_t glyph, bool utf8) {
  return utf8 ? Cp437ToUnicode(glyph) : static_cast<char32_t>(Cp437ToAscii(glyph));
}

// Gives a readable form of one emulator cell for failure messages: its first code point in hex,
// both colours, and the attributes that are set.
std::string Describe(const VTermScreenCell& cell) {
  std::ostringstream out;
  out << "U+" << std::hex << cell.chars[0] << std::dec;
  auto colour = [&](const VTermColor& c) {
    // Default is tested first, so a default colour reads as default whatever its index or rgb
    // fields hold.
    if (VTERM_COLOR_IS_DEFAULT_FG(&c) || VTERM_COLOR_IS_DEFAULT_BG(&c)) return std::string("default");
    if (VTERM_COLOR_IS_INDEXED(&c)) return std::to_string(c.indexed.idx);
    return "rgb(" + std::to_string(c.rgb.red) + "," + std::to_string(c.rgb.green) + "," + std::to_string(c.rgb.blue) + ")";
  };
  out << " fg " << colour(cell.fg) << " bg " << colour(cell.bg) << (cell.attrs.bold ? " bold" : "")
      << (cell.attrs.blink ? " blink" : "") << (cell.attrs.underline ? " underline" : "");
  return out.str();
}

// Every difference between the text screen and the emulator, up to a few.
std::string Differences(FakeTerminal& terminal, ColorDepth depth, bool utf8) {
  // The console's own screen is the reference; the layout says where it sits in the terminal, and
  // the emulator holds what the output drew.
  const TextScreen& screen = terminal.TheConsole().Screen();
  const ScreenLayout& layout = terminal.Frontend().Display().Layout();
  Emulator& emulator = terminal.Screen();
  std::ostringstream out;
  // Counts mismatches; both loops stop at five so a broken replay gives a short report, and an
  // empty result means every check matched.
  int found = 0;
  for (int row = 1; row <= kRows && found < 5; ++row) {
    for (int column = 1; column <= kColumns && found < 5; ++column) {
      const CellLook look = LookOf(screen.At(column, row), screen.Mode());
      // Screen rows and columns start at 1, while emulator ones start at 0 and are offset by the
      // layout. On the Eight case's 27 x 84 terminal, with top 1 and left 2 from the layout table,
      // screen cell (1, 1) is emulator row 1, column 2.
      const int y = layout.top + row - 1, x = layout.left + column - 1;
      const VTermScreenCell cell = emulator.CellAt(y, x);
      const char32_t want_glyph = ShownGlyph(look.glyph, utf8);
      // A blank cell shows only its background and underline, so its foreground, bold and blink
      // are not compared.
      const bool blank = want_glyph == U' ';
      const TerminalColor fg = ForegroundColor(look.foreground, depth);
      // Bold must match what ForegroundColor asks for, since at eight colours a bright foreground
      // is its plain hue in bold.
      const bool ok = emulator.GlyphAt(y, x) == want_glyph && ShowsColor(cell.bg, look.background, false, depth) &&
                      (cell.attrs.underline != 0) == look.underline &&
                      (blank || (ShowsColor(cell.fg, look.foreground, true, depth) && (cell.attrs.bold != 0) == fg.bold &&
                                 (cell.attrs.blink != 0) == look.blink));
      if (!ok) {
        ++found;
        out << "cell (" << column << ", " << row << ") byte " << int(look.glyph) << " fg " << int(look.foreground)
            << " bg " << int(look.background) << (look.blink ? " blink" : "") << (look.underline ? " underline" : "")
            << " shows " << Describe(cell) << "\n  row: " << emulator.RowText(y) << "\n";
      }
    }
  }
  // The ring, in the border colour (black in black-and-white mode).
  if (layout.ring) {
    // In black-and-white mode the ring is expected in colour 0, whatever border the screen holds.
    const int border = screen.Mode() == kColorMode ? screen.Border() : 0;
    // Two rows are checked: the outermost ring row above the screen at top - ring_rows, and the
    // first row below it at top + kRows. Each spans the screen's width plus ring_columns on both
    // sides.
    const int top = layout.top - layout.ring_rows, bottom = layout.top + kRows;
    for (int x = layout.left - layout.ring_columns; x < layout.left + kColumns + layout.ring_columns; ++x) {
      for (int y : {top, bottom}) {
        if (!ShowsColor(emulator.CellAt(y, x).bg, border, false, depth)) {
          out << "ring at terminal (" << x << ", " << y << ") shows " << Describe(emulator.CellAt(y, x)) << "\n";
          // The first ring mismatch ends the report at once, skipping the cursor checks.
          return out.str();
        }
      }
    }
  }
  // The cursor.
  const CursorLook cursor = CursorLookOf(screen.Cursor());
  // The emulator's cursor must be visible exactly when CursorLookOf gives anything but kHidden.
  if (emulator.cursor_visible != (cursor != CursorLook::kHidden)) out << "cursor visibility differs\n";
  if (cursor != CursorLook::kHidden) {
    const VTermPos pos = emulator.Cursor();
    // Absolute cursor positions are 1-based and take the same layout offset as cells.
    if (pos.row != layout.top + screen.AbsoluteCursorRow() - 1 || pos.col != layout.left + screen.AbsoluteCursorColumn() - 1) {
      out << "cursor at terminal (" << pos.col << ", " << pos.row << ") for screen (" << screen.AbsoluteCursorColumn()
          << ", " << screen.AbsoluteCursorRow() << ")\n";
    }
    // An underline look wants the underline shape, and every other visible look wants a block.
    const int shape = cursor == CursorLook::kUnderline ? VTERM_PROP_CURSORSHAPE_UNDERLINE : VTERM_PROP_CURSORSHAPE_BLOCK;
    // Shape is compared only when the display reports that it shows cursor shapes.
    if (terminal.Frontend().Display().ShowsCursorShapes() && emulator.cursor_shape != shape) out << "cursor shape " << emulator.cursor_shape << " wanted " << shape << "\n";
  }
  return out.str();
}

// A busy screen: every glyph in many colours, blinking cells, a border.
void PaintBusyScreen(Console& c) {
  c.SetTextBackground(1);
  c.ClearWindow();
  // Writes kColumns * kRows - 1 cells, one fewer than the screen holds.
  for (int i = 0; i < kColumns * kRows - 1; ++i) {
    // Bytes cycle through 0-255 and foregrounds through 0-31 (16 and up blink), while the
    // background changes every seven cells through 0-7.
    const int byte = i % 256;
    c.SetTextColor(i % 32);
    c.SetTextBackground(i / 7 % 8);
    // The bell, backspace, line feed and carriage return bytes are written as spaces instead.
    if (byte == 7 || byte == 8 || byte == 10 || byte == 13) {
      c.WriteText(' ');
    } else {
      c.WriteText(static_cast<char>(byte));
    }
  }
  // Video service 0x0B00 sets the border colour, here 12, so ringed layouts have a coloured ring
  // to check.
  c.VideoServiceCall({0x0B00, 12, 0});
  // Video service 0x0100 sets the cursor's scan lines, and so its shape.
  c.VideoServiceCall({0x0100, 0, 0x0008});
  c.MoveCursor(40, 12);
}

// One random console operation, as the program might make it.
void RandomOperation(Console& c, std::mt19937& random) {
  // below(n) gives 0 to n - 1 from the seeded generator, so the whole run of operations repeats
  // from the seed.
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // Twelve outcomes weight the choice: text four in twelve, colours two in twelve, and each other
  // operation one.
  switch (below(12)) {
    case 0:
    case 1:
    case 2:
    case 3: {
      std::string text;
      // Builds one to twenty characters, about one in eight a control byte below 32 and the rest
      // from 32-255.
      for (int i = below(20); i >= 0; --i) text += static_cast<char>(below(8) == 0 ? below(32) : 32 + below(224));
      c.WriteText(text);
      break;
    }
    case 4:
      c.MoveCursor(1 + below(kColumns), 1 + below(kRows));
      break;
    case 5:
    case 6:
      c.SetTextColor(below(32));
      c.SetTextBackground(below(8));
      break;
    case 7:
      c.ClearToLineEnd();
      break;
    case 8:
      c.InsertBlankLine();
      break;
    case 9:
      // One time in three the window becomes the whole screen again.
      if (below(3) == 0) {
        c.SetWindow(1, 1, kColumns, kRows);
      } else {
        const int x1 = 1 + below(60), y1 = 1 + below(20);
        // x1 is 1-60 and y1 is 1-20, and the far corner reaches at most kColumns and kRows, so the
        // window always lies on the screen with at least one cell.
        c.SetWindow(x1, y1, x1 + below(kColumns - x1 + 1), y1 + below(kRows - y1 + 1));
      }
      if (below(4) == 0) c.ClearWindow();
      break;
    case 10:
      c.VideoServiceCall({0x0B00, static_cast<std::uint16_t>(below(16)), 0});
      break;
    default: {
      // Scan-line values for the cursor-shape call, one of them picked at random.
      constexpr std::uint16_t kShapes[] = {0x0707, 0x0008, 0x2000, 0x0C0D, 0x000E};
      c.VideoServiceCall({0x0100, 0, kShapes[below(5)]});
    }
  }
}

class VtermReplay : public ::testing::TestWithParam<ReplaySetup> {
 protected:
  // Reports the depth the display chose from the fake terminal's type and COLORTERM.
  ColorDepth Depth() { return terminal_.Frontend().Display().Depth(); }
  // Built from the test's parameter when the fixture is constructed, before the test body runs.
  FakeTerminal terminal_{GetParam().terminal};
};

TEST_P(VtermReplay, FullPaintThenRandomChangesMatchCellForCell) {
  const ReplaySetup& setup = GetParam();
  // Depth is checked first, because a wrong detection would otherwise show as a flood of colour
  // differences.
  ASSERT_EQ(Depth(), setup.depth);
  Console& c = terminal_.TheConsole();
  if (setup.mode == kBlackWhiteMode) c.SetVideoMode(kBlackWhiteMode);
  PaintBusyScreen(c);
  // Compares only after the pending output has been flushed and replayed into the emulator.
  terminal_.FlushAndReplay();
  ASSERT_EQ(Differences(terminal_, Depth(), setup.terminal.utf8), "") << "after the full paint";

  // A fixed seed makes a failing step repeat at the same place.
  std::mt19937 random(20240611);
  for (int step = 1; step <= 400; ++step) {
    RandomOperation(c, random);
    // Comparing every third step lets several operations build up between flushes.
    if (step % 3 == 0) {
      terminal_.FlushAndReplay();
      ASSERT_EQ(Differences(terminal_, Depth(), setup.terminal.utf8), "") << "after change " << step;
    }
  }
}

TEST_P(VtermReplay, LastScreenPrintedForTheMainScreenMatches) {
  const ReplaySetup& setup = GetParam();
  Console& c = terminal_.TheConsole();
  if (setup.mode == kBlackWhiteMode) c.SetVideoMode(kBlackWhiteMode);
  PaintBusyScreen(c);
  c.MoveCursor(38, 21);  // where the catalogue leaves it, after its signature
  // MainScreenText is the last screen as text for the terminal's main screen; here it is written
  // into an emulator of its own.
  const std::string text = terminal_.Frontend().Display().MainScreenText(c.Screen());

  // The emulator is exactly kRows by kColumns with no layout offset, so screen cell (c, r) is
  // emulator (r - 1, c - 1).
  Emulator main_screen(kRows, kColumns);
  main_screen.Write(text);
  const TextScreen& screen = c.Screen();
  const ColorDepth depth = Depth();
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const CellLook look = LookOf(screen.At(column, row), screen.Mode());
      const VTermScreenCell cell = main_screen.CellAt(row - 1, column - 1);
      ASSERT_EQ(main_screen.GlyphAt(row - 1, column - 1), ShownGlyph(look.glyph, setup.terminal.utf8)) << column << ", " << row;
      ASSERT_TRUE(ShowsColor(cell.bg, look.background, false, depth)) << column << ", " << row << " " << Describe(cell);
      // Unlike Differences, this checks the foreground on blank cells too, and it does not compare
      // bold.
      ASSERT_TRUE(ShowsColor(cell.fg, look.foreground, true, depth)) << column << ", " << row << " " << Describe(cell);
      ASSERT_EQ(cell.attrs.blink != 0, look.blink) << column << ", " << row;
      ASSERT_EQ(cell.attrs.underline != 0, look.underline) << column << ", " << row;
    }
  }
  // The cursor was on screen row 21, so the prompt belongs on 0-based row 21, the row after it, at
  // column 0.
  EXPECT_EQ(main_screen.Cursor().row, 21);
  EXPECT_EQ(main_screen.Cursor().col, 0);
}

// The names become test names. The TERM, rows, columns, UTF-8 flag and COLORTERM decide the depth:
// xterm gets eight colours, rxvt-unicode sixteen, and a truecolor or 24bit COLORTERM gets direct
// colour whatever the TERM.
INSTANTIATE_TEST_SUITE_P(
    Terminal, VtermReplay,
    ::testing::Values(ReplaySetup{"Xterm256", {"xterm-256color", 25, 80, true}, kColorMode, ColorDepth::k256},
                      ReplaySetup{"Tmux256", {"tmux-256color", 25, 80, true}, kColorMode, ColorDepth::k256},
                      ReplaySetup{"Monochrome", {"xterm-256color", 25, 80, true}, kBlackWhiteMode, ColorDepth::k256},
                      ReplaySetup{"CentredWithRing", {"xterm-256color", 31, 100, true}, kColorMode, ColorDepth::k256},
                      ReplaySetup{"Sixteen", {"rxvt-unicode", 25, 80, true}, kColorMode, ColorDepth::k16},
                      ReplaySetup{"Eight", {"xterm", 27, 84, true}, kColorMode, ColorDepth::k8},
                      ReplaySetup{"AsciiLocale", {"xterm-256color", 25, 80, false}, kColorMode, ColorDepth::k256},
                      ReplaySetup{"Direct", {"xterm-256color", 25, 80, true, "truecolor"}, kColorMode, ColorDepth::kDirect},
                      ReplaySetup{"DirectMonochrome", {"tmux-256color", 25, 80, true, "24bit"}, kBlackWhiteMode, ColorDepth::kDirect},
                      ReplaySetup{"DirectWithRing", {"xterm", 27, 84, true, "truecolor"}, kColorMode, ColorDepth::kDirect},
                      ReplaySetup{"DirectAscii", {"rxvt-unicode", 31, 100, false, "truecolor"}, kColorMode, ColorDepth::kDirect}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the last screen lands on the main screen, and the shell prompt after
// it: the terminal's cursor at the start of the row after the screen's cursor
// row, whether the terminal was empty or the shell had filled it.
struct PromptCase {
  const char* name;
  FakeTerminalSetup terminal;
  // The 1-based screen row the console's cursor is on when the last screen is printed.
  int cursor_row;
  // Whether every terminal row held shell output before the last screen was printed.
  bool shell_filled_it;
};

void PrintTo(const PromptCase& c, std::ostream* out) { *out << c.name; }

class LastScreenOnTheMainScreen : public ::testing::TestWithParam<PromptCase> {};

TEST_P(LastScreenOnTheMainScreen, StaysWholeWithThePromptAfterTheCursorRow) {
  const PromptCase& setup = GetParam();
  const int rows = setup.terminal.rows;
  FakeTerminal terminal(setup.terminal);
  Console& c = terminal.TheConsole();
  PaintBusyScreen(c);
  c.MoveCursor(38, setup.cursor_row);

  Emulator main_screen(rows, setup.terminal.columns);
  int start = 0;  // the terminal row the first screen row is printed on
  if (setup.shell_filled_it) {
    // Each line ends in \r\n, so after rows of them the terminal has scrolled and the cursor rests
    // at the start of the bottom row, rows - 1, where printing starts.
    for (int line = 0; line < rows; ++line) main_screen.Write("$ earlier command\r\n");
    start = rows - 1;
  }
  main_screen.Write(terminal.Frontend().Display().MainScreenText(c.Screen()));

  // Every row, or on a terminal too short for them, those down to where the
  // row after the cursor's is still on it. Only what does not fit scrolls:
  // rows of the screen, or from the last row the one line the prompt needs.
  const int last_row = std::min(kRows, setup.cursor_row + rows);
  // Counts the lines pushed off the top. With the shell's output filling a 25-row terminal and the
  // cursor on row 25, start 24 and max(24, 25) = 25 give 24 + 25 - 24 = 25, so top is -1 and
  // screen row 1 is gone.
  const int scrolled = std::max(0, start + std::max(last_row - 1, setup.cursor_row) - (rows - 1));
  const int top = start - scrolled;  // where screen row 1 is now
  const TextScreen& screen = c.Screen();
  for (int row = 1; row <= last_row; ++row) {
    if (top + row - 1 < 0) continue;  // scrolled away
    for (int column = 1; column <= kColumns; ++column) {
      const CellLook look = LookOf(screen.At(column, row), screen.Mode());
      ASSERT_EQ(main_screen.GlyphAt(top + row - 1, column - 1), ShownGlyph(look.glyph, setup.terminal.utf8))
          << column << ", " << row << ": " << main_screen.RowText(top + row - 1);
    }
  }
  // The prompt's row is the one after the cursor's: top + cursor_row, which is 24, the bottom row,
  // in that case.
  EXPECT_EQ(main_screen.Cursor().row, top + setup.cursor_row);
  EXPECT_EQ(main_screen.Cursor().col, 0);
  // With the cursor on the last screen row, the terminal's bottom row must be a new empty line for
  // the prompt.
  if (setup.cursor_row == kRows) {
    EXPECT_EQ(main_screen.RowText(rows - 1).find_first_not_of(' '), std::string::npos) << "a fresh row for the prompt";
  }
}

// Covers an empty and a filled terminal, the top, next-to-last and last rows, a larger terminal,
// vt100 without UTF-8, and a terminal shorter than the screen.
INSTANTIATE_TEST_SUITE_P(
    Terminal, LastScreenOnTheMainScreen,
    ::testing::Values(PromptCase{"Catalogue", {"xterm-256color", 25, 80, true}, 21, false},
                      PromptCase{"OrderingNotice", {"xterm-256color", 25, 80, true}, 9, true},
                      PromptCase{"TopRow", {"tmux-256color", 25, 80, true}, 1, true},
                      PromptCase{"NextToLastRow", {"xterm-256color", 25, 80, true}, 24, true},
                      PromptCase{"LastRowScrollsOnce", {"xterm-256color", 25, 80, true}, 25, false},
                      PromptCase{"LastRowAfterTheShell", {"xterm-256color", 25, 80, true}, 25, true},
                      PromptCase{"LargerTerminal", {"xterm-256color", 31, 100, true}, 9, true},
                      PromptCase{"LargerTerminalLastRow", {"xterm-256color", 31, 100, true}, 25, false},
                      PromptCase{"PaddedTerminal", {"vt100", 25, 80, false}, 9, true},
                      PromptCase{"ShortTerminal", {"xterm-256color", 20, 80, true}, 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

// On a terminal without an alternate screen the last screen is still where
// it was painted when the program ends: it stays, untouched, and the prompt
// comes on the row after the cursor's.
struct EndCase {
  const char* name;
  // COLORTERM for the fake terminal: empty for the palette, or truecolor for direct colour.
  const char* colorterm;
  // The console's cursor when the program closes, 1-based.
  int cursor_column, cursor_row;
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class NoAlternateScreen : public ::testing::TestWithParam<EndCase> {};

TEST_P(NoAlternateScreen, LastScreenStaysWhereItWasWithThePromptAfterTheCursorRow) {
  const EndCase& end = GetParam();
  // TERM linux is the case without an alternate screen, so the painted screen is what remains at
  // the end.
  FakeTerminal terminal({"linux", 25, 80, true, end.colorterm});
  Console& c = terminal.TheConsole();
  PaintBusyScreen(c);
  // Painting and the cursor move are flushed separately before Close, so the final move goes out
  // as its own output.
  terminal.FlushAndReplay();
  c.MoveCursor(end.cursor_column, end.cursor_row);
  terminal.FlushAndReplay();
  // Replay alone feeds what Close wrote to the emulator, with no further flush.
  terminal.Frontend().Close(c.Screen());
  terminal.Replay();

  const TextScreen& screen = c.Screen();
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const CellLook look = LookOf(screen.At(column, row), screen.Mode());
      ASSERT_EQ(terminal.Screen().GlyphAt(row - 1, column - 1), ShownGlyph(look.glyph, true))
          << column << ", " << row << ": " << terminal.Screen().RowText(row - 1);
    }
  }
  // A cursor on screen row 9, 1-based, puts the prompt on 0-based row 9, the row after it, at
  // column 0.
  EXPECT_EQ(terminal.Screen().Cursor().row, end.cursor_row);
  EXPECT_EQ(terminal.Screen().Cursor().col, 0);
}

INSTANTIATE_TEST_SUITE_P(Terminal, NoAlternateScreen,
                         ::testing::Values(EndCase{"Palette", "", 38, 9}, EndCase{"Direct", "truecolor", 38, 9},
                                           EndCase{"PaletteTopRow", "", 6, 1},
                                           EndCase{"DirectTopRow", "truecolor", 6, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses a default FakeTerminalSetup; Row takes 1-based rows like the console's.
class TerminalConsoleFixture : public ::testing::Test {
 protected:
  std::string Row(int row) { return terminal_.Screen().RowText(row - 1); }
  FakeTerminal terminal_{FakeTerminalSetup{}};
  // Declared after terminal_, so terminal_ already exists when c_ binds to its console.
  Console& c_ = terminal_.TheConsole();
};

TEST_F(TerminalConsoleFixture, ScreenIsCurrentWhenADelayEnds) {
  c_.WriteText("first");
  terminal_.FlushAndReplay();
  // Written within the same frame as the flush before it, so it may still be held back.
  c_.WriteText(" second");  // within the same frame: may wait for the next
  c_.DelayMs(20);
  // Replays without a flush, so the delay itself must have sent the pending text.
  terminal_.Replay();
  EXPECT_EQ(Row(1).substr(0, 12), "first second");
}

TEST_F(TerminalConsoleFixture, PollingLoopShowsAChangeWithinAFewFrames) {
  terminal_.FlushAndReplay();
  c_.WriteText("polled");
  for (int i = 0; i < 12; ++i) ASSERT_FALSE(c_.KeyWaiting());  // the waits add up past a frame
  // Again there is no flush, so only the waits inside KeyWaiting could have sent the text.
  terminal_.Replay();
  EXPECT_EQ(Row(1).substr(0, 6), "polled");
}

TEST_F(TerminalConsoleFixture, RepaintingTheSameCellsSendsNothing) {
  c_.WriteText("same");
  terminal_.FlushAndReplay();
  c_.MoveCursor(1, 1);
  c_.WriteText("same");  // a new revision, the same cells and cursor
  // Uses Flush, not FlushAndReplay, so NewOutput holds exactly what this flush produced.
  terminal_.Frontend().Flush(c_.Screen());
  // The same cells and the same cursor produce no bytes, even though the screen's revision
  // changed.
  EXPECT_EQ(terminal_.NewOutput(), "");
}

TEST_F(TerminalConsoleFixture, KeysArriveAsThePcDeliversThem) {
  // Escape [ A is the up arrow and reads as 0 then 72; Enter is 13, Ctrl-C is 3, and the UTF-8
  // bytes of é give 130, its CP437 byte.
  terminal_.Type("\x1b[A" "a\r\x03\xc3\xa9");
  const int want[] = {0, 72, 'a', 13, 3, 130};
  for (int code : want) EXPECT_EQ(c_.ReadKeyCode(), code);
  terminal_.Type("\x1b");
  // A lone escape comes through as 27 only after the escape delay tells it apart from a sequence.
  EXPECT_EQ(c_.ReadKeyCode(), 27);  // once the escape delay has passed
  EXPECT_FALSE(c_.KeyWaiting());
}

TEST_F(TerminalConsoleFixture, BreakChordEndsWithCaretCAtTheCursor) {
  c_.MoveCursor(5, 3);
  c_.WriteText("abc");
  // \x1c is Ctrl-\, the break chord.
  terminal_.Type("\x1c");
  try {
    // The break surfaces from ReadKeyCode as a ProgramExit exception, not as a key code.
    c_.ReadKeyCode();
    FAIL() << "the break key did not end the program";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 255);
  }
  terminal_.FlushAndReplay();
  // abc sits in columns 5 to 7 of row 3 and ^C follows at the cursor; the cursor then goes to
  // column 1 of the next row.
  EXPECT_EQ(Row(3).substr(0, 10), "    abc^C ");
  EXPECT_EQ(c_.CursorRow(), 4);
  EXPECT_EQ(c_.CursorColumn(), 1);
}

TEST_F(TerminalConsoleFixture, ClosedTerminalActsAsTheBreakKey) {
  terminal_.Hangup();
  try {
    // On a closed terminal, KeyWaiting must throw ProgramExit rather than report a key.
    while (!c_.KeyWaiting()) {
    }
    FAIL() << "a key came from a closed terminal";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 255);
  }
}

class CursesScreenResize : public ::testing::TestWithParam<const char*> {};

TEST_P(CursesScreenResize, TooSmallAsksForRoomAndTheScreenComesBackIntact) {
  FakeTerminalSetup setup;
  setup.colorterm = GetParam();
  FakeTerminal terminal{setup};
  Console& c = terminal.TheConsole();
  PaintBusyScreen(c);
  terminal.FlushAndReplay();

  // The terminal shrinks (curses learns it from SIGWINCH; here directly).
  auto& display = const_cast<CursesScreen&>(terminal.Frontend().Display());
  // Display() returns a const reference, so the cast above lets the test resize it as a SIGWINCH
  // would. The size is rows first, 20 by 70, which the message reports as 70 x 20.
  display.Resize(20, 70);
  // The emulator is resized too, so both sides agree on the terminal's size.
  terminal.Screen().Resize(20, 70);
  terminal.FlushAndReplay();
  std::string shown;
  for (int row = 0; row < 20; ++row) shown += terminal.Screen().RowText(row) + "\n";
  EXPECT_NE(shown.find("at least 80 x 25"), std::string::npos) << shown;
  EXPECT_NE(shown.find("now 70 x 20"), std::string::npos) << shown;
  // The cursor stays hidden while the too-small message shows.
  EXPECT_FALSE(terminal.Screen().cursor_visible);

  display.Resize(25, 80);
  terminal.Screen().Resize(25, 80);
  terminal.FlushAndReplay();
  // Back at 80 x 25, the whole painted screen must reappear, compared cell for cell.
  EXPECT_EQ(Differences(terminal, display.Depth(), true), "");
}

// An empty COLORTERM names the case Palette, and any other value names it Direct.
INSTANTIATE_TEST_SUITE_P(Terminal, CursesScreenResize, ::testing::Values("", "truecolor"),
                         [](const auto& info) { return std::string(*info.param ? "Direct" : "Palette"); });

}  // namespace
}  // namespace platform::terminal

namespace platform::terminal {
namespace {

// A terminal without colours shows the colour display as a monochrome one
// would; blank cells there carry none of the marks (bold, underline, blink)
// that stand for colours it cannot show.
TEST(ColourlessTerminal, BlankCellsCarryNoStrayAttributes) {
  // vt100 without UTF-8 is the terminal with no colours.
  FakeTerminal terminal({"vt100", 25, 80, false});
  Console& c = terminal.TheConsole();
  c.SetTextBackground(1);
  c.SetTextColor(9 + 16);  // light blue, blinking: bright, underlined, blinking on such a terminal
  c.ClearWindow();
  c.MoveCursor(10, 5);
  c.WriteText("Question");
  terminal.FlushAndReplay();
  // Emulator row 10, column 40 is on a row the text never reaches, so it holds only what
  // ClearWindow left.
  const VTermScreenCell blank = terminal.Screen().CellAt(10, 40);
  EXPECT_FALSE(blank.attrs.bold || blank.attrs.underline || blank.attrs.blink) << "a blank row of the play area";
  // Question starts at screen (10, 5), which is emulator row 4, column 9.
  const VTermScreenCell letter = terminal.Screen().CellAt(4, 9);
  EXPECT_EQ(terminal.Screen().GlyphAt(4, 9), U'Q');
  EXPECT_TRUE(letter.attrs.underline && letter.attrs.blink) << "text keeps its monochrome meaning";
}

// Terminals that want a pause after some sequences say so in terminfo as
// "$<ms>": a delay, not text to print with the last screen.
TEST(PaddedTerminal, LastScreenCarriesNoPaddingMarks) {
  FakeTerminal terminal({"vt100", 25, 80, false});
  Console& c = terminal.TheConsole();
  c.SetVideoMode(kBlackWhiteMode);
  // In black-and-white mode, colour 15 shows as bright and colour 1 as underlined, so both words
  // carry attributes.
  c.SetTextColor(15);
  c.WriteText("Bright");
  c.SetTextColor(1);
  c.WriteText(" underlined");
  const std::string text = terminal.Frontend().Display().MainScreenText(c.Screen());
  // No $< padding mark may reach the printed text.
  EXPECT_EQ(text.find("$<"), std::string::npos) << text;
  Emulator main_screen(kRows, kColumns);
  main_screen.Write(text);
  EXPECT_EQ(main_screen.RowText(0).substr(0, 17), "Bright underlined") << main_screen.RowText(0);
}

}  // namespace
}  // namespace platform::terminal

namespace platform::terminal {
namespace {

// The unambiguous key reports are asked for only from a terminal that has
// answered their protocol's query; others never see the request.
TEST(KeyReportsRequest, GoesOutOnlyAfterTheTerminalAnswers) {
  // The protocol's query, the request for unambiguous key reports, and the sequence that takes the
  // request back.
  const std::string kQuery = "\x1b[?u", kRequest = "\x1b[>1u", kTakeBack = "\x1b[<u";
  FakeTerminal silent({"xterm-256color", 25, 80, true});
  std::string out = silent.NewOutput();
  // The query goes out at start-up whether or not the terminal will answer.
  EXPECT_NE(out.find(kQuery), std::string::npos);
  silent.Type("a");
  EXPECT_EQ(silent.TheConsole().ReadKeyCode(), 'a');
  silent.Frontend().Close(silent.TheConsole().Screen());
  out += silent.NewOutput();
  // With no answer, neither the request nor its taking back is sent, even on Close.
  EXPECT_EQ(out.find(kRequest), std::string::npos);
  EXPECT_EQ(out.find(kTakeBack), std::string::npos);

  FakeTerminal answering({"xterm-256color", 25, 80, true});
  // The answer arrives as input ahead of the key, and it must be consumed rather than read as
  // keys.
  answering.Type("\x1b[?0u" "a");
  EXPECT_EQ(answering.TheConsole().ReadKeyCode(), 'a') << "the answer is no key";
  answering.Frontend().Close(answering.TheConsole().Screen());
  out = answering.NewOutput();
  ASSERT_NE(out.find(kRequest), std::string::npos);
  // The request comes before its taking back, which Close sends.
  EXPECT_LT(out.find(kRequest), out.find(kTakeBack)) << "taken back when the terminal is given back";
}

}  // namespace
}  // namespace platform::terminal
