// SPDX-License-Identifier: GPL-2.0-or-later
// What the X library reports to its error handlers while the window is on an
// X display. The server's going away ends the game as a closed window does,
// with one line of the program's own, instead of Xlib's message and exit
// code 1. And SDL's wake-up message to its own window, sent on a second
// connection, may reach the server just after the window's destruction on
// the first: that BadWindow is no failure of the game's, where Xlib's
// default handler would end it with exit code 1 as it closes.
#pragma once

#include <string>

namespace platform::window {

class X11ErrorWatch {
 public:
  // Installs the handlers, before SDL opens the display: SDL keeps the
  // handler it finds and puts it back before it closes its connections. On
  // the server's going away, line and a newline go to stderr and the process
  // ends with exit_code. One watch at a time.
  X11ErrorWatch(const std::string& line, int exit_code);
  // Puts back the handlers found; SDL has closed the display by then.
  ~X11ErrorWatch();
  X11ErrorWatch(const X11ErrorWatch&) = delete;
  X11ErrorWatch& operator=(const X11ErrorWatch&) = delete;
};

}  // namespace platform::window
