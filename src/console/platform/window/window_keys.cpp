/*
 * Turns SDL key presses and SDL text-input strings into the PC-style keystrokes the console
 * expects. KeyOfPress checks the window's own keys first (break, full screen, screenshot). It then
 * handles the control characters, Ctrl and left-Alt letters, and finally the extended keys, looked
 * up by name through kExtendedKeys and ExtendedKeyNamed. Anything else, plain letters included,
 * yields kNone so that it can arrive through KeysOfText instead. KeysOfText decodes UTF-8 by hand
 * and keeps only the code points UnicodeToCp437 maps to a byte. Both functions take the SDL
 * modifier mask and share LeftAlt's idea of which Alt counts.
 */
#include "console/platform/window/window_keys.h"

#include <array>

#include "console/platform/cp437.h"

namespace platform::window {
namespace {

struct NamedSdlKey {
  SDL_Keycode key;
  std::string_view name;  // as ExtendedKeyNamed knows it
};

// Holds the cursor keys, the editing keys and F1-F10. F11 and F12 are claimed by the window before
// this table is searched.
constexpr std::array<NamedSdlKey, 20> kExtendedKeys = {{
    {SDLK_UP, "Up"},         {SDLK_DOWN, "Down"},       {SDLK_LEFT, "Left"},   {SDLK_RIGHT, "Right"},
    {SDLK_HOME, "Home"},     {SDLK_END, "End"},         {SDLK_PAGEUP, "PageUp"}, {SDLK_PAGEDOWN, "PageDown"},
    {SDLK_INSERT, "Insert"}, {SDLK_DELETE, "Delete"},   {SDLK_F1, "F1"},       {SDLK_F2, "F2"},
    {SDLK_F3, "F3"},         {SDLK_F4, "F4"},           {SDLK_F5, "F5"},       {SDLK_F6, "F6"},
    {SDLK_F7, "F7"},         {SDLK_F8, "F8"},           {SDLK_F9, "F9"},       {SDLK_F10, "F10"},
}};

WindowKey Key(KeyEvent key) { return {WindowKey::Kind::kKey, key}; }

// A left Alt seen together with KMOD_MODE does not count, which keeps AltGr typing out of the
// Alt-key path.
bool LeftAlt(Uint16 modifiers) { return (modifiers & KMOD_LALT) != 0 && (modifiers & KMOD_MODE) == 0; }

}  // namespace

WindowKey KeyOfPress(SDL_Keycode key, Uint16 modifiers) {
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;
  const bool alt = (modifiers & KMOD_ALT) != 0;
  if (ctrl && (key == SDLK_PAUSE || key == SDLK_BACKSLASH)) return {WindowKey::Kind::kBreak, {}};
  // Either Alt key with Enter toggles full screen. This test comes ahead of the plain Enter case
  // below, which would otherwise send 13.
  if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
    return {WindowKey::Kind::kFullScreen, {}};
  }
  if (key == SDLK_F12) return {WindowKey::Kind::kScreenshot, {}};

  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      // Keypad Enter gives the same 13 as Return.
      return Key(KeyEvent::Char(13));
    case SDLK_BACKSPACE:
      return Key(KeyEvent::Char(8));
    case SDLK_TAB:
      return Key(KeyEvent::Char(9));
    case SDLK_ESCAPE:
      return Key(KeyEvent::Char(27));
    default:
      break;
  }
  // Relies on SDLK_a..SDLK_z being consecutive, so key - SDLK_a is 0 for a and 25 for z.
  if (key >= SDLK_a && key <= SDLK_z) {
    const char letter = static_cast<char>('A' + (key - SDLK_a));
    // Ctrl+C is the ordinary character 3, as on the PC; AltGr is no Ctrl.
    if (ctrl && !alt) return Key(KeyEvent::Char(static_cast<std::uint8_t>(letter - 'A' + 1)));
    if (LeftAlt(modifiers) && !ctrl) {
      // A letter LetterScanCode has no code for falls through to kNone.
      if (auto code = LetterScanCode(letter)) return Key(KeyEvent::Extended(*code));
    }
    // Plain and shifted letters give kNone, because their character comes as text.
    return {};
  }
  for (const NamedSdlKey& named : kExtendedKeys) {
    if (named.key == key) {
      // A name ExtendedKeyNamed does not know lets the loop go on, and it ends in kNone.
      if (auto extended = ExtendedKeyNamed(named.name)) return Key(*extended);
    }
  }
  return {};
}

std::vector<KeyEvent> KeysOfText(std::string_view utf8, Uint16 modifiers) {
  std::vector<KeyEvent> keys;
  // The whole string is dropped under left Alt, since KeyOfPress already made that press an
  // extended key.
  if (LeftAlt(modifiers)) return keys;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte sets the length: 0xxxxxxx gives 1, 110xxxxx gives 2, 1110xxxx gives 3 and
    // 11110xxx gives 4. A continuation byte or any other lead gives 0.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // A bad lead byte, or a sequence cut off at the end, stops decoding; the characters already
    // decoded are kept. Continuation bytes are not checked.
    if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) break;  // SDL sends whole UTF-8
    // 0x7F >> length keeps the lead byte's payload: 0x1F, 0x0F or 0x07. For example, C3 A9 gives
    // ((0xC3 & 0x1F) << 6) | (0xA9 & 0x3F) = 0xE9.
    char32_t code_point = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) code_point = (code_point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += static_cast<std::size_t>(length);
    if (code_point < 0x20 || code_point == 0x7F) continue;  // controls come from key presses
    // Characters with no code page 437 byte are skipped without notice.
    if (auto byte = UnicodeToCp437(code_point)) keys.push_back(KeyEvent::Char(*byte));
  }
  return keys;
}

}  // namespace platform::window
