// SPDX-License-Identifier: GPL-2.0-or-later
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/speaker/speaker.h"
#include "platform/speech/make_voice.h"
#include "platform/frontends/terminal/crash_restore.h"
#include "platform/frontends/terminal/signal_watch.h"
#include "platform/frontends/terminal/terminal_frontend.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds kDefaultEscapeDelay{25};

bool LocaleIsUtf8() {
  const std::string_view codeset = nl_langinfo(CODESET);
  return codeset == "UTF-8" || codeset == "utf8";
}

// The user's ESCDELAY, as curses programs honour it, or a delay short enough
// not to be noticed after a lone Escape.
std::chrono::milliseconds EscapeDelay() {
  const char* text = std::getenv("ESCDELAY");
  if (text == nullptr) return kDefaultEscapeDelay;
  int ms = 0;
  const char* end = text + std::strlen(text);
  if (std::from_chars(text, end, ms).ptr != end || ms <= 0) return kDefaultEscapeDelay;
  return std::chrono::milliseconds(ms);
}

}  // namespace

int RunInTerminal(const Program& program, bool speak) {
  const char* name = program_invocation_short_name;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "%s: standard input and output must be a terminal\n", name);
    return kFailureExitCode;
  }
  std::setlocale(LC_ALL, "");
  termios shell_modes{};
  tcgetattr(STDOUT_FILENO, &shell_modes);

  terminal::SignalWatch signals;
  FrontendRun<Speaker> run;
  if (speak) run.SetVoice(MakeVoice());
  TerminalOptions options;
  options.utf8 = LocaleIsUtf8();
  options.escape_delay = EscapeDelay();
  options.signals = &signals;
  // The end in one orderly step: the speaker first, then the terminal, and
  // from then on no key typed there can raise a signal.
  // Restoring on a fatal signal ends there too: from then on the terminal is
  // given back in order, and SIGQUIT stays ignored.
  std::optional<terminal::CrashRestore> crash;
  options.closing = [&] {
    run.EndSpeaker();
    crash.reset();
    signals.IgnoreKeyboardSignals();
  };
  return run.Run(program, [&] {
    auto terminal = std::make_unique<TerminalFrontend>(options);
    crash.emplace(STDOUT_FILENO, shell_modes, terminal->Display().EmergencyRestore());
    return terminal;
  });
}

}  // namespace platform
