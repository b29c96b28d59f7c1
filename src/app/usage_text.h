// SPDX-License-Identifier: GPL-2.0-or-later
// What --help and --version print: the program's options and the keys a
// player needs before the game's own screens explain the rest.
#pragma once

#include <string_view>

namespace lexibravo {

inline constexpr std::string_view kUsageText = R"(Usage: lexibravo [OPTION]...
A multiple-choice vocabulary quiz on the 80 x 25 text screen of an old PC,
with its speaker: a hundred questions, ten misses, a bonus miss for every ten
right answers. Started from a terminal it plays there (at least 80 x 25, with
a UTF-8 locale); started without one, it opens a window that draws the screen
as a VGA card did.

Options:
      --terminal         play in this terminal, whatever else there is
      --window           play in a window, even when started from a terminal
      --fullscreen       start the window full screen
      --square-pixels    show the window's picture with square pixels at a
                         whole scale, not at the monitor's 4:3
      --phosphor=COLOUR  the monochrome monitor's colour in the window:
                         white (the default), green or amber
      --speak            read the screen aloud through speech-dispatcher,
                         in the terminal or the window
  -h, --help             show this help and exit
  -V, --version          show the version and exit

Keys:
  M, N                   on the set-up screen: monochrome, sound off
  1 to 4                 answer a question; Q or Esc quits, then Y confirms
  Ctrl-\ or Ctrl-Break   break off the program (exit code 255)
  Alt+Enter or F11       full screen, in the window
  F12                    save a screenshot as a PNG file in the current
                         folder, in the window
  F9                     with --speak: say the last words spoken again

Exit status: 0 when the game ends, 255 after the break key or a stop signal,
1 when the game cannot be shown, 2 for a fault in the options.
See lexibravo(6) for more.
)";

// Follows the line "lexibravo VERSION".
inline constexpr std::string_view kLicenceText =
    R"(Free software under the GNU General Public License, version 2 or later;
its VGA font under the GNU General Public License, version 2.
There is NO WARRANTY, to the extent permitted by law.
)";

}  // namespace lexibravo
