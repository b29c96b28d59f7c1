// SPDX-License-Identifier: GPL-2.0-or-later
// Turns the bytes a terminal sends into PC keystrokes: characters in code page
// 437, control characters, extended keys by scan code and the break chord. A
// lone Escape is told from the start of a sequence by the time that passes
// before the next byte. What a terminal sends on its own or on another
// program's request (reports, control strings, mouse reports) is no key and
// is dropped whole.
#pragma once

#include <chrono>
#include <cstdint>
#include <cwchar>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/keys.h"
#include "platform/utf8.h"

namespace platform::terminal {

// Ctrl-\ acts as Ctrl-Break: every terminal can type it, and in raw mode it
// reaches the program as this byte instead of a signal.
inline constexpr std::uint8_t kBreakChord = 0x1C;

class KeyDecoder {
 public:
  using Clock = std::chrono::steady_clock;

  // utf8: the terminal's characters are UTF-8; otherwise the C library
  // decodes them in the current locale.
  KeyDecoder(std::chrono::milliseconds escape_delay, bool utf8);

  // Bytes as they were read. Bytes read together continue an escape sequence
  // whatever time has passed, since they may have waited in the terminal.
  void Feed(std::string_view bytes, Clock::time_point now);
  // Once the terminal has nothing more to read: an Escape older than the
  // delay is a key of its own (or Alt with O or [).
  void Settle(Clock::time_point now);
  // When Settle next has work, if an Escape is waiting.
  std::optional<Clock::time_point> SettleDeadline() const;

  std::optional<KeyEvent> NextKey();
  bool HasKey() const { return !keys_.empty(); }
  bool BreakSeen() const { return break_seen_; }
  // The terminal answered the query of the keyboard protocol that reports
  // every key unambiguously (ESC [ ? flags u), so it speaks it.
  bool KeyReportsAnswered() const { return key_reports_answered_; }

  // Longer escape sequences are no key: they are dropped whole.
  static constexpr std::size_t kLongestSequence = 64;

 private:
  void Ground(std::uint8_t byte, Clock::time_point now);
  void Sequence(std::uint8_t byte, Clock::time_point now);
  void ControlString(std::uint8_t byte, Clock::time_point now);
  void FinishCsi();
  void FinishSs3();
  void ReportedKey(int code, int modifiers);  // ESC [ code ; modifiers u
  void Multibyte(std::uint8_t byte, Clock::time_point now);
  void Unicode(char32_t code_point);
  void Push(KeyEvent key) { keys_.push_back(key); }

  std::chrono::milliseconds escape_delay_;
  bool utf8_;
  std::deque<KeyEvent> keys_;
  bool break_seen_ = false;
  bool key_reports_answered_ = false;
  std::string sequence_;  // an escape sequence so far, from its ESC
  // A control string (ESC P, ], X, ^ or _ up to BEL or ESC \\), read but not
  // kept: its length, and whether its last byte was an Escape.
  bool in_string_ = false;
  std::size_t string_length_ = 0;
  bool string_escape_ = false;
  int mouse_bytes_left_ = 0;  // of an X10 mouse report, after ESC [ M
  Clock::time_point escape_at_{};
  Utf8Decoder utf8_decoder_;
  std::mbstate_t mb_state_{};
};

}  // namespace platform::terminal
