// Running a program on a console and turning the way it ended into an exit
// code, the same for every front-end.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "platform/console.h"

namespace platform {

using Program = std::function<void(Console&)>;

inline constexpr int kFailureExitCode = 1;

// How a program ended: its own exit code (ProgramExit, or 0 when it returned),
// or kFailureExitCode and the exception that stopped it.
struct ProgramEnd {
  int exit_code = 0;
  std::exception_ptr failure;

  // One line for the user; never empty when the program failed.
  std::string FailureText() const;
};

// Runs program on console, then lets the console's front-end close on the
// last screen. Catches everything the program throws.
ProgramEnd RunProgram(Console& console, const Program& program);

// The exit code of a process whose program ended so, after one line on
// stderr ("name: what went wrong") when it failed, and one for a remark on
// what the front-end went without along the way, when there is one.
int ReportEnd(const ProgramEnd& end, const std::string& remark = {});

}  // namespace platform
