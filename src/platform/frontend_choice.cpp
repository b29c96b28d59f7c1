// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontend_choice.h"

#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace {

bool Named(const char* variable) {
  const char* value = std::getenv(variable);
  // A variable that is set but empty counts as absent.
  return value != nullptr && *value != '\0';
}

}  // namespace

std::optional<FrontendKind> ChooseFrontend(std::optional<FrontendKind> forced, bool on_terminal, bool has_display) {
  // A forced choice is returned even with no terminal or display.
  if (forced) return forced;
  if (on_terminal) return FrontendKind::kTerminal;
  if (has_display) return FrontendKind::kWindow;
  return std::nullopt;
}

// Both standard input and standard output must be terminals. Redirecting either one falls through
// to a window, or to nothing.
bool OnTerminal() { return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1; }

bool HasDisplay() { return Named("DISPLAY") || Named("WAYLAND_DISPLAY"); }

}  // namespace platform
