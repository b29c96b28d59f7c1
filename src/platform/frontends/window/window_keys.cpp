// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/window/window_keys.h"

#include <array>

namespace platform::window {
namespace {

// Links an SDL key to the name the shared key table uses.
struct NamedSdlKey {
  SDL_Keycode key;
  std::string_view name;  // as ActionOfPress knows it
};

// Both Enter keys share one name. Digits and punctuation are left out; they come from text input.
constexpr std::array<NamedSdlKey, 29> kNamedKeys = {{
    {SDLK_RETURN, "Enter"},  {SDLK_KP_ENTER, "Enter"},   {SDLK_BACKSPACE, "Backspace"}, {SDLK_TAB, "Tab"},
    {SDLK_ESCAPE, "Escape"}, {SDLK_PAUSE, "Pause"},      {SDLK_BACKSLASH, "Backslash"},
    {SDLK_UP, "Up"},         {SDLK_DOWN, "Down"},        {SDLK_LEFT, "Left"},           {SDLK_RIGHT, "Right"},
    {SDLK_HOME, "Home"},     {SDLK_END, "End"},          {SDLK_PAGEUP, "PageUp"},       {SDLK_PAGEDOWN, "PageDown"},
    {SDLK_INSERT, "Insert"}, {SDLK_DELETE, "Delete"},
    {SDLK_F1, "F1"},         {SDLK_F2, "F2"},            {SDLK_F3, "F3"},               {SDLK_F4, "F4"},
    {SDLK_F5, "F5"},         {SDLK_F6, "F6"},            {SDLK_F7, "F7"},               {SDLK_F8, "F8"},
    {SDLK_F9, "F9"},         {SDLK_F10, "F10"},          {SDLK_F11, "F11"},             {SDLK_F12, "F12"},
}};

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string_view NameOf(SDL_Keycode key) {
  // Letters are found by their offset from SDLK_a. For example, SDLK_c gives index 2, "C". The
  // name is always capital; Shift travels in the modifiers.
  if (key >= SDLK_a && key <= SDLK_z) return kLetters.substr(static_cast<std::size_t>(key - SDLK_a), 1);
  for (const NamedSdlKey& named : kNamedKeys) {
    if (named.key == key) return named.name;
  }
  // An empty name means the key has no action.
  return {};
}

// SDL tells the Alt keys apart: right Alt (or the mode key) is AltGr here,
// and types characters rather than Alt keys.
KeyModifiers ModifiersOf(Uint16 modifiers) {
  // Ctrl, Shift and the GUI key count on either side. Only left Alt counts as alt.
  return {
      .ctrl = (modifiers & KMOD_CTRL) != 0,
      .alt = (modifiers & KMOD_LALT) != 0,
      .alt_gr = (modifiers & (KMOD_RALT | KMOD_MODE)) != 0,
      .shift = (modifiers & KMOD_SHIFT) != 0,
      .meta = (modifiers & KMOD_GUI) != 0,
  };
}

}  // namespace

WindowKey KeyOfPress(SDL_Keycode key, Uint16 modifiers) {
  const std::string_view name = NameOf(key);
  // An unnamed key gives the default action, which HandleEvent treats as kNone.
  if (name.empty()) return {};
  return ActionOfPress(name, ModifiersOf(modifiers));
}

std::vector<KeyEvent> KeysOfText(std::string_view utf8, Uint16 modifiers) {
  // SDL's modifiers are turned into the shared ones, and the shared decoding does the rest.
  return platform::KeysOfText(utf8, ModifiersOf(modifiers));
}

}  // namespace platform::window
