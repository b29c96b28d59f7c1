// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/announcer.h"

#include "platform/cp437.h"

namespace platform {
namespace {

// Shades, box drawing and blocks (176-223) and the small square (254).
bool IsFrameOrBlock(std::uint8_t glyph) { return (glyph >= 176 && glyph <= 223) || glyph == 254; }

// Byte 0 shows blank (see cp437.h) and 255 is code page 437's non-breaking space, so both count as
// gaps like the space.
bool IsBlank(std::uint8_t glyph) { return glyph == 0 || glyph == ' ' || glyph == 255; }

}  // namespace

// A gap flag is set by any blank, frame or block cell, and a single space is added only when a
// glyph follows a gap and words already exist. So a row reading "║ AB   C ║" gives "AB C", with no
// space at either end.
std::string SpokenRow(const TextScreen& screen, int row) {
  std::string words;
  bool gap = false;
  for (int column = 1; column <= kColumns; ++column) {
    const std::uint8_t glyph = screen.At(column, row).glyph;
    if (IsBlank(glyph) || IsFrameOrBlock(glyph)) {
      gap = true;
      continue;
    }
    if (gap && !words.empty()) words += ' ';
    gap = false;
    AppendUtf8(words, Cp437ToUnicode(glyph));
  }
  return words;
}

Announcer::Rows Announcer::Words(const TextScreen& screen) {
  Rows rows;
  // The returned array counts from 0, screen rows from 1.
  for (int row = 1; row <= kRows; ++row) rows[row - 1] = SpokenRow(screen, row);
  return rows;
}

std::optional<std::string> Announcer::AtWait(const TextScreen& screen, bool blocking) {
  // Unchanged cells since the last wait: the same words, settled, without
  // reading them again.
  if (!seen_any_ || screen.Revision() != seen_revision_) {
    // A poll whose words differ from the last wait returns nothing, because the text is still
    // moving. The next poll that finds the same words counts as settled.
    Rows now = Words(screen);
    const bool same = seen_any_ && now == seen_;
    seen_ = std::move(now);
    seen_revision_ = screen.Revision();
    seen_any_ = true;
    if (!blocking && !same) return std::nullopt;
  }
  // Nothing has changed since the last announcement.
  if (seen_ == announced_) return std::nullopt;

  std::string said;
  for (int row = 0; row < kRows; ++row) {
    // Rows now empty are not spoken, but announced_ still records them below. A row that later
    // returns is then spoken again.
    if (seen_[row] == announced_[row] || seen_[row].empty()) continue;
    if (!said.empty()) said += '\n';
    said += seen_[row];
  }
  announced_ = seen_;
  if (said.empty()) return std::nullopt;  // only rows gone blank
  return said;
}

}  // namespace platform
