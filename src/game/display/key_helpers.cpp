/*
 * Key and sound helpers the screens share, each working on GameState through its Console. They
 * read one keystroke into KeyChar, drain typed-ahead keys, play a short click, and pick a random
 * accent colour against the four-entry history kept in AccentHistory. FlushKeys loops over
 * ReadKeyChar, so afterwards KeyChar holds the last key drained, or is left unchanged when none
 * was waiting.
 */
#include "game/display/key_helpers.h"

#include <algorithm>

namespace lexibravo {
namespace {

constexpr bool IsAccentColor(int c) { return c != 0 && c != 7 && c != 8 && c >= 0 && c <= 15; }

}  // namespace

void ReadKeyChar(GameState& game) {
  const std::uint8_t code = game.Console.ReadKeyCode();
  game.KeyChar = code == 0 ? 27 : code;  // an extended key announces itself as Escape
}

void FlushKeys(GameState& game) {
  while (game.Console.KeyWaiting()) ReadKeyChar(game);
}

void Beep(GameState& game) {
  if (!game.SoundOn) return;
  game.Console.StartTone(350);
  game.Console.DelayMs(40);
  game.Console.StopTone();
  game.Console.DelayMs(50);
}

std::int16_t PickAccentColor(GameState& game) {
  auto& history = game.AccentHistory;
  std::int16_t v;
  do {
    v = static_cast<std::int16_t>(game.Console.RandomBelow(16));
  } while (!IsAccentColor(v) || std::find(history.begin(), history.end(), v) != history.end());
  for (int i = 4; i > 1; --i) history[i] = history[i - 1];
  history[1] = v;
  return v;
}

}  // namespace lexibravo
