// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/terminal/key_sequences.h"

#include <array>
#include <cctype>
#include <string_view>

namespace platform::terminal {
namespace {

// Scan code that ESC [ Z (Shift+Tab) is reported as, through kCsiLetterKeys.
constexpr std::uint8_t kShiftTab = 15;
constexpr std::uint8_t kAlt1 = 120;  // Alt+1..Alt+9, Alt+0, Alt+-, Alt+=: 120..131
// The keypad's Enter (ESC O M) reads as the character the main Enter key gives.
constexpr std::uint8_t kEnter = 13;

// Maps the number before a ~ final byte to its key.
struct NumberedKey {
  int number;
  KeyEvent key;
};

// Maps the final byte of a CSI, SS3 or Linux console sequence to its key.
struct LetteredKey {
  char final;
  KeyEvent key;
};

constexpr KeyEvent Ext(std::uint8_t scan) { return KeyEvent{true, scan}; }
constexpr KeyEvent Ch(char c) { return KeyEvent{false, static_cast<std::uint8_t>(c)}; }
// Counts from kF1, so F(1) is kF1 itself and F(10) is kF1 + 9; F11 and F12 are named directly in
// the tables.
constexpr KeyEvent F(int n) { return Ext(static_cast<std::uint8_t>(scan::kF1 + n - 1)); }

// ESC [ n ~: vt220, xterm, rxvt, tmux and the Linux console agree on these.
constexpr std::array<NumberedKey, 20> kTildeKeys = {{
    {1, Ext(scan::kHome)},   {2, Ext(scan::kInsert)},   {3, Ext(scan::kDelete)},
    {4, Ext(scan::kEnd)},    {5, Ext(scan::kPageUp)},   {6, Ext(scan::kPageDown)},
    {7, Ext(scan::kHome)},   {8, Ext(scan::kEnd)},      {11, F(1)},
    {12, F(2)},              {13, F(3)},                {14, F(4)},
    {15, F(5)},              {17, F(6)},                {18, F(7)},
    {19, F(8)},              {20, F(9)},                {21, F(10)},
    {23, Ext(scan::kF11)},   {24, Ext(scan::kF12)},
}};

// ESC [ letter and ESC [ 1 ; modifiers letter.
constexpr std::array<LetteredKey, 11> kCsiLetterKeys = {{
    {'A', Ext(scan::kUp)},  {'B', Ext(scan::kDown)}, {'C', Ext(scan::kRight)}, {'D', Ext(scan::kLeft)},
    {'H', Ext(scan::kHome)}, {'F', Ext(scan::kEnd)}, {'P', F(1)},             {'Q', F(2)},
    {'R', F(3)},             {'S', F(4)},            {'Z', Ext(kShiftTab)},
}};

// ESC O letter: cursor keys in application mode, F1-F4, the keypad in
// application mode.
constexpr std::array<LetteredKey, 28> kSs3Keys = {{
    {'A', Ext(scan::kUp)}, {'B', Ext(scan::kDown)}, {'C', Ext(scan::kRight)}, {'D', Ext(scan::kLeft)},
    {'H', Ext(scan::kHome)}, {'F', Ext(scan::kEnd)}, {'P', F(1)}, {'Q', F(2)}, {'R', F(3)}, {'S', F(4)},
    {'M', Ch(kEnter)}, {'X', Ch('=')}, {'j', Ch('*')}, {'k', Ch('+')}, {'l', Ch(',')},
    {'m', Ch('-')}, {'n', Ch('.')}, {'o', Ch('/')}, {'p', Ch('0')}, {'q', Ch('1')}, {'r', Ch('2')},
    {'s', Ch('3')}, {'t', Ch('4')}, {'u', Ch('5')}, {'v', Ch('6')}, {'w', Ch('7')}, {'x', Ch('8')},
    {'y', Ch('9')},
}};

// ESC [ [ letter: the Linux console's F1-F5.
constexpr std::array<LetteredKey, 5> kLinuxConsoleKeys = {{
    {'A', F(1)}, {'B', F(2)}, {'C', F(3)}, {'D', F(4)}, {'E', F(5)},
}};

// The PC's Alt chords beyond the letters, in scan code order.
constexpr std::string_view kAltSymbols = "1234567890-=";

// A linear scan over a table of LetteredKey entries; the first entry with the final byte wins, and
// a byte no entry has names no key.
std::optional<KeyEvent> Find(const auto& table, char final) {
  for (const auto& entry : table) {
    if (entry.final == final) return entry.key;
  }
  return std::nullopt;
}

}  // namespace

// Numbers with no entry, such as 9, 16 or 22, or 0 from an empty field, give no key.
std::optional<KeyEvent> TildeKey(int number) {
  for (const NumberedKey& entry : kTildeKeys) {
    if (entry.number == number) return entry.key;
  }
  return std::nullopt;
}

std::optional<KeyEvent> CsiLetterKey(char final) { return Find(kCsiLetterKeys, final); }
std::optional<KeyEvent> Ss3Key(char final) { return Find(kSs3Keys, final); }
std::optional<KeyEvent> LinuxConsoleKey(char final) { return Find(kLinuxConsoleKeys, final); }

std::optional<KeyEvent> AltKey(char c) {
  // The cast keeps isalpha defined for bytes above 0x7F; a letter with no scan code gives no key
  // rather than being looked up among the symbols.
  if (std::isalpha(static_cast<unsigned char>(c))) {
    if (auto scan_code = LetterScanCode(c)) return KeyEvent::Extended(*scan_code);
    return std::nullopt;
  }
  // The symbol's place in kAltSymbols is its offset from kAlt1: '-' is at 10, so Alt+- is 130.
  const std::size_t at = kAltSymbols.find(c);
  if (at == std::string_view::npos) return std::nullopt;
  return KeyEvent::Extended(static_cast<std::uint8_t>(kAlt1 + at));
}

}  // namespace platform::terminal
