// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/window/window_keys.h"

#include <gtest/gtest.h>

namespace platform::window {
namespace {

using Kind = WindowKey::Kind;

// The event is compared only when kind is kKey; other kinds leave it default.
struct PressCase {
  const char* name;
  SDL_Keycode key;
  Uint16 modifiers;
  Kind kind;
  KeyEvent event;  // when kind is kKey
};

TEST(WindowKeysTest, KeyPressesMeanWhatThePcKeysMeant) {
  // Ctrl with a letter, with or without Shift, gives a control character. Plain and shifted
  // letters give no key, as they come as text. Right Alt, Mode, and Ctrl with right Alt count as
  // AltGr, so only left Alt makes Alt keys. Full screen takes F11 or Enter with either Alt. Pause
  // breaks only with Ctrl, and a modifier alone gives nothing.
  const PressCase cases[] = {
      {"Enter", SDLK_RETURN, KMOD_NONE, Kind::kKey, KeyEvent::Char(13)},
      {"keypad Enter", SDLK_KP_ENTER, KMOD_NONE, Kind::kKey, KeyEvent::Char(13)},
      {"Backspace", SDLK_BACKSPACE, KMOD_NONE, Kind::kKey, KeyEvent::Char(8)},
      {"Tab", SDLK_TAB, KMOD_NONE, Kind::kKey, KeyEvent::Char(9)},
      {"Escape", SDLK_ESCAPE, KMOD_NONE, Kind::kKey, KeyEvent::Char(27)},
      {"Ctrl-C is the character 3", SDLK_c, KMOD_LCTRL, Kind::kKey, KeyEvent::Char(3)},
      {"Ctrl-Z", SDLK_z, KMOD_RCTRL, Kind::kKey, KeyEvent::Char(26)},
      {"a letter comes as text", SDLK_q, KMOD_NONE, Kind::kNone, {}},
      {"a shifted letter comes as text", SDLK_q, KMOD_LSHIFT, Kind::kNone, {}},
      {"AltGr with a letter comes as text", SDLK_q, KMOD_LCTRL | KMOD_RALT, Kind::kNone, {}},
      {"right Alt is AltGr, no Alt key", SDLK_x, KMOD_RALT, Kind::kNone, {}},
      {"the mode key is AltGr", SDLK_x, KMOD_LALT | KMOD_MODE, Kind::kNone, {}},
      {"Alt+X", SDLK_x, KMOD_LALT, Kind::kKey, KeyEvent::Extended(45)},
      {"Up", SDLK_UP, KMOD_NONE, Kind::kKey, KeyEvent::Extended(72)},
      {"Page Down", SDLK_PAGEDOWN, KMOD_NONE, Kind::kKey, KeyEvent::Extended(81)},
      {"Delete", SDLK_DELETE, KMOD_NONE, Kind::kKey, KeyEvent::Extended(83)},
      {"F1", SDLK_F1, KMOD_NONE, Kind::kKey, KeyEvent::Extended(59)},
      {"F10", SDLK_F10, KMOD_NONE, Kind::kKey, KeyEvent::Extended(68)},
      {"End", SDLK_END, KMOD_NONE, Kind::kKey, KeyEvent::Extended(79)},
      {"Ctrl+Shift-C", SDLK_c, KMOD_LCTRL | KMOD_LSHIFT, Kind::kKey, KeyEvent::Char(3)},
      {"Ctrl+Break", SDLK_PAUSE, KMOD_LCTRL, Kind::kBreak, {}},
      {"Ctrl-\\", SDLK_BACKSLASH, KMOD_RCTRL, Kind::kBreak, {}},
      {"Pause alone is no break", SDLK_PAUSE, KMOD_NONE, Kind::kNone, {}},
      {"F11", SDLK_F11, KMOD_NONE, Kind::kFullScreen, {}},
      {"Alt+Enter", SDLK_RETURN, KMOD_LALT, Kind::kFullScreen, {}},
      {"right Alt+Enter", SDLK_RETURN, KMOD_RALT, Kind::kFullScreen, {}},
      {"F12", SDLK_F12, KMOD_NONE, Kind::kScreenshot, {}},
      {"Shift alone", SDLK_LSHIFT, KMOD_LSHIFT, Kind::kNone, {}},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowKey key = KeyOfPress(c.key, c.modifiers);
    EXPECT_EQ(key.kind, c.kind);
    // When no key is expected, key.key is not checked, so its contents do not matter there.
    if (c.kind == Kind::kKey) {
      EXPECT_EQ(key.key, c.event);
    }
  }
}

TEST(WindowKeysTest, TextBecomesCodePage437Characters) {
  struct TextCase {
    const char* name;
    const char* text;
    Uint16 modifiers;
    std::vector<KeyEvent> keys;
  };
  // Characters the code page lacks are skipped and later ones kept. AltGr text is kept, but text
  // with left Alt gives nothing, since the press already became an Alt key. A cut-off sequence
  // stops the text and keeps what came before it.
  const TextCase cases[] = {
      {"letters and digits", "q1Y", KMOD_NONE, {KeyEvent::Char('q'), KeyEvent::Char('1'), KeyEvent::Char('Y')}},
      {"accented letters of the code page", "\xC3\xA9\xC3\xB1", KMOD_NONE, {KeyEvent::Char(0x82), KeyEvent::Char(0xA4)}},
      {"what the code page lacks is dropped", "\xE2\x82\xAC" "a", KMOD_NONE, {KeyEvent::Char('a')}},
      {"AltGr's characters", "@", KMOD_RALT | KMOD_MODE, {KeyEvent::Char('@')}},
      {"Alt made it an Alt key", "x", KMOD_LALT, {}},
      {"a cut sequence ends the text", "a\xC3", KMOD_NONE, {KeyEvent::Char('a')}},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The vectors must match in order and in count, so a dropped or extra key fails the case.
    EXPECT_EQ(KeysOfText(c.text, c.modifiers), c.keys);
  }
}

}  // namespace
}  // namespace platform::window
