// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/announcer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace platform {
namespace {

// Moves the cursor first, so the text's first glyph lands at this column and row and the rest
// follow it on the same row.
void WriteAt(TextScreen& screen, int column, int row, std::string_view text) {
  screen.MoveCursor(column, row);
  screen.WriteText(text);
}

// SpokenRow turns one screen row into the words a screen reader would get: frame and block glyphs
// drop out like blanks, runs of blanks become one space, and the ends are trimmed.
TEST(SpokenRow, LeavesOutFramesAndBlocksAndClosesUpBlanks) {
  struct Case {
    const char* what;
    std::string cp437;
    std::string words;
  };
  const Case cases[] = {
      {"blanks closed up, none at the ends", "   Press   any key.  ", "Press any key."},
      {"a frame around words", "\xC9\xCD\xCD\xBB \xBA Title \xBA", "Title"},
      {"blocks and shades between words", "one\xDB\xDC\xDF\xB0\xB1\xB2two", "one two"},
      {"the small square", "\xFE item", "item"},
      {"other glyphs are words", "\x10 go \x11 caf\x82", "\xE2\x96\xBA go \xE2\x97\x84 caf\xC3\xA9"},
      {"only frame", "\xC4\xC4\xC4\xC4", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextScreen screen;
    // Written from column 1 and read back from row 3 alone; the rest of the row stays blank, which
    // the trimming must drop.
    WriteAt(screen, 1, 3, c.cp437);
    EXPECT_EQ(SpokenRow(screen, 3), c.words);
  }
}

// AtWait returns the changed rows, joined by newlines, only after their words have stayed the same
// across two polls; a blocking read counts as settled at once.
TEST(Announcer, TellsChangedRowsOnceTheyHaveSettled) {
  TextScreen screen;
  Announcer announcer;
  WriteAt(screen, 5, 2, "Question one");
  WriteAt(screen, 5, 4, "1 An answer");
  // The first poll only notes the words; the second sees them unchanged and tells both rows in
  // screen order.
  EXPECT_EQ(announcer.AtWait(screen, false), std::nullopt) << "one poll: the words may still change";
  EXPECT_EQ(announcer.AtWait(screen, false), "Question one\n1 An answer");
  EXPECT_EQ(announcer.AtWait(screen, false), std::nullopt) << "told once";

  // Padded to the old text's eleven characters so none of it is left; row 2 is unchanged, so only
  // row 4 is told.
  WriteAt(screen, 5, 4, "1 Another  ");
  EXPECT_EQ(announcer.AtWait(screen, true), "1 Another") << "a blocking read: settled at once, changed rows only";

  // Eleven blanks empty the row completely.
  WriteAt(screen, 5, 4, "           ");
  EXPECT_EQ(announcer.AtWait(screen, true), std::nullopt) << "a row gone blank says nothing";
  WriteAt(screen, 5, 4, "1 Another  ");
  EXPECT_EQ(announcer.AtWait(screen, true), "1 Another") << "and its words coming back are news";
}

TEST(Announcer, WhatOnlyAnimatesSaysNothing) {
  TextScreen screen;
  Announcer announcer;
  WriteAt(screen, 5, 2, "Press any key.");
  ASSERT_TRUE(announcer.AtWait(screen, true));
  // Each frame changes only colour, a block glyph, the cursor's place and a video service call,
  // none of which alters the spoken words, so no poll has anything to tell.
  for (int frame = 0; frame < 20; ++frame) {
    screen.SetTextColor(frame % 2 == 0 ? 31 : 14);  // blinking, then not
    WriteAt(screen, 5, 2, "Press any key.");         // recoloured
    WriteAt(screen, 20, 2, frame % 2 == 0 ? "\xDC" : "\xDF");  // a flickering mark
    screen.MoveCursor(1 + frame, 10);
    screen.VideoServiceCall({0x0100, 0, static_cast<std::uint16_t>(frame % 2 == 0 ? 0x2000 : 0x0607)});
    EXPECT_EQ(announcer.AtWait(screen, false), std::nullopt) << frame;
  }
  // Even a blocking read, which settles at once, finds nothing new.
  EXPECT_EQ(announcer.AtWait(screen, true), std::nullopt);
}

// Words that change at every wait never settle, and are told once they stop.
TEST(Announcer, WordsChangingAtEveryPollWaitUntilTheyStop) {
  TextScreen screen;
  Announcer announcer;
  // Each poll sees different words from the one before, so they never settle.
  for (int count = 0; count < 5; ++count) {
    WriteAt(screen, 1, 1, std::to_string(count));
    EXPECT_EQ(announcer.AtWait(screen, false), std::nullopt);
  }
  // The sixth poll sees "4" unchanged since the fifth, so it is told now.
  EXPECT_EQ(announcer.AtWait(screen, false), "4");
}

}  // namespace
}  // namespace platform
