// SPDX-License-Identifier: GPL-2.0-or-later
// The framed shareware notice, shown before the game and again after it.
#include <string_view>

#include "game/display/display_profile.h"
#include "game/display/accent_color.h"
#include "game/display/key_click.h"
#include "game/display/key_reading.h"
#include "game/screens/ordering_notice_text.h"
#include "game/screens/screens.h"

namespace lexibravo {
namespace {

namespace text = notice_text;

constexpr char kEdgeHorizontal = static_cast<char>(205);
constexpr char kEdgeVertical = static_cast<char>(179);
constexpr char kCornerTopLeft = static_cast<char>(213);
constexpr char kCornerTopRight = static_cast<char>(184);
constexpr char kCornerBottomLeft = static_cast<char>(212);
constexpr char kCornerBottomRight = static_cast<char>(190);
constexpr char kArrowRight = static_cast<char>(16);
constexpr char kArrowLeft = static_cast<char>(17);
constexpr std::uint8_t kQuitKey = 'q';

void WriteAt(GameState& game, int column, int row, std::string_view s) {
  game.Pc.MoveCursor(column, row);
  game.Pc.WriteText(s);
}

void WriteLine(GameState& game, std::string_view s) {
  game.Pc.WriteText(s);
  game.Pc.WriteLineBreak();
}

// The frame is drawn on rows 1 to 24 and pushed down by a blank line at row 8,
// so nothing is written into the bottom-right cell, which would scroll.
void DrawFrame(GameState& game) {
  platform::Console& console = game.Pc;
  SetForeground(game, 9, 0);
  SetBackground(game, 4, 7);
  for (int column = 2; column <= 79; ++column) {
    console.MoveCursor(column, 1);
    console.WriteText(kEdgeHorizontal);
    console.MoveCursor(column, 24);
    console.WriteText(kEdgeHorizontal);
  }
  console.MoveCursor(1, 1);
  console.WriteText(kCornerTopLeft);
  console.MoveCursor(80, 1);
  console.WriteText(kCornerTopRight);
  console.MoveCursor(1, 24);
  console.WriteText(kCornerBottomLeft);
  console.MoveCursor(80, 24);
  console.WriteText(kCornerBottomRight);

  SetBackground(game, 0, 0);
  console.MoveCursor(1, 8);
  console.InsertBlankLine();

  SetBackground(game, 4, 7);
  for (int row = 2; row <= 24; ++row) {
    console.MoveCursor(1, row);
    console.WriteText(kEdgeVertical);
    console.MoveCursor(80, row);
    console.WriteText(kEdgeVertical);
  }
}

struct ColorPair {
  int color, mono;
};

// A text between a right and a left arrow, over the frame's edge.
void WriteBetweenArrows(GameState& game, int x, int y, ColorPair arrows, ColorPair words, std::string_view text) {
  SetBackground(game, 4, 7);
  game.Pc.MoveCursor(x, y);
  SetForeground(game, arrows.color, arrows.mono);
  game.Pc.WriteText(kArrowRight);
  SetForeground(game, words.color, words.mono);
  game.Pc.WriteText(text);
  SetForeground(game, arrows.color, arrows.mono);
  game.Pc.WriteText(kArrowLeft);
}

void DrawTitle(GameState& game) { WriteBetweenArrows(game, 29, 1, {9, 0}, {15, 0}, text::kTitle); }

// Positions are window positions from here on. Returns the offer line's row.
int DrawNoticeText(GameState& game, bool AtStart) {
  platform::Console& console = game.Pc;
  SetBackground(game, 0, 0);
  SetForeground(game, 2, 9);
  WriteAt(game, 25, 1, text::kProduction);
  SetForeground(game, 2, 7);
  WriteAt(game, 27, 2, text::kOwnership);

  console.MoveCursor(17, 4);
  SetForeground(game, 11, 7);
  console.WriteText(text::kSharewareLead);
  SetForeground(game, 15, 9);
  console.WriteText(text::kShareware);
  SetForeground(game, 11, 7);
  WriteLine(game, text::kSharewareTail);

  SetForeground(game, 3, 7);
  WriteLine(game, AtStart ? text::kRequestAtStart : text::kRequestAtEnd);
  console.WriteText(text::kRequestSecondLine);  // fills the row: the cursor is on the next one

  SetBackground(game, 1, 7);
  SetForeground(game, 15, 0);
  console.WriteLineBreak();
  const int offer_row = console.CursorRow();
  console.MoveCursor(text::kOfferColumn, offer_row);
  WriteLine(game, text::kOfferLine);
  console.WriteLineBreak();

  SetBackground(game, 0, 0);
  SetForeground(game, 3, 7);
  for (std::string_view line : text::kVolumes) WriteLine(game, line);
  console.WriteLineBreak();
  for (std::string_view line : text::kOrdering) WriteLine(game, line);
  console.WriteLineBreak();

  SetForeground(game, 15, 15);
  console.WriteText(text::kSpecialOfferLabel);
  SetForeground(game, 3, 7);
  WriteLine(game, text::kSpecialOffer);
  console.WriteLineBreak();

  console.WriteText(text::kPayableTo);
  SetForeground(game, 14, 15);
  WriteLine(game, text::kPayee);
  const int first_address_row = console.CursorRow();
  WriteAt(game, text::kAddressColumn, first_address_row, text::kAddress[0]);
  console.WriteLineBreak();
  const int second_address_row = console.CursorRow();
  WriteAt(game, text::kAddressColumn, second_address_row, text::kAddress[1]);

  SetForeground(game, 3, 7);
  WriteAt(game, 1, second_address_row, text::kPhoneLabel);
  SetForeground(game, 14, 15);
  console.WriteText(text::kPhoneNumber);

  SetForeground(game, 2, 7);
  WriteAt(game, text::kSignOffColumn, text::kClosingRow, text::kClosing);
  WriteAt(game, text::kSignOffColumn, text::kSignatureRow, text::kSignature);
  return offer_row;
}

// Blinking arrows around the prompt.
void DrawPrompt(GameState& game) { WriteBetweenArrows(game, 32, 25, {25, 16}, {0, 0}, text::kPrompt); }

}  // namespace

void ShowOrderingNotice(GameState& game, bool AtStart) {
  platform::Console& console = game.Pc;
  SetBackground(game, 0, 0);
  console.ClearWindow();
  DrawFrame(game);
  DrawTitle(game);

  console.SetWindow(2, 2, 79, 24);
  const int offer_row = DrawNoticeText(game, AtStart);
  console.SetWindow(1, 1, 80, 25);
  SetBackground(game, 4, 7);
  console.MoveCursor(32, 25);

  if (AtStart) console.DelayMs(500);
  FlushKeys(game);
  DrawPrompt(game);

  // At the end the offer line flashes through accent colours while it waits;
  // the window is the whole screen again, so its row is one further down.
  do {
    SetBackground(game, 1, 7);
    if (!AtStart) {
      SetForeground(game, PickAccentColor(game), 0);
      console.MoveCursor(text::kOfferColumn + 1, offer_row + 1);
      console.WriteText(text::kOfferLine);
    }
  } while (!console.KeyWaiting());
  ReadKeyChar(game);

  if (game.KeyChar == kQuitKey) {
    SetCursorShape(game, CursorNormal);
    console.TerminateProgram();
  }
  Beep(game);
  FlushKeys(game);
}

}  // namespace lexibravo
