// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/terminal/key_decoder.h"

#include <cctype>
#include <charconv>
#include <vector>

#include "platform/cp437.h"
#include "platform/frontends/terminal/key_sequences.h"

namespace platform::terminal {
namespace {

constexpr std::uint8_t kEscape = 0x1B;
constexpr std::uint8_t kBell = 0x07;
constexpr std::uint8_t kCancel = 0x18;      // CAN and SUB abandon a control string
constexpr std::uint8_t kSubstitute = 0x1A;
constexpr int kMouseReportBytes = 3;        // button, column, row after ESC [ M
constexpr std::uint8_t kDelete = 0x7F;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kCtrlAtScan = 3;  // Ctrl-@ (Ctrl-Space) reads as 0, 3 on the PC

// Modifier bits of a reported key, after subtracting 1 as terminals send them.
constexpr int kModAlt = 2;
constexpr int kModCtrl = 4;

bool IsParameter(std::uint8_t b) { return b >= 0x30 && b <= 0x3F; }
bool IsIntermediate(std::uint8_t b) { return b >= 0x20 && b <= 0x2F; }
bool IsFinal(std::uint8_t b) { return b >= 0x40 && b <= 0x7E; }
// DCS, OSC, SOS, PM and APC: strings a terminal sends as replies.
bool StartsControlString(std::uint8_t b) { return b == 'P' || b == ']' || b == 'X' || b == '^' || b == '_'; }

// "1;5" -> {1, 5}; an empty field is 0.
std::vector<int> Numbers(std::string_view text) {
  std::vector<int> numbers;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(';', start), text.size());
    int value = 0;
    std::from_chars(text.data() + start, text.data() + end, value);
    numbers.push_back(value);
    start = end + 1;
  }
  return numbers;
}

}  // namespace

KeyDecoder::KeyDecoder(std::chrono::milliseconds escape_delay, bool utf8)
    : escape_delay_(escape_delay), utf8_(utf8) {}

std::optional<KeyEvent> KeyDecoder::NextKey() {
  if (keys_.empty()) return std::nullopt;
  const KeyEvent key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyDecoder::Feed(std::string_view bytes, Clock::time_point now) {
  for (char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (mouse_bytes_left_ > 0) {
      --mouse_bytes_left_;
      escape_at_ = now;  // a report still arriving
    } else if (in_string_) {
      ControlString(byte, now);
    } else if (sequence_.empty()) {
      Ground(byte, now);
    } else {
      Sequence(byte, now);
    }
  }
}

void KeyDecoder::Ground(std::uint8_t byte, Clock::time_point now) {
  // In some locales (GB18030) the bytes inside a character include ASCII:
  // they belong to the character, not to keys of their own.
  if (byte >= 0x80 || utf8_decoder_.InCharacter() || (!utf8_ && !std::mbsinit(&mb_state_))) {
    Multibyte(byte, now);
    return;
  }
  switch (byte) {
    case kEscape:
      sequence_.assign(1, static_cast<char>(kEscape));
      escape_at_ = now;
      return;
    case kBreakChord:
      break_seen_ = true;
      return;
    case 0:
      Push(KeyEvent::Extended(kCtrlAtScan));
      return;
    case kDelete:
      Push(KeyEvent::Char(kBackspace));  // what most terminals send for Backspace
      return;
    default:
      Push(KeyEvent::Char(byte));
  }
}

void KeyDecoder::Sequence(std::uint8_t byte, Clock::time_point now) {
  if (sequence_.size() >= kLongestSequence) {
    // Too long to mean a key: the rest of it goes unread, up to its end.
    if (IsParameter(byte) || IsIntermediate(byte)) return;
    sequence_.clear();
    if (!IsFinal(byte)) Ground(byte, now);
    return;
  }
  sequence_ += static_cast<char>(byte);
  const std::size_t n = sequence_.size();
  const auto introducer = static_cast<std::uint8_t>(sequence_[1]);

  if (n == 2) {
    if (introducer == '[' || introducer == 'O') return;
    if (StartsControlString(introducer)) {
      // Alt with P or X too, should the terminal fall silent after it.
      in_string_ = true;
      string_length_ = 0;
      string_escape_ = false;
      escape_at_ = now;
      return;
    }
    sequence_.clear();
    if (introducer == kEscape) {  // Escape twice: the first stands alone
      Push(KeyEvent::Char(kEscape));
      Ground(kEscape, now);
    } else if (auto alt = AltKey(static_cast<char>(introducer))) {
      Push(*alt);
    } else if (introducer < 0x20 || introducer >= kDelete) {
      Push(KeyEvent::Char(kEscape));
      Ground(introducer, now);
    }  // Alt with any other printable character has no PC key
    return;
  }

  // A byte that cannot continue the sequence ends it unread and starts anew.
  const bool linux_key = introducer == '[' && sequence_[2] == '[';
  if (!linux_key && !IsParameter(byte) && !IsIntermediate(byte) && !IsFinal(byte)) {
    sequence_.clear();
    Ground(byte, now);
    return;
  }
  if (linux_key) {
    if (n == 4) {
      if (auto key = LinuxConsoleKey(static_cast<char>(byte))) Push(*key);
      sequence_.clear();
    }
    return;
  }
  if (!IsFinal(byte)) return;
  if (introducer == '[') {
    FinishCsi();
  } else {
    FinishSs3();
  }
  sequence_.clear();
}

void KeyDecoder::ControlString(std::uint8_t byte, Clock::time_point now) {
  escape_at_ = now;  // a string still arriving is no lone Escape
  if (string_escape_) {
    string_escape_ = false;
    in_string_ = false;
    sequence_.clear();
    if (byte == '\\') return;  // ESC \ ends it
    // Any other Escape abandons the string and starts a sequence of its own.
    Ground(kEscape, now);
    Sequence(byte, now);
    return;
  }
  ++string_length_;
  if (byte == kEscape) {
    string_escape_ = true;
  } else if (byte == kBell || byte == kCancel || byte == kSubstitute) {
    in_string_ = false;
    sequence_.clear();
  }
}

void KeyDecoder::FinishCsi() {
  const std::string_view body = std::string_view(sequence_).substr(2, sequence_.size() - 3);
  const char final = sequence_.back();
  if (final == 'M' && body.empty()) {  // an X10 mouse report: three raw bytes follow
    mouse_bytes_left_ = kMouseReportBytes;
    return;
  }
  if (final == 'u' && !body.empty() && body[0] == '?') {
    key_reports_answered_ = true;  // the answer to the keyboard protocol's query
    return;
  }
  // Private parameters (reports, mouse) and intermediates name no key.
  if (!body.empty() && (body[0] < '0' || body[0] > ';')) return;
  for (char c : body) {
    if (IsIntermediate(static_cast<std::uint8_t>(c))) return;
  }
  const std::vector<int> numbers = Numbers(body);
  const int modifiers = numbers.size() > 1 ? numbers[1] : 0;
  if (final == '~') {
    if (numbers[0] == 27 && numbers.size() == 3) {  // xterm's modifyOtherKeys
      ReportedKey(numbers[2], modifiers);
    } else if (auto key = TildeKey(numbers[0])) {
      Push(*key);
    }
  } else if (final == 'u') {
    ReportedKey(numbers[0], modifiers);
  } else if (numbers[0] <= 1) {
    // A letter key comes as CSI letter or CSI 1 ; modifiers letter; a first
    // number above 1 is a report (the cursor's position), no key.
    if (auto key = CsiLetterKey(final)) Push(*key);  // Shift, Ctrl and Alt read as the keys themselves
  }
}

void KeyDecoder::FinishSs3() {
  if (auto key = Ss3Key(sequence_.back())) Push(*key);
}

void KeyDecoder::ReportedKey(int code, int modifiers) {
  const int mods = modifiers > 0 ? modifiers - 1 : 0;
  if (code == kPauseKeyCode) {
    if (mods & kModCtrl) break_seen_ = true;
    return;
  }
  if (code <= 0 || code > 0x10FFFF) return;
  if (code == kEscape) {
    Push(KeyEvent::Char(kEscape));
    return;
  }
  if (code < 0x80 && std::isalpha(code)) {
    if (mods & kModCtrl) {
      Ground(static_cast<std::uint8_t>(code & 0x1F), escape_at_);
      return;
    }
    if (mods & kModAlt) {
      if (auto alt = AltKey(static_cast<char>(code))) Push(*alt);
      return;
    }
  }
  if (code < 0x80) {
    if ((mods & kModCtrl) && code == '\\') {
      break_seen_ = true;
    } else {
      Ground(static_cast<std::uint8_t>(code), escape_at_);
    }
    return;
  }
  Unicode(static_cast<char32_t>(code));
}

void KeyDecoder::Settle(Clock::time_point now) {
  if (!SettleDeadline() || now < *SettleDeadline()) return;
  mouse_bytes_left_ = 0;  // a report cut short: what comes next is keys
  if (in_string_) {
    // Nothing came after ESC P or ESC X: Alt with the letter. A string cut
    // short names no key.
    if (string_length_ == 0) {
      if (auto alt = AltKey(sequence_[1])) Push(*alt);
    }
    in_string_ = false;
  } else if (sequence_.size() == 1) {
    Push(KeyEvent::Char(kEscape));
  } else if (sequence_ == "\x1bO") {
    if (auto alt = AltKey('O')) Push(*alt);
  }  // an unfinished sequence names no key
  sequence_.clear();
}

std::optional<KeyDecoder::Clock::time_point> KeyDecoder::SettleDeadline() const {
  if (sequence_.empty() && mouse_bytes_left_ == 0) return std::nullopt;
  return escape_at_ + escape_delay_;
}

void KeyDecoder::Multibyte(std::uint8_t byte, Clock::time_point now) {
  if (!utf8_) {
    const char c = static_cast<char>(byte);
    const bool continuing = !std::mbsinit(&mb_state_);
    wchar_t wide = 0;
    const std::size_t result = std::mbrtowc(&wide, &c, 1, &mb_state_);
    if (result == static_cast<std::size_t>(-2)) return;
    if (result == static_cast<std::size_t>(-1)) {
      // A broken character is dropped; a byte that only broke one already
      // begun starts afresh.
      mb_state_ = {};
      if (continuing) Ground(byte, now);
      return;
    }
    Unicode(static_cast<char32_t>(wide));
    return;
  }
  switch (utf8_decoder_.Feed(byte)) {
    case Utf8Decoder::Step::kMore:
    case Utf8Decoder::Step::kMalformed:  // dropped
      return;
    case Utf8Decoder::Step::kCharacter:
      Unicode(utf8_decoder_.Character());
      return;
    case Utf8Decoder::Step::kBroken:  // the broken character is dropped, this byte kept
      Ground(byte, now);
      return;
  }
}

void KeyDecoder::Unicode(char32_t code_point) {
  if (code_point < 0x80) {
    Ground(static_cast<std::uint8_t>(code_point), escape_at_);
    return;
  }
  if (auto byte = UnicodeToCp437(code_point)) Push(KeyEvent::Char(*byte));
}

}  // namespace platform::terminal
