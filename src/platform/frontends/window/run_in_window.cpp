// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/window/run_in_window.h"

#include <SDL2/SDL.h>

#include <memory>

#include "platform/frontends/window/watchdog.h"
#include "platform/frontends/window/window_frontend.h"
#include "platform/speaker/speaker.h"
#include "platform/speech/make_voice.h"

namespace platform {

int RunInWindow(const Program& program, const WindowOptions& options, bool speak) {
  // First of all: threads started from here on (SDL's, the speaker's) leave
  // the stop signals to it. Last of all: it watches the closing too.
  window::Watchdog watchdog;
  // The speaker comes after the window, and goes before it.
  FrontendRun<Speaker> run;
  if (speak) run.SetVoice(MakeVoice());
  const int exit_code = run.Run(program, [&] { return std::make_unique<WindowFrontend>(options, &watchdog); });
  // The speaker and the window are gone; what SDL keeps besides its
  // subsystems (its D-Bus connection, its hints) goes too.
  SDL_Quit();
  return exit_code;
}

}  // namespace platform
