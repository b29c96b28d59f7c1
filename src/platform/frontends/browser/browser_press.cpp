// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/browser/browser_press.h"

#include <emscripten.h>

#include <cstdint>

#include "platform/frontends/browser/browser_keys.h"
#include "platform/frontends/browser/page_bridge.h"

namespace platform::browser {
namespace {

constexpr int kExtendedBit = 1 << 8;
constexpr int kKindShift = 12;

}  // namespace

int PackPress(const KeyAction& action) {
  return action.key.code | (action.key.extended ? kExtendedBit : 0) | (static_cast<int>(action.kind) << kKindShift);
}

KeyAction UnpackPress(int packed) {
  KeyAction action;
  action.kind = static_cast<KeyAction::Kind>((packed >> kKindShift) & 0xF);
  action.key = {(packed & kExtendedBit) != 0, static_cast<std::uint8_t>(packed & 0xFF)};
  return action;
}

}  // namespace platform::browser

// key and code: the DOM event's; the flags: its modifier keys, as
// browser_keys.h names them. Returns whether the page must keep the press
// from the browser (preventDefault).
extern "C" EMSCRIPTEN_KEEPALIVE bool lexibravo_press(const char* key, const char* code, bool ctrl, bool alt,
                                                     bool alt_gr, bool shift, bool meta) {
  using namespace platform;
  const browser::BrowserKey press = browser::KeyOfBrowserPress(key, code, {ctrl, alt, alt_gr, shift, meta});
  switch (press.action.kind) {
    case KeyAction::Kind::kKey:
    case KeyAction::Kind::kBreak:
      browser::page::QueuePress(browser::PackPress(press.action));
      break;
    case KeyAction::Kind::kFullScreen:
      browser::page::ToggleFullScreen();
      break;
    case KeyAction::Kind::kNone:
    case KeyAction::Kind::kScreenshot:  // the browser takes none (browser_keys.h)
      break;
  }
  return press.keep;
}
