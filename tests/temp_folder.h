// SPDX-License-Identifier: GPL-2.0-or-later
// A folder of a test's own under the test's temporary folder, made empty and
// removed with all in it at the end.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace lexibravo::testing {

class TempFolder {
 public:
  // name-PID under the test's temporary folder.
  explicit TempFolder(const std::string& name)
      : path_(std::filesystem::path(::testing::TempDir()) / (name + "-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A test with a folder of its own, folder_: empty at the start, gone at the
// end.
class TempFolderTest : public ::testing::Test {
 protected:
  TempFolder temp_{"lexi-test"};
  const std::filesystem::path folder_ = temp_.Path();
};

}  // namespace lexibravo::testing
