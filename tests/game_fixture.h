// SPDX-License-Identifier: GPL-2.0-or-later
// A game on the headless console: the state is the test's, the procedures run
// on the console's program fiber until they wait for a key or end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/new_game.h"
#include "platform/frontends/headless/headless_frontend.h"

namespace lexibravo::testing {

struct GameFixture {
  using RunResult = platform::HeadlessFrontend::RunResult;

  explicit GameFixture(bool color = true, bool sound = true, std::uint32_t seed = 1) : game(console.TheConsole()) {
    game.ColorDisplay = color;
    game.SoundOn = sound;
    NewGame(game);
    console.TheConsole().SeedRandom(seed);
  }

  // Runs body(game) on the program fiber.
  RunResult Run(const std::function<void(GameState&)>& body) {
    return console.Run([this, body](platform::Console&) { body(game); });
  }
  RunResult Resume() { return console.Run(); }

  const platform::Cell& At(int column, int row) const { return console.Screen().At(column, row); }
  // The glyphs of columns from..to of a row, as bytes.
  std::string Bytes(int row, int from, int to) const {
    std::string s;
    for (int x = from; x <= to; ++x) s += static_cast<char>(At(x, row).glyph);
    return s;
  }

  platform::HeadlessFrontend console;
  GameState game;
};

}  // namespace lexibravo::testing
