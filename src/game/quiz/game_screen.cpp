// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/display/display_profile.h"
#include "platform/console.h"
#include "game/quiz/game_texts.h"
#include "game/quiz/quiz.h"

namespace lexibravo {
namespace {

constexpr char kDouble = '\xCD', kSingle = '\xB3';
constexpr char kTopLeft = '\xD5', kTopRight = '\xB8', kBottomLeft = '\xD4', kBottomRight = '\xBE';
constexpr char kLeftTee = '\xC6', kRightTee = '\xB5';

// Every frame glyph costs one cursor move and one write.
void Put(platform::Console& c, int x, int y, char glyph) {
  c.MoveCursor(x, y);
  c.WriteText(glyph);
}

}  // namespace

// Draws what stays fixed through a game: the frame, header, status labels, key legend, answer
// prompt and the four numbered answer boxes. NextQuestion clears and refills the rest each round.
void DrawGameScreen(GameState& game) {
  platform::Console& c = game.Pc;
  SetBackground(game, 0, 0);
  c.ClearWindow();
  SetCursorShape(game, CursorHidden);
  SetBorder(game, 5);

  SetForeground(game, 2, 0);
  SetBackground(game, 1, 7);
  // Double rules go on rows 1, 3, 22 and 24, across columns 2-79.
  for (int x = 2; x <= 79; ++x) {
    for (int y : {1, 3, 22, 24}) Put(c, x, y, kDouble);
  }
  Put(c, 1, 1, kTopLeft);
  Put(c, 80, 1, kTopRight);
  Put(c, 1, 24, kBottomLeft);
  Put(c, 80, 24, kBottomRight);

  // Push rows 8-24 down one: the bottom edge reaches row 25 without a write
  // into the bottom-right cell, which would scroll the screen.
  SetBackground(game, 0, 0);
  c.MoveCursor(1, 8);
  // Rows 22 and 24, with the bottom corners, now sit on rows 23 and 25; that is why the tees below
  // go on row 23.
  c.InsertBlankLine();

  SetBackground(game, 1, 7);
  // The side lines run from row 2 to row 24; rows 1 and 25 keep their corners, and rows 3 and 23
  // are overwritten by tees.
  for (int y = 2; y <= 24; ++y) {
    Put(c, 1, y, kSingle);
    Put(c, 80, y, kSingle);
  }
  Put(c, 1, 3, kLeftTee);
  Put(c, 80, 3, kRightTee);
  Put(c, 1, 23, kLeftTee);
  Put(c, 80, 23, kRightTee);

  // 78 blanks fill columns 2-79 between the side lines.
  const std::string blanks(78, ' ');
  // On monochrome the legend row gets background 0 and the status row gets 7.
  SetBackground(game, 1, 0);
  c.MoveCursor(2, 24);
  c.WriteText(blanks);
  SetBackground(game, 1, 7);
  SetForeground(game, 0, 0);
  c.MoveCursor(2, 2);
  c.WriteText(blanks);

  SetForeground(game, 15, 0);
  c.MoveCursor(29, 1);
  c.WriteText(text::kGameHeader);
  SetForeground(game, 11, 0);
  for (const auto& label : text::kStatusLabels) {
    c.MoveCursor(label.column, 2);
    c.WriteText(label.text);
  }

  c.MoveCursor(13, 24);
  SetBackground(game, 1, 0);
  for (const auto& piece : text::kLegend) {
    // Key pieces and word pieces take different colour pairs, so the keys stand out.
    if (piece.key) {
      SetForeground(game, 14, 15);
    } else {
      SetForeground(game, 12, 7);
    }
    c.WriteText(piece.text);
  }

  SetForeground(game, 2, 7);
  SetBackground(game, 0, 0);
  c.MoveCursor(2, 10);
  c.WriteText(text::kAnswerPrompt);

  SetBackground(game, 4, 7);
  SetForeground(game, 14, 0);
  // The boxes " 1 " to " 4 " fill columns 2-4 of each AnswerRows row; answer texts start at column
  // 6.
  for (int i = 1; i <= 4; ++i) {
    c.MoveCursor(2, game.AnswerRows[i]);
    c.WriteText(std::string{' ', static_cast<char>('0' + i), ' '});
  }
}

}  // namespace lexibravo
