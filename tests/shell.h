// SPDX-License-Identifier: GPL-2.0-or-later
// Running a command for a test and reading what it prints.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace lexibravo::testing {

struct ShellOutput {
  int status = -1;
  std::string text;
};

inline ShellOutput Shell(const std::string& command) {
  ShellOutput output;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.text.append(buffer, n);
  const int status = pclose(pipe);
  output.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

}  // namespace lexibravo::testing
