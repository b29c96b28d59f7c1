// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/display/display_profile.h"

namespace lexibravo {
namespace {

constexpr std::uint16_t kSetCursorShape = 0x0100;
constexpr std::uint16_t kSetBorder = 0x0B00;

// Scan lines (CH high, CL low) of each shape: colour 8-line cells, monochrome 14.
std::uint16_t CursorLines(int shape, bool color) {
  switch (shape) {
    case CursorNormal: return color ? 0x0707 : 0x0C0D;
    case CursorBlock: return color ? 0x0008 : 0x000E;
    default: return 0x2000;  // bit 5 of the start line: off
  }
}

}  // namespace

// ColorDisplay picks one value of the pair; the other value is ignored.
void SetForeground(GameState& game, int color, int mono) {
  game.Pc.SetTextColor(game.ColorDisplay ? color : mono);
}

void SetBackground(GameState& game, int color, int mono) {
  game.Pc.SetTextBackground(game.ColorDisplay ? color : mono);
}

void SetBorder(GameState& game, int color) {
  // On a monochrome profile the border stays as it is and no video call is made.
  if (!game.ColorDisplay) return;
  game.VideoRegisters.AX = kSetBorder;
  // Only the low byte of color reaches BX, so its high byte is zero.
  game.VideoRegisters.BX = static_cast<std::uint16_t>(color & 0xFF);
  // The registers the call returns replace VideoRegisters, so the next call starts from them.
  game.VideoRegisters = game.Pc.VideoServiceCall(game.VideoRegisters);
}

void SetCursorShape(GameState& game, int shape) {
  game.VideoRegisters.AX = kSetCursorShape;
  // An unknown shape leaves CX as the last call returned it, and the call is still made with that
  // CX.
  if (shape == CursorNormal || shape == CursorBlock || shape == CursorHidden) {
    game.VideoRegisters.CX = CursorLines(shape, game.ColorDisplay);
  }
  game.VideoRegisters = game.Pc.VideoServiceCall(game.VideoRegisters);
}

}  // namespace lexibravo
