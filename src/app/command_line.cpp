// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/command_line.h"

#include <getopt.h>

#include <cstring>
#include <string_view>

#include "platform/picture/phosphor_names.h"

namespace lexibravo {
namespace {

// Above every character, so getopt's own returns ('?', ':' and short options)
// cannot collide with them.
enum LongOnly { kTerminal = 256, kWindow, kFullScreen, kSquarePixels, kPhosphor, kSpeak };

const option kOptions[] = {
    {"terminal", no_argument, nullptr, kTerminal},
    {"window", no_argument, nullptr, kWindow},
    {"fullscreen", no_argument, nullptr, kFullScreen},
    {"square-pixels", no_argument, nullptr, kSquarePixels},
    {"phosphor", required_argument, nullptr, kPhosphor},
    {"speak", no_argument, nullptr, kSpeak},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};
// The leading ':' makes a missing value come back as ':', told apart from '?'.
constexpr const char* kShortOptions = ":hV";

// The option as typed, without a value joined to it by '='.
std::string OptionWord(const char* argument) {
  const std::string_view word(argument);
  return std::string(word.substr(0, word.find('=')));
}

// What getopt_long found wrong with argv[optind - 1], or with the short
// option optopt inside it.
std::string Fault(int code, char** argv) {
  const char* argument = argv[optind - 1];
  const bool short_option = optopt > 0 && optopt < kTerminal && std::strncmp(argument, "--", 2) != 0;
  const std::string word = short_option ? std::string{'-', static_cast<char>(optopt)} : OptionWord(argument);
  if (code == ':') return "option '" + word + "' needs a value";
  // A long option that takes no value and was given one comes back with its
  // own code in optopt.
  if (optopt != 0 && !short_option) return "option '" + word + "' takes no value";
  return "unrecognized option '" + word + "'";
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
  ParsedCommandLine parsed;
  CommandLine& line = parsed.line;
  bool help = false;
  bool version = false;
  opterr = 0;  // the caller words the complaint
  int code = 0;
  while ((code = getopt_long(argc, argv, kShortOptions, kOptions, nullptr)) != -1) {
    switch (code) {
      case kTerminal:
        line.frontend = platform::FrontendKind::kTerminal;
        break;
      case kWindow:
        line.frontend = platform::FrontendKind::kWindow;
        break;
      case kFullScreen:
        line.window.full_screen = true;
        break;
      case kSquarePixels:
        line.window.pixel_shape = platform::picture::PixelShape::kSquare;
        break;
      case kPhosphor:
        if (const auto phosphor = platform::picture::PhosphorNamed(optarg)) {
          line.window.phosphor = *phosphor;
          break;
        }
        parsed.error = "unknown phosphor '" + std::string(optarg) + "' (" + platform::picture::PhosphorChoices() + ")";
        return parsed;
      case kSpeak:
        line.speak = true;
        break;
      case 'h':
        help = true;
        break;
      case 'V':
        version = true;
        break;
      default:
        parsed.error = Fault(code, argv);
        return parsed;
    }
  }
  if (optind < argc) {
    parsed.error = "unexpected argument '" + std::string(argv[optind]) + "'";
    return parsed;
  }
  if (help) {
    line.request = Request::kHelp;
  } else if (version) {
    line.request = Request::kVersion;
  }
  return parsed;
}

}  // namespace lexibravo
