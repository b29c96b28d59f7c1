// SPDX-License-Identifier: GPL-2.0-or-later
// Whole games on the headless console under random keys: printable and
// control characters, extended keys, Escape and now and then the break, each
// arriving after a random pause. After every key the game's rules are checked:
// the counters stay in range, every question started is in the asked set,
// and at each judged answer the misses follow from the counts and the status
// line shows the counters. Every game must end with 0, or 255 after a break.
#pragma once

#include <cctype>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/key_press.h"
#include "player.h"
#include "game/quiz/quiz.h"

namespace lexibravo::testing {

struct PropertyRunFigures {
  long keys = 0;
  long games = 0;           // started, the last one perhaps cut short by the key budget
  long games_ended = 0;     // exit 0 or 255
  long judged = 0;          // answers judged (the continue prompt shown)
  long breaks = 0;
  long games_finished = 0;  // all 100 questions asked
};

class PropertyRun {
 public:
  explicit PropertyRun(std::uint32_t seed) : random_(seed) {
    for (const char* name : {"Up", "Down", "Left", "Right", "Home", "End", "PageUp", "PageDown", "Insert", "Delete"}) {
      extended_.push_back(*platform::ExtendedKeyNamed(name));
    }
    for (int f = 1; f <= 12; ++f) {
      std::string name = "F";
      name += std::to_string(f);
      extended_.push_back(*platform::ExtendedKeyNamed(name));
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      std::string name = "Alt+";
      name += letter;
      extended_.push_back(*platform::KeyOfName(name));
    }
  }

  // Plays games until `keys` keys have been typed in all; returns the first
  // broken rule, described, or nothing.
  std::optional<std::string> Play(long keys) {
    while (figures_.keys < keys) {
      if (auto failure = PlayOneGame(keys)) return failure;
    }
    return std::nullopt;
  }

  const PropertyRunFigures& Figures() const { return figures_; }

 private:
  std::optional<std::string> PlayOneGame(long key_budget) {
    ++figures_.games;
    Player p(true, true, Below(1u << 30));
    auto r = p.Run([](GameState& g) { RunGame(g); });
    bool broke = false;
    while (!r.exited) {
      if (auto failure = Check(p)) return Where() + *failure;
      if (figures_.keys >= key_budget) return std::nullopt;  // the console unwinds the game
      ++figures_.keys;
      // Keys come after a pause, so the waiting loops stir the generator by
      // different amounts and the games take different paths.
      const double at_ms = p.console.NowMs() + Below(400);
      if (Below(1000) < 2) {
        ++figures_.breaks;
        broke = true;
        p.console.Break(at_ms);
      } else {
        p.console.PressKey(RandomKey(p), at_ms);
      }
      r = p.Resume();
    }
    ++figures_.games_ended;
    if (p.game.QuestionNumber > kBankSize) ++figures_.games_finished;
    const int expected = broke ? platform::kBreakExitCode : 0;
    if (r.exit_code != expected) {
      return Where() + "the game ended with " + std::to_string(r.exit_code) + ", not " + std::to_string(expected);
    }
    return std::nullopt;
  }

  std::optional<std::string> Check(const Player& p) {
    const GameState& g = p.game;
    const platform::TextScreen& screen = p.console.Screen();
    const platform::Window& w = screen.ActiveWindow();
    if (w.left < 1 || w.top < 1 || w.right > platform::kColumns || w.bottom > platform::kRows || w.left > w.right ||
        w.top > w.bottom) {
      return "the window left the screen";
    }
    if (screen.AbsoluteCursorColumn() < w.left || screen.AbsoluteCursorColumn() > w.right ||
        screen.AbsoluteCursorRow() < w.top || screen.AbsoluteCursorRow() > w.bottom) {
      return "the cursor left the window";
    }

    // Rounds started, right answers and misses, whatever the screen shows.
    if (!(0 <= g.CorrectCount && g.CorrectCount <= g.QuestionNumber && g.QuestionNumber <= kBankSize + 1)) {
      return "counters out of order: " + Counters(g);
    }
    if (g.MissesLeft < 0 || g.MissesLeft > 10 + g.CorrectCount / 10) return "misses out of range: " + Counters(g);
    const std::size_t asked = static_cast<std::size_t>(std::min<int>(g.QuestionNumber, kBankSize));
    if (g.AskedSet.count() != asked || g.AskedSet.test(0)) {
      return "asked set has " + std::to_string(g.AskedSet.count()) + " entries: " + Counters(g);
    }
    if (g.QuestionNumber >= 1 && !g.AskedSet.test(static_cast<std::size_t>(g.CurrentQuestion))) {
      return "the question on the screen is not in the asked set";
    }

    if (!p.AtContinuePrompt()) return std::nullopt;
    // An answer has just been judged: every round so far has been.
    ++figures_.judged;
    if (g.QuestionNumber < 1 || g.QuestionNumber > kBankSize) return "judged outside a round: " + Counters(g);
    const int wrong = g.QuestionNumber - g.CorrectCount;
    if (g.MissesLeft != 10 - wrong + g.CorrectCount / 10) return "misses do not follow from the counts: " + Counters(g);
    const std::optional<long> shown_question = NumberAt(p, 12), shown_correct = NumberAt(p, 25),
                              shown_misses = NumberAt(p, 42);
    if (shown_question != g.QuestionNumber || shown_correct != g.CorrectCount || shown_misses != g.MissesLeft) {
      return "the status line shows '" + p.Bytes(2, 2, 79) + "' for " + Counters(g);
    }
    const std::string rating(g.RatingText.View());
    if (rating.empty() || p.Bytes(2, 54, 54 + static_cast<int>(rating.size()) - 1) != rating) {
      return "the status line shows '" + p.Bytes(2, 2, 79) + "', not the rating '" + rating + "'";
    }
    if (const std::string_view band = RatingFor(g.QuestionNumber, g.CorrectCount); !band.empty() && band != rating) {
      return "the rating is '" + rating + "', not '" + std::string(band) + "', for " + Counters(g);
    }
    return std::nullopt;
  }

  // The digits at a column of the status line, as a number.
  static std::optional<long> NumberAt(const Player& p, int column) {
    std::string digits;
    for (int x = column; x <= platform::kColumns && std::isdigit(p.At(x, 2).glyph); ++x) {
      digits += static_cast<char>(p.At(x, 2).glyph);
    }
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    return std::stol(digits);
  }

  static std::string Counters(const GameState& g) {
    return "question " + std::to_string(g.QuestionNumber) + ", correct " + std::to_string(g.CorrectCount) +
           ", misses left " + std::to_string(g.MissesLeft);
  }

  std::string Where() const {
    return "game " + std::to_string(figures_.games) + ", key " + std::to_string(figures_.keys) + ": ";
  }

  std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(random_() % n); }

  // Mostly the keys the game asks for, and mostly the right answer, so that
  // games go on to their ends.
  platform::KeyEvent RandomKey(const Player& p) {
    using platform::KeyEvent;
    const std::uint32_t pick = Below(100);
    if (pick < 40) {
      const bool right = Below(100) < 85 && p.game.QuestionNumber >= 1 && p.game.QuestionNumber <= kBankSize;
      return KeyEvent::Char(static_cast<std::uint8_t>(right ? p.RightKey() : '1' + Below(4)));
    }
    if (pick < 55) return KeyEvent::Char(' ');
    if (pick < 63) return KeyEvent::Char(static_cast<std::uint8_t>("yYnNqQcm"[Below(8)]));
    if (pick < 78) return KeyEvent::Char(static_cast<std::uint8_t>(' ' + Below(95)));
    if (pick < 88) return extended_[Below(static_cast<std::uint32_t>(extended_.size()))];
    if (pick < 93) return KeyEvent::Char(27);
    if (pick < 97) return KeyEvent::Char(static_cast<std::uint8_t>(1 + Below(31)));  // controls, Enter, Tab
    return KeyEvent::Char(static_cast<std::uint8_t>(128 + Below(128)));           // code page 437 letters
  }

  std::mt19937 random_;
  std::vector<platform::KeyEvent> extended_;
  PropertyRunFigures figures_;
};

}  // namespace lexibravo::testing
