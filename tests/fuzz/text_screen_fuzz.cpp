// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzzes the text screen through the console operations the program uses,
// over a front-end that shows nothing.
//
// Input: records, each an operation byte and its arguments (bytes; a
// position or colour is its byte less 8, so negative and too-large values
// come up too). Two consoles run the same operations; one is given text in
// one piece, the other byte by byte, each byte checked against what a PC
// screen does with it.
//
// Checked after every operation: the window lies on the 80 x 25 screen and is
// not crossed; the cursor lies inside it; every cell's foreground is 0-15 and
// background 0-7; no cell outside the window changes (only a video mode
// change may touch the whole screen); the revision grows whenever anything
// shown changed; and the operation did what the PC does (a reference model
// below), which also makes both consoles end alike.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/text_screen.h"

namespace {

using platform::Cell;
using platform::Console;
using platform::CursorShape;
using platform::kColumns;
using platform::kRows;
using platform::TextScreen;
using platform::Window;

class NullFrontend : public platform::Frontend {
 public:
  void Present(const TextScreen&) override {}
  std::optional<platform::KeyEvent> PollKey() override { return std::nullopt; }
  platform::KeyEvent WaitKey() override { return platform::KeyEvent::Char(' '); }
  bool BreakPending() override { return false; }
  void Sleep(int) override {}
  void Tone(int) override {}
  std::uint32_t ClockSeed() override { return 0; }
};

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "text screen: %s\n", what);
  std::abort();
}

void Check(bool ok, const char* what) {
  if (!ok) Fail(what);
}

// The screen's cells lie in one array, row after row, as At addresses them.
const Cell* Cells(const TextScreen& s) { return &s.At(1, 1); }

// Everything a console can show, absolute positions throughout.
struct Shown {
  std::array<Cell, kColumns * kRows> cells;
  Window window;
  int x = 1, y = 1;
  int mode = 3, border = 0, bells = 0;
  CursorShape cursor;

  Cell& At(int column, int row) { return cells[static_cast<std::size_t>((row - 1) * kColumns + column - 1)]; }
  const Cell& At(int column, int row) const {
    return cells[static_cast<std::size_t>((row - 1) * kColumns + column - 1)];
  }
  bool Matches(const TextScreen& s) const {
    return std::memcmp(cells.data(), Cells(s), sizeof cells) == 0 && window == s.ActiveWindow() &&
           x == s.AbsoluteCursorColumn() && y == s.AbsoluteCursorRow() && mode == s.Mode() &&
           border == s.Border() && bells == s.Bells() && cursor == s.Cursor();
  }
  bool operator==(const Shown& o) const {
    // A cell is four bytes and no padding: compare the screens as memory.
    static_assert(sizeof(Cell) == 4);
    return std::memcmp(cells.data(), o.cells.data(), sizeof cells) == 0 && window == o.window && x == o.x &&
           y == o.y && mode == o.mode && border == o.border && bells == o.bells && cursor == o.cursor;
  }
};

Shown Capture(const TextScreen& s) {
  Shown shown;
  std::memcpy(shown.cells.data(), Cells(s), sizeof shown.cells);
  shown.window = s.ActiveWindow();
  shown.x = s.AbsoluteCursorColumn();
  shown.y = s.AbsoluteCursorRow();
  shown.mode = s.Mode();
  shown.border = s.Border();
  shown.bells = s.Bells();
  shown.cursor = s.Cursor();
  return shown;
}

// The colours the program last set, as the PC keeps them.
struct Colours {
  int foreground = 14, background = 0;
  bool blink = false;
  Cell Blank() const {
    return Cell{' ', static_cast<std::uint8_t>(foreground), static_cast<std::uint8_t>(background), blink};
  }
};

bool Inside(const Window& w, int column, int row) {
  return column >= w.left && column <= w.right && row >= w.top && row <= w.bottom;
}

// --- The reference: what the PC's screen does, on a copy of what is shown. ---

void BlankRow(Shown& s, const Colours& c, int row, int from, int to) {
  for (int x = from; x <= to; ++x) s.At(x, row) = c.Blank();
}

void NextRow(Shown& s, const Colours& c) {
  const Window& w = s.window;
  if (s.y < w.bottom) {
    ++s.y;
    return;
  }
  for (int row = w.top; row < w.bottom; ++row) {
    for (int x = w.left; x <= w.right; ++x) s.At(x, row) = s.At(x, row + 1);
  }
  BlankRow(s, c, w.bottom, w.left, w.right);
}

void ModelByte(Shown& s, const Colours& c, std::uint8_t byte) {
  const Window& w = s.window;
  switch (byte) {
    case 7:
      ++s.bells;
      return;
    case 8:
      if (s.x > w.left) --s.x;
      return;
    case 10:
      NextRow(s, c);
      return;
    case 13:
      s.x = w.left;
      return;
    default:
      s.At(s.x, s.y) = Cell{byte, static_cast<std::uint8_t>(c.foreground), static_cast<std::uint8_t>(c.background),
                            c.blink};
      if (s.x < w.right) {
        ++s.x;
      } else {
        s.x = w.left;
        NextRow(s, c);
      }
  }
}

void ModelClearWindow(Shown& s, const Colours& c) {
  for (int row = s.window.top; row <= s.window.bottom; ++row) BlankRow(s, c, row, s.window.left, s.window.right);
  s.x = s.window.left;
  s.y = s.window.top;
}

void ModelInsertBlankLine(Shown& s, const Colours& c) {
  for (int row = s.window.bottom; row > s.y; --row) {
    for (int x = s.window.left; x <= s.window.right; ++x) s.At(x, row) = s.At(x, row - 1);
  }
  BlankRow(s, c, s.y, s.window.left, s.window.right);
}

void ModelSetWindow(Shown& s, int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x2 > kColumns || y2 > kRows || x1 > x2 || y1 > y2) return;
  s.window = Window{x1, y1, x2, y2};
  s.x = x1;
  s.y = y1;
}

void ModelMoveCursor(Shown& s, int x, int y) {
  if (x < 1 || y < 1 || x > s.window.Width() || y > s.window.Height()) return;
  s.x = s.window.left + x - 1;
  s.y = s.window.top + y - 1;
}

void ModelSetVideoMode(Shown& s, int mode) {
  if (mode != platform::kColorMode && mode != platform::kBlackWhiteMode) return;
  s.mode = mode;
  s.border = 0;
  s.window = Window{};
  s.cells.fill(Cell{' ', 7, 0, false});
  s.x = s.y = 1;
  s.cursor = CursorShape{};
}

// --- The invariants, after every operation. ---------------------------------

void CheckInvariants(const TextScreen& screen) {
  const Window& w = screen.ActiveWindow();
  Check(w.left >= 1 && w.right <= kColumns && w.top >= 1 && w.bottom <= kRows, "the window leaves the screen");
  Check(w.left <= w.right && w.top <= w.bottom, "the window is crossed");
  Check(Inside(w, screen.AbsoluteCursorColumn(), screen.AbsoluteCursorRow()), "the cursor is outside the window");
  Check(screen.CursorColumn() >= 1 && screen.CursorColumn() <= w.Width() && screen.CursorRow() >= 1 &&
            screen.CursorRow() <= w.Height(),
        "the window-relative cursor is outside the window");
  Check(screen.Foreground() >= 0 && screen.Foreground() <= 15, "the current foreground is out of range");
  Check(screen.Background() >= 0 && screen.Background() <= 7, "the current background is out of range");
  Check(screen.Mode() == platform::kColorMode || screen.Mode() == platform::kBlackWhiteMode, "no PC text mode");
  Check(screen.Border() >= 0 && screen.Border() <= 15, "the border is out of range");
  const Cell* cells = Cells(screen);
  for (int i = 0; i < kColumns * kRows; ++i) {
    Check(cells[i].foreground <= 15, "a cell's foreground is out of range");
    Check(cells[i].background <= 7, "a cell's background is out of range");
  }
}

// Before and after one operation: outside the window (as it was) nothing
// changed, and a change shows in the revision.
void CheckChange(const Shown& before, const Shown& after, std::uint64_t revision_before, std::uint64_t revision_after,
                 bool may_touch_whole_screen) {
  if (!may_touch_whole_screen) {
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        if (!Inside(before.window, column, row)) {
          Check(before.At(column, row) == after.At(column, row), "a cell outside the window changed");
        }
      }
    }
  }
  Check(revision_after >= revision_before, "the revision went back");
  if (!(before == after)) Check(revision_after > revision_before, "the screen changed and the revision did not");
}

class Run {
 public:
  // One operation on both consoles, checked against the reference.
  void Step(std::uint8_t op, const std::uint8_t*& at, const std::uint8_t* end) {
    auto byte = [&]() -> std::uint8_t { return at < end ? *at++ : 0; };
    auto arg = [&]() { return static_cast<int>(byte()) - 8; };
    auto word = [&]() {
      const unsigned low = byte();
      return static_cast<std::uint16_t>(low | unsigned{byte()} << 8);
    };

    const Shown before = Capture(bytewise_.Screen());
    const std::uint64_t revision_before = bytewise_.Screen().Revision();
    Shown expected = before;
    bool whole_screen = false;

    switch (op % 13) {
      case 0: {
        const int x1 = arg(), y1 = arg(), x2 = arg(), y2 = arg();
        Both([&](Console& c) { c.SetWindow(x1, y1, x2, y2); });
        ModelSetWindow(expected, x1, y1, x2, y2);
        break;
      }
      case 1: {
        const int x = arg(), y = arg();
        Both([&](Console& c) { c.MoveCursor(x, y); });
        ModelMoveCursor(expected, x, y);
        break;
      }
      case 2:
        Both([](Console& c) { c.ClearWindow(); });
        ModelClearWindow(expected, colours_);
        break;
      case 3:
        Both([](Console& c) { c.ClearToLineEnd(); });
        BlankRow(expected, colours_, expected.y, expected.x, expected.window.right);
        break;
      case 4:
        Both([](Console& c) { c.InsertBlankLine(); });
        ModelInsertBlankLine(expected, colours_);
        break;
      case 5: {
        const int colour = arg() * 2;  // reaches past 255 as well
        Both([&](Console& c) { c.SetTextColor(colour); });
        colours_.foreground = colour & 0x0F;
        colours_.blink = colour > 15;
        break;
      }
      case 6: {
        const int colour = arg();
        Both([&](Console& c) { c.SetTextBackground(colour); });
        colours_.background = colour & 0x07;
        break;
      }
      case 7: {
        const int mode = arg();
        Both([&](Console& c) { c.SetVideoMode(mode); });
        ModelSetVideoMode(expected, mode);
        whole_screen = true;
        break;
      }
      case 8: {
        // Text in one piece on one console, byte by byte on the other.
        const std::size_t length = std::min<std::size_t>(byte(), static_cast<std::size_t>(end - at));
        const std::string_view text(reinterpret_cast<const char*>(at), length);
        at += length;
        whole_.WriteText(text);
        for (char c : text) {
          const std::uint64_t revision = bytewise_.Screen().Revision();
          const Shown prior = expected;
          bytewise_.WriteText(c);
          ModelByte(expected, colours_, static_cast<std::uint8_t>(c));
          Check(expected.Matches(bytewise_.Screen()), "a byte written did not do what the PC does");
          Check(bytewise_.Screen().Revision() > revision || expected == prior,
                "a byte changed the screen and the revision did not grow");
        }
        break;
      }
      case 9: {
        const std::uint8_t c = byte();
        Both([&](Console& console) { console.WriteText(static_cast<char>(c)); });
        ModelByte(expected, colours_, c);
        break;
      }
      case 10: {
        const std::uint32_t low = word();
        const auto value = static_cast<std::int32_t>(low | std::uint32_t{word()} << 16);
        Both([&](Console& c) { c.WriteText(static_cast<long>(value)); });
        for (char c : std::to_string(value)) ModelByte(expected, colours_, static_cast<std::uint8_t>(c));
        break;
      }
      case 11:
        Both([](Console& c) { c.WriteLineBreak(); });
        expected.x = expected.window.left;
        NextRow(expected, colours_);
        break;
      case 12: {
        const platform::Registers in{word(), word(), word()};
        platform::Registers out_whole, out_bytewise;
        out_whole = whole_.VideoServiceCall(in);
        out_bytewise = bytewise_.VideoServiceCall(in);
        Check(out_whole == in && out_bytewise == in, "the video service changed the registers it returns");
        if (in.AX >> 8 == 0x01) {
          expected.cursor = CursorShape{static_cast<std::uint8_t>(in.CX >> 8), static_cast<std::uint8_t>(in.CX)};
        } else if (in.AX >> 8 == 0x0B && in.BX >> 8 == 0) {
          expected.border = in.BX & 0x0F;
        }
        break;
      }
    }

    const Shown after = Capture(bytewise_.Screen());
    CheckInvariants(bytewise_.Screen());
    CheckInvariants(whole_.Screen());
    CheckChange(before, after, revision_before, bytewise_.Screen().Revision(), whole_screen);
    CheckChange(before, Capture(whole_.Screen()), 0, whole_.Screen().Revision(), whole_screen);
    Check(after == expected, "an operation did not do what the PC does");
    Check(Capture(whole_.Screen()) == after, "text in one piece and byte by byte ended differently");
    Check(bytewise_.Screen().Foreground() == colours_.foreground &&
              bytewise_.Screen().Background() == colours_.background,
          "the current colours are not the ones set");
  }

 private:
  template <typename F>
  void Both(F&& f) {
    f(whole_);
    f(bytewise_);
  }

  NullFrontend frontend_;
  Console whole_{frontend_};
  Console bytewise_{frontend_};
  Colours colours_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Run run;
  const std::uint8_t* at = data;
  const std::uint8_t* end = data + size;
  while (at < end) {
    const std::uint8_t op = *at++;
    run.Step(op, at, end);
  }
  return 0;
}
