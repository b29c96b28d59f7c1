#include <getopt.h>

#include <cstdio>
#include <cstring>
#include <optional>

#include "app/run_game.h"
#include "console/platform/frontend_choice.h"
#include "console/platform/terminal/terminal_console.h"
#include "console/platform/window/window_console.h"

namespace {

constexpr int kUsageExitCode = 2;

struct Launch {
  std::optional<platform::FrontendKind> frontend;
  platform::WindowOptions window;
};

std::optional<platform::picture::Phosphor> PhosphorNamed(const char* name) {
  using platform::picture::Phosphor;
  if (std::strcmp(name, "white") == 0) return Phosphor::kWhite;
  if (std::strcmp(name, "green") == 0) return Phosphor::kGreen;
  if (std::strcmp(name, "amber") == 0) return Phosphor::kAmber;
  return std::nullopt;
}

// The front-end and how the window shows the screen; the game itself has no
// options.
std::optional<Launch> ParseCommandLine(int argc, char** argv) {
  enum { kTerminal = 1, kWindow, kFullScreen, kSquarePixels, kPhosphor };
  static const option kOptions[] = {
      {"terminal", no_argument, nullptr, kTerminal},
      {"window", no_argument, nullptr, kWindow},
      {"fullscreen", no_argument, nullptr, kFullScreen},
      {"square-pixels", no_argument, nullptr, kSquarePixels},
      {"phosphor", required_argument, nullptr, kPhosphor},
      {nullptr, 0, nullptr, 0},
  };
  const char* name = program_invocation_short_name;
  Launch launch;
  opterr = 0;  // the messages below name the program as the user typed it
  int option_code = 0;
  while ((option_code = getopt_long(argc, argv, ":", kOptions, nullptr)) != -1) {
    switch (option_code) {
      case kTerminal:
        launch.frontend = platform::FrontendKind::kTerminal;
        break;
      case kWindow:
        launch.frontend = platform::FrontendKind::kWindow;
        break;
      case kFullScreen:
        launch.window.full_screen = true;
        break;
      case kSquarePixels:
        launch.window.pixel_shape = platform::picture::PixelShape::kSquare;
        break;
      case kPhosphor:
        if (auto phosphor = PhosphorNamed(optarg)) {
          launch.window.phosphor = *phosphor;
          break;
        }
        std::fprintf(stderr, "%s: unknown phosphor '%s' (white, green or amber)\n", name, optarg);
        return std::nullopt;
      case ':':
        std::fprintf(stderr, "%s: option '%s' needs a value\n", name, argv[optind - 1]);
        return std::nullopt;
      default:
        std::fprintf(stderr, "%s: unrecognized option '%s'\n", name, argv[optind - 1]);
        return std::nullopt;
    }
  }
  if (optind < argc) {
    std::fprintf(stderr, "%s: unexpected argument '%s'\n", name, argv[optind]);
    return std::nullopt;
  }
  return launch;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Launch> launch = ParseCommandLine(argc, argv);
  if (!launch) return kUsageExitCode;
  const auto game = [](platform::Console& console) { lexibravo::RunGame(console); };
  const auto frontend = platform::ChooseFrontend(launch->frontend, platform::OnTerminal(), platform::HasDisplay());
  if (!frontend) {
    std::fprintf(stderr, "%s: no terminal and no display to show the game on\n", program_invocation_short_name);
    return platform::kFailureExitCode;
  }
  if (*frontend == platform::FrontendKind::kWindow) return platform::RunInWindow(game, launch->window);
  return platform::RunInTerminal(game);
}
