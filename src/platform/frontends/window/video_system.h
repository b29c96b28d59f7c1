// SPDX-License-Identifier: GPL-2.0-or-later
// SDL's video system, opened on the display the environment names: only the
// display systems named there are tried (a probe of the others prints on
// stderr), SDL's stand-ins for a missing display (offscreen, dummy) are
// refused, and a failure is one line of the program's own saying where and
// why. While it is open, the X library's error handlers are the program's
// (see x11_errors.h).
#pragma once

#include <optional>
#include <string>

#include "platform/frontend.h"
#include "platform/frontends/window/x11_errors.h"

namespace platform::window {

class Watchdog;

// No window can be opened; what() is the one line for stderr.
struct WindowError : FrontendUnavailable {
  using FrontendUnavailable::FrontendUnavailable;
};

class VideoSystem {
 public:
  // Opens the video and event subsystems, or throws WindowError. With a
  // watchdog, the opening is watched: unless watchdog->Opened() follows in
  // time (the caller's, once its window stands), the process ends with a
  // line saying that the display does not answer.
  explicit VideoSystem(Watchdog* watchdog);
  // Closes them; the X library's error handlers go back after.
  ~VideoSystem();
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;

  // "cannot open a window on DISPLAY=:0", for what fails after the opening.
  const std::string& Cannot() const { return cannot_; }

 private:
  // From before SDL opens the display to after it closes it.
  std::optional<X11ErrorWatch> x11_errors_;
  std::string cannot_;
};

}  // namespace platform::window
