// SPDX-License-Identifier: GPL-2.0-or-later
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "app/command_line.h"
#include "app/run_game.h"
#include "app/usage_text.h"
#include "platform/frontend_choice.h"
#include "platform/frontends/terminal/terminal_frontend.h"
#include "platform/frontends/window/run_in_window.h"

namespace {

constexpr int kUsageExitCode = 2;

// The window is the game's: its title bar, and the names of its screenshots
// ("lexibravo-20261212-203015.png").
constexpr const char* kWindowTitle = "LEXIBRAVO - VOLUME I";
constexpr const char* kScreenshotPrefix = "lexibravo";

// 0, or 1 with a line on stderr when the text could not be written (a full
// disk, a closed pipe).
int PrintText(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return 0;
  std::fprintf(stderr, "%s: cannot write: %s\n", program_invocation_short_name, std::strerror(errno));
  return platform::kFailureExitCode;
}

}  // namespace

int main(int argc, char** argv) {
  const char* name = program_invocation_short_name;
  // Everything about the command line is settled before a console touches
  // the terminal or a window opens.
  const lexibravo::ParsedCommandLine parsed = lexibravo::ParseCommandLine(argc, argv);
  if (parsed.error) {
    std::fprintf(stderr, "%s: %s; try '%s --help'\n", name, parsed.error->c_str(), name);
    return kUsageExitCode;
  }
  const lexibravo::CommandLine& line = parsed.line;
  switch (line.request) {
    case lexibravo::Request::kHelp:
      return PrintText(lexibravo::kUsageText);
    case lexibravo::Request::kVersion:
      std::printf("lexibravo %s\n", LEXIBRAVO_VERSION);
      return PrintText(lexibravo::kLicenceText);
    case lexibravo::Request::kPlay:
      break;
  }
  const auto game = [](platform::Console& console) { lexibravo::RunGame(console); };
  const auto frontend = platform::ChooseFrontend(line.frontend, platform::OnTerminal(), platform::HasDisplay());
  if (!frontend) {
    std::fprintf(stderr, "%s: no terminal and no display to show the game on\n", name);
    return platform::kFailureExitCode;
  }
  if (*frontend == platform::FrontendKind::kWindow) {
    platform::WindowOptions window = line.window;
    window.title = kWindowTitle;
    window.screenshot_prefix = kScreenshotPrefix;
    return platform::RunInWindow(game, window, line.speak);
  }
  return platform::RunInTerminal(game, line.speak);
}
