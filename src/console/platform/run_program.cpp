/*
 * Runs a program and reports how it ended: a ProgramExit gives its code, while any other exception
 * gives kFailureExitCode and is kept for FailureText; the front-end is closed either way.
 */
#include "console/platform/run_program.h"

namespace platform {

std::string ProgramEnd::FailureText() const {
  if (!failure) return {};
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    // An empty message falls through to the generic text.
    if (error.what() != nullptr && *error.what() != '\0') return error.what();
  } catch (...) {
  }
  return "stopped by an unknown error";
}

ProgramEnd RunProgram(Console& console, const Program& program) {
  ProgramEnd end;
  try {
    program(console);
  } catch (const ProgramExit& exit) {
    end.exit_code = exit.code;
  } catch (...) {
    end.exit_code = kFailureExitCode;
    end.failure = std::current_exception();
  }
  console.CloseFrontend();
  return end;
}

}  // namespace platform
