// SPDX-License-Identifier: GPL-2.0-or-later
// A program in a window of its own (see window_frontend.h): RunInWindow opens
// the window around the program and keeps it showing the last screen after
// the program ends, until the player presses a key or closes it.
#pragma once

#include "platform/frontends/window/window_options.h"
#include "platform/run_program.h"

namespace platform {

// Runs program in a window and returns its exit code: the code of
// ProgramExit, 0 when it returns, 255 after the break key, a stop signal, the
// window's closing or the display's going away (with one line on stderr), 1
// when it fails or no window can be opened (one line on stderr). A stop
// signal ends it within a second even while the display does not answer; an
// opening of the display that gets no answer gives up after a few seconds.
// With speak, the screen is read aloud too (see speech/spoken_frontend.h).
int RunInWindow(const Program& program, const WindowOptions& options, bool speak = false);

}  // namespace platform
