// SPDX-License-Identifier: GPL-2.0-or-later
// The program's command line: which console to play on and how the window
// shows the screen, or a request for the help or the version. The game itself
// has no options: its set-up screen asks its own questions.
#pragma once

#include <optional>
#include <string>

#include "platform/frontend_choice.h"
#include "platform/frontends/window/window_options.h"

namespace lexibravo {

enum class Request { kPlay, kHelp, kVersion };

struct CommandLine {
  Request request = Request::kPlay;
  std::optional<platform::FrontendKind> frontend;  // nothing: chosen by what the process has
  platform::WindowOptions window;
  bool speak = false;  // the screen read aloud
};

// The command line, or what is wrong with it: a few words naming the first
// word at fault, without the program's name.
struct ParsedCommandLine {
  CommandLine line;
  std::optional<std::string> error;
};

// Reads argv with getopt_long, once per process. Any fault wins over --help
// and --version, and --help over --version, wherever they stand.
ParsedCommandLine ParseCommandLine(int argc, char** argv);

}  // namespace lexibravo
