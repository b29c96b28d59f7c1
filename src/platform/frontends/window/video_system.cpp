// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/window/video_system.h"

#include <SDL2/SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/frontend_choice.h"
#include "platform/frontends/window/display_open.h"
#include "platform/frontends/window/watchdog.h"

namespace platform::window {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
// The exit code of a display gone away, as of a closed window.
constexpr int kGoneExitCode = 255;

}  // namespace

VideoSystem::VideoSystem(Watchdog* watchdog) {
  // The stop signals go to the watchdog: SDL's handlers would set a flag that
  // a game stuck waiting for the display never reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Without a display SDL would fall back to an invisible window, and the
  // display libraries it probes would print on stderr.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const bool driver_chosen = driver != nullptr && *driver != '\0';
  if (!driver_chosen && !HasDisplay()) {
    throw WindowError("cannot open a window: no display (DISPLAY or WAYLAND_DISPLAY is not set)");
  }
  const DisplayNames names = DisplayNames::FromEnvironment();
  if (!driver_chosen) {
    // Only the display systems the environment names: a probe of the others
    // prints its failure on stderr.
    const bool has_wayland = !names.wayland.empty();
    const bool has_x11 = !names.x11.empty();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, has_wayland && has_x11 ? "x11,wayland" : has_wayland ? "wayland" : "x11");
  }
  const std::string where = driver_chosen ? std::string("SDL_VIDEODRIVER=") + driver : names.Naming();
  cannot_ = "cannot open a window on " + where;
  if (!names.x11.empty()) {
    x11_errors_.emplace(std::string(program_invocation_short_name) +
                            ": the window is gone: lost the connection to DISPLAY=" + names.x11,
                        kGoneExitCode);
  }
  int failed;
  std::string printed;
  {
    // The display libraries print their failures themselves; they become
    // part of the one line.
    StderrCapture capture;
    if (watchdog != nullptr) {
      watchdog->Opening(std::string(program_invocation_short_name) + ": " + cannot_ + ": the display does not answer",
                        capture.RealFd());
    }
    failed = SDL_InitSubSystem(kSubsystems);
    printed = capture.End();
  }
  if (failed != 0) {
    if (driver_chosen) throw WindowError(cannot_ + ": " + SDL_GetError());
    throw WindowError(OpenFailure(names, printed));
  }
  if (!printed.empty()) std::fputs(printed.c_str(), stderr);  // not the opening's failure: not ours to hide
  const std::string_view current = SDL_GetCurrentVideoDriver();
  if (!driver_chosen && (current == "offscreen" || current == "dummy")) {
    SDL_QuitSubSystem(kSubsystems);
    throw WindowError(cannot_ + ": no display answers");
  }
}

VideoSystem::~VideoSystem() { SDL_QuitSubSystem(kSubsystems); }

}  // namespace platform::window
