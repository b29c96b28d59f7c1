#include "platform/frontends/browser/browser_press.h"

#include <emscripten.h>

#include <cstdint>

namespace platform::browser {
namespace {

constexpr int kExtendedBit = 1 << 8;
constexpr int kKindShift = 12;
constexpr int kKeepBit = 1 << 16;

}  // namespace

int PackPress(const BrowserKey& press) {
  return press.action.key.code | (press.action.key.extended ? kExtendedBit : 0) |
         (static_cast<int>(press.action.kind) << kKindShift) | (press.keep ? kKeepBit : 0);
}

KeyAction UnpackPress(int packed) {
  KeyAction action;
  action.kind = static_cast<KeyAction::Kind>((packed >> kKindShift) & 0xF);
  action.key = {(packed & kExtendedBit) != 0, static_cast<std::uint8_t>(packed & 0xFF)};
  return action;
}

}  // namespace platform::browser

// What a key press on the page means, asked by the page's key handler so it
// can keep the press from the browser (and toggle full screen) at once.
extern "C" EMSCRIPTEN_KEEPALIVE int lexibravo_press(const char* key, const char* code, int modifiers) {
  using namespace platform;
  const KeyModifiers held{(modifiers & 1) != 0, (modifiers & 2) != 0, (modifiers & 4) != 0, (modifiers & 8) != 0,
                          (modifiers & 16) != 0};
  return browser::PackPress(browser::KeyOfBrowserPress(key, code, held));
}
