// SPDX-License-Identifier: GPL-2.0-or-later
// What the key-table tests expect, by name: the modifiers held and the
// actions a press may mean.
#pragma once

#include <cstdint>
#include <ostream>

#include "platform/key_press.h"

namespace platform {

inline void PrintTo(const KeyAction& action, std::ostream* out) {
  *out << "kind " << static_cast<int>(action.kind) << (action.key.extended ? " extended " : " char ")
       << static_cast<int>(action.key.code);
}

namespace key_actions {

using Kind = KeyAction::Kind;

inline constexpr KeyModifiers kNothing{};
inline constexpr KeyModifiers kCtrl{.ctrl = true};
inline constexpr KeyModifiers kShift{.shift = true};
inline constexpr KeyModifiers kAlt{.alt = true};
inline constexpr KeyModifiers kAltGr{.alt_gr = true};
inline constexpr KeyModifiers kCtrlShift{.ctrl = true, .shift = true};
inline constexpr KeyModifiers kCtrlAlt{.ctrl = true, .alt = true};
inline constexpr KeyModifiers kMeta{.meta = true};
// AltGr as some systems report it: Ctrl and Alt besides AltGraph.
inline constexpr KeyModifiers kAltGrAsCtrlAlt{.ctrl = true, .alt = true, .alt_gr = true};

inline KeyAction Char(std::uint8_t c) { return {Kind::kKey, KeyEvent::Char(c)}; }
inline KeyAction Extended(std::uint8_t scan_code) { return {Kind::kKey, KeyEvent::Extended(scan_code)}; }
inline constexpr KeyAction kNoAction{};
inline constexpr KeyAction kBreak{Kind::kBreak, {}};
inline constexpr KeyAction kFullScreen{Kind::kFullScreen, {}};
inline constexpr KeyAction kScreenshot{Kind::kScreenshot, {}};

}  // namespace key_actions
}  // namespace platform
