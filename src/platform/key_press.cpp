#include "platform/key_press.h"

#include <array>

#include "platform/cp437.h"

namespace platform {
namespace {

struct ControlKey {
  std::string_view name;
  std::uint8_t character;
};

constexpr std::array<ControlKey, 4> kControlKeys = {{
    {"Enter", 13},
    {"Backspace", 8},
    {"Tab", 9},
    {"Escape", 27},
}};

KeyAction Key(KeyEvent key) { return {KeyAction::Kind::kKey, key}; }

std::optional<char> LetterNamed(std::string_view name) {
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return name[0];
  return std::nullopt;
}

// The smallest code point each UTF-8 length may carry: shorter forms are malformed.
constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

KeyAction ActionOfPress(std::string_view name, KeyModifiers held) {
  const bool any_alt = held.alt || held.alt_gr;
  if (held.ctrl && (name == "Pause" || name == "Backslash")) return {KeyAction::Kind::kBreak, {}};
  if (name == "F11" || (any_alt && name == "Enter")) return {KeyAction::Kind::kFullScreen, {}};
  if (name == "F12") return {KeyAction::Kind::kScreenshot, {}};

  for (const ControlKey& control : kControlKeys) {
    if (control.name == name) return Key(KeyEvent::Char(control.character));
  }
  if (auto letter = LetterNamed(name)) {
    // Ctrl+C is the ordinary character 3, as on the PC; AltGr is no Ctrl.
    if (held.ctrl && !any_alt) return Key(KeyEvent::Char(static_cast<std::uint8_t>(*letter - 'A' + 1)));
    if (held.alt && !held.alt_gr && !held.ctrl) {
      if (auto code = LetterScanCode(*letter)) return Key(KeyEvent::Extended(*code));
    }
    return {};
  }
  if (auto extended = ExtendedKeyNamed(name)) return Key(*extended);
  return {};
}

std::optional<KeyEvent> KeyOfTyped(char32_t character, KeyModifiers held) {
  if (held.alt && !held.alt_gr) return std::nullopt;
  // The code page's way back has no controls: those come from presses.
  if (auto byte = UnicodeToCp437(character)) return KeyEvent::Char(*byte);
  return std::nullopt;
}

std::vector<KeyEvent> KeysOfText(std::string_view utf8, KeyModifiers held) {
  std::vector<KeyEvent> keys;
  std::size_t at = 0;
  while (auto character = NextCodePoint(utf8, at)) {
    if (auto key = KeyOfTyped(*character, held)) keys.push_back(*key);
  }
  return keys;
}

std::optional<char32_t> NextCodePoint(std::string_view utf8, std::size_t& at) {
  if (at >= utf8.size()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(utf8[at]);
  const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > utf8.size()) return std::nullopt;
  char32_t code_point = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(utf8[at + k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code_point = (code_point << 6) | (next & 0x3F);
  }
  if (code_point < kLeastOfLength[length] || code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF)) {
    return std::nullopt;
  }
  at += length;
  return code_point;
}

}  // namespace platform
