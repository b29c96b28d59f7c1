// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/display/display_profile.h"
#include "game/display/key_click.h"
#include "game/display/key_reading.h"
#include "game/quiz/answer_sounds.h"
#include "game/quiz/question_bank.h"
#include "game/quiz/game_texts.h"
#include "game/quiz/quiz.h"
#include "game/screens/screens.h"

namespace lexibravo {
namespace {

constexpr std::uint8_t kEscape = 27;
// The answer prompt is written at column 2 and is 27 characters long, so column 30 leaves one
// blank after it.
constexpr int kMarkColumn = 30, kPromptRow = 10;

bool IsAnswerKey(std::uint8_t key) { return key >= '1' && key <= '4'; }
// Called on the upper-cased key, so 'q' counts as 'Q'.
bool IsAcceptedKey(std::uint8_t key) { return IsAnswerKey(key) || key == 'Q' || key == kEscape; }

// Flickers a random half block beside the prompt until a key is waiting.
void AnimateWaitingMark(GameState& game) {
  platform::Console& c = game.Pc;
  do {
    // The colour profile draws a random colour each frame; monochrome always uses 15.
    SetForeground(game, c.RandomBelow(16), 15);
    c.MoveCursor(kMarkColumn, kPromptRow);
    c.DelayMs(15);
    // One of four glyphs from 220 up; the cursor is moved back each time, so every frame
    // overwrites the same cell.
    c.WriteText(static_cast<char>(220 + c.RandomBelow(4)));
  } while (!c.KeyWaiting());
}

// Asks to confirm quitting; ends the game on Y, otherwise erases the question.
void ConfirmQuit(GameState& game) {
  platform::Console& c = game.Pc;
  c.MoveCursor(23, 21);
  SetForeground(game, 15, 15);
  c.WriteText(text::kQuitQuestion);
  ReadKeyChar(game);
  Beep(game);
  // EndGame is called only on Y or y; any other key carries on and erases the question.
  if (UpCase(game.KeyChar) == 'Y') EndGame(game, false);
  c.MoveCursor(23, 21);
  c.WriteText(std::string(36, ' '));
}

// Waits until a digit 1-4 is read into KeyChar, handling rejected keys and
// declined quits on the way.
void ReadAnswerKey(GameState& game) {
  platform::Console& c = game.Pc;
  for (;;) {
    SetBackground(game, 0, 0);
    // Drops keys typed before the mark starts flickering.
    FlushKeys(game);
    AnimateWaitingMark(game);
    ReadKeyChar(game);
    FlushKeys(game);  // of several keys typed ahead, the last one counts
    // A rejected key plays the sweep when sound is on and goes back to flushing and waiting.
    if (!IsAcceptedKey(UpCase(game.KeyChar))) {
      if (game.SoundOn) PlayRejectedKeySweep(c);
      // Runs with sound off too, so no tone is left sounding.
      c.StopTone();
      continue;
    }
    SetForeground(game, 15, 15);
    c.MoveCursor(kMarkColumn, kPromptRow);
    // From here Escape is handled as Q, including the letter echoed beside the prompt.
    if (game.KeyChar == kEscape) game.KeyChar = 'Q';
    c.WriteText(static_cast<char>(UpCase(game.KeyChar)));
    Beep(game);
    // A digit returns with KeyChar still '1'..'4'; a declined quit goes round the loop again.
    if (UpCase(game.KeyChar) != 'Q') return;
    ConfirmQuit(game);
  }
}

// The note takes the prompt's row. Columns 2-31 are blanked, then the note is centred near column
// 39 with one space on each side: a 40-character note starts its space at 19, fills 20-59, and
// ends with a space at 60.
void ShowNote(GameState& game) {
  platform::Console& c = game.Pc;
  const auto& note = game.Bank.NoteText[game.CurrentQuestion];
  SetBackground(game, 0, 0);
  SetForeground(game, 0, 0);
  c.MoveCursor(2, kPromptRow);
  c.WriteText(std::string(30, ' '));
  SetForeground(game, 15, 0);
  SetBackground(game, 6, 7);
  c.MoveCursor(39 - static_cast<int>(note.Length()) / 2, kPromptRow);
  c.WriteText(' ');
  c.WriteText(note.View());
  c.WriteText(' ');
}

}  // namespace

// Reads a digit, highlights the chosen answer, scores it, shows the verdict and status, plays the
// effect and waits for a key. The game ends here when no misses are left.
void AnswerQuestion(GameState& game) {
  platform::Console& c = game.Pc;
  ReadAnswerKey(game);

  // KeyChar is '1'..'4' here, so ChosenAnswer is 1..4 and indexes AnswerRows and AnswerText
  // directly.
  game.ChosenAnswer = static_cast<std::int16_t>(game.KeyChar - '0');
  c.MoveCursor(6, game.AnswerRows[game.ChosenAnswer]);
  SetForeground(game, 14, 9);
  c.WriteText(game.Bank.AnswerText[game.CurrentQuestion][game.ChosenAnswer].View());

  bool wrong = true;
  ShortString<75> message;
  // The right answer follows from the position alone; for example, question 30 is right only with
  // answer 2.
  if (CorrectAnswerFor(game.CurrentQuestion) == game.ChosenAnswer) {
    if (!game.Bank.NoteText[game.CurrentQuestion].Empty()) ShowNote(game);
    wrong = false;
    message = text::kRightStart;
    ++game.CorrectCount;
    SetBackground(game, 1, 7);
    SetForeground(game, 10, 0);
    // Every tenth right answer (the 10th, 20th, and so on) adds a miss.
    if (game.CorrectCount % 10 == 0) {
      ++game.MissesLeft;
      message += text::kBonusEarned;
    }
  } else {
    SetBackground(game, 7, 7);
    SetForeground(game, 4, 0);
    message = text::kWrongStart;
    --game.MissesLeft;
    // Checked for exactly 0, after the decrement.
    if (game.MissesLeft == 0) message += text::kGameLost;
  }
  message += text::kMessageEnd;

  // Centred on column 40. A wrong answer that loses the game builds 29 + 26 + 2 = 57 characters
  // and starts at 40 - 28 = 12.
  c.MoveCursor(40 - static_cast<int>(message.Length()) / 2, 20);
  c.WriteText(message.View());
  ShowStatus(game, true);
  if (game.SoundOn) {
    if (wrong) {
      PlayWrongAnswerFall(c);
    } else {
      PlayRightAnswerRise(c);
    }
  }
  // Stops any tone the effects left running, whether sound is on or off.
  c.StopTone();

  SetForeground(game, 7, 7);
  SetBackground(game, 0, 0);
  c.MoveCursor(26, 22);
  c.WriteText(text::kContinuePrompt);
  // Any key continues; FlushKeys then throws away any further keys typed ahead.
  ReadKeyChar(game);
  Beep(game);
  FlushKeys(game);
  // The game ends only after the player has seen the losing message and pressed a key.
  if (game.MissesLeft == 0) EndGame(game, false);
}

}  // namespace lexibravo
