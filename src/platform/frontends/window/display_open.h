// SPDX-License-Identifier: GPL-2.0-or-later
// Saying why no window could be opened, in one line of the program's own:
// which display the environment names and what stands in the way. The display
// libraries report little (SDL: "x11 not available") or print on stderr
// themselves; the socket the display listens on tells more.
#pragma once

#include <optional>
#include <string>

namespace platform::window {

// The displays the environment names (empty when not named).
struct DisplayNames {
  std::string x11;          // DISPLAY
  std::string wayland;      // WAYLAND_DISPLAY
  std::string runtime_dir;  // XDG_RUNTIME_DIR, where Wayland's sockets live

  static DisplayNames FromEnvironment();
  // "DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0", or both joined by " or ".
  std::string Naming() const;
};

// Why nothing can be reached at the X display name ("nothing listens at
// /tmp/.X11-unix/X5 (No such file or directory)"), or nothing when its socket
// takes a connection or is not a local one.
std::optional<std::string> X11Unreachable(const std::string& display);
// The same for a Wayland display name.
std::optional<std::string> WaylandUnreachable(const std::string& display, const std::string& runtime_dir);

// "cannot open a window on DISPLAY=:5: nothing listens at ...". printed: what
// the display libraries printed on stderr meanwhile, the reason when the
// display could be reached.
std::string OpenFailure(const DisplayNames& names, const std::string& printed);

// Keeps what is written on stderr (descriptor 2) from the libraries while the
// display opens, to fold it into the program's one line.
class StderrCapture {
 public:
  StderrCapture();
  ~StderrCapture() { End(); }
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Puts stderr back; returns what was written meanwhile.
  std::string End();
  // Where stderr really goes, until End().
  int RealFd() const { return saved_ >= 0 ? saved_ : 2; }

 private:
  int saved_ = -1;
  int memory_ = -1;
};

}  // namespace platform::window
