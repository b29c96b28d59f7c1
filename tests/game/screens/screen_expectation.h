// SPDX-License-Identifier: GPL-2.0-or-later
// What a screen should hold, cell by cell, painted from the layout tables in
// colour pairs and compared with the console's screen in one profile.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/text_screen.h"

namespace lexibravo::testing {

// A colour pair as the program sets it: (colour-display value, monochrome value).
struct Pair {
  int color;
  int mono;
};

class ScreenExpectation {
 public:
  explicit ScreenExpectation(bool color_display) : color_(color_display) {}

  // Text written in a foreground and background pair.
  void Text(int column, int row, std::string_view text, Pair fg, Pair bg) {
    for (char c : text) Put(column++, row, static_cast<std::uint8_t>(c), fg, bg);
  }
  void Glyph(int column, int row, std::uint8_t glyph, Pair fg, Pair bg) { Put(column, row, glyph, fg, bg); }
  // Blank cells: a space on the background; the foreground of a blank is not seen.
  void Blank(int from_column, int to_column, int row, Pair bg) {
    for (int x = from_column; x <= to_column; ++x) {
      Expected& e = At(x, row);
      e = Expected{' ', std::nullopt, std::nullopt, Resolve(bg) & 7};
    }
  }
  // Cells left exactly as they were.
  void Keep(int column, int row, const platform::Cell& cell) {
    At(column, row) = Expected{cell.glyph, cell.foreground, cell.blink, cell.background};
  }

  // Every cell that differs, as "(column,row) got ... want ...", one a line.
  std::string Mismatches(const platform::TextScreen& screen, int limit = 12) const {
    std::ostringstream out;
    int count = 0;
    for (int row = 1; row <= platform::kRows; ++row) {
      for (int column = 1; column <= platform::kColumns; ++column) {
        const Expected& e = cells_[Index(column, row)];
        if (!e.glyph) continue;
        const platform::Cell& got = screen.At(column, row);
        const bool same = got.glyph == *e.glyph && got.background == e.background &&
                          (!e.foreground || got.foreground == *e.foreground) && (!e.blink || got.blink == *e.blink);
        if (same) continue;
        if (count++ < limit) {
          out << '(' << column << ',' << row << ") got " << Describe(got.glyph, got.foreground, got.blink, got.background)
              << " want " << Describe(*e.glyph, e.foreground.value_or(99), e.blink.value_or(false), e.background)
              << '\n';
        }
      }
    }
    if (count > limit) out << "... " << (count - limit) << " more\n";
    return out.str();
  }

 private:
  struct Expected {
    std::optional<std::uint8_t> glyph;
    std::optional<int> foreground;
    std::optional<bool> blink;
    int background = 0;
  };
  int Resolve(Pair p) const { return color_ ? p.color : p.mono; }
  void Put(int column, int row, std::uint8_t glyph, Pair fg, Pair bg) {
    const int f = Resolve(fg);
    At(column, row) = Expected{glyph, f & 15, f > 15, Resolve(bg) & 7};
  }
  static int Index(int column, int row) { return (row - 1) * platform::kColumns + (column - 1); }
  Expected& At(int column, int row) { return cells_.at(static_cast<std::size_t>(Index(column, row))); }
  static std::string Describe(std::uint8_t glyph, int fg, bool blink, int bg) {
    std::ostringstream s;
    s << "'" << (glyph >= 32 && glyph < 127 ? static_cast<char>(glyph) : '?') << "'#" << int{glyph} << " fg " << fg
      << (blink ? " blink" : "") << " bg " << bg;
    return s.str();
  }

  bool color_;
  std::array<Expected, platform::kColumns * platform::kRows> cells_{};
};

}  // namespace lexibravo::testing
