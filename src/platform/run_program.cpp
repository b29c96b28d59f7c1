// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/run_program.h"

#include <cerrno>
#include <cstdio>

namespace platform {

std::string ProgramEnd::FailureText() const {
  if (!failure) return {};
  try {
    // Rethrowing is the only way to see what an exception_ptr holds; a std::exception with an
    // empty what() falls through to the generic text.
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    if (error.what() != nullptr && *error.what() != '\0') return error.what();
  } catch (...) {
  }
  return "stopped by an unknown error";
}

ProgramEnd RunProgram(Console& console, const Program& program) {
  ProgramEnd end;
  try {
    // A ProgramExit keeps the program's own code; anything else gives kFailureExitCode, with the
    // exception kept for FailureText.
    program(console);
  } catch (const ProgramExit& exit) {
    end.exit_code = exit.code;
  } catch (...) {
    end.exit_code = kFailureExitCode;
    end.failure = std::current_exception();
  }
  // Reached on every path, since every exception is caught above, so the front-end closes however
  // the program ended.
  console.CloseFrontend();
  return end;
}

int ReportEnd(const ProgramEnd& end, const std::vector<std::string>& remarks) {
  for (const std::string& remark : remarks) {
    if (!remark.empty()) std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, remark.c_str());
  }
  if (end.failure) std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, end.FailureText().c_str());
  return end.exit_code;
}

int ReportUnavailable(const FrontendUnavailable& error) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, error.what());
  return kFailureExitCode;
}

}  // namespace platform
