// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/window/screenshot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <vector>

#include "platform/picture/png_file.h"
#include "temp_folder.h"

namespace platform::window {
namespace {

// The fixture supplies folder_, a fresh folder for each test.
class ScreenshotTest : public lexibravo::testing::TempFolderTest {};

// tm_year counts from 1900 and tm_mon from zero, which is why the numbers set here differ from the
// digits in the expected names.
std::time_t Moment() {
  std::tm moment{};
  moment.tm_year = 126;
  moment.tm_mon = 11;
  moment.tm_mday = 12;
  moment.tm_hour = 20;
  moment.tm_min = 30;
  moment.tm_sec = 15;
  // -1 lets mktime decide daylight saving for itself.
  moment.tm_isdst = -1;
  return std::mktime(&moment);
}

TEST_F(ScreenshotTest, ScreenshotsAreNamedByTheMomentAndNeverClash) {
  const auto first = ScreenshotPath(folder_, "lexibravo", Moment());
  EXPECT_EQ(first, folder_ / "lexibravo-20261212-203015.png");
  // Once a file holds the first name, the next call must add "-2" rather than reuse the name.
  std::ofstream(first) << "x";
  EXPECT_EQ(ScreenshotPath(folder_, "lexibravo", Moment()), folder_ / "lexibravo-20261212-203015-2.png");
}

// A folder that cannot be searched gives a name all the same; the writing
// then says what is wrong.
TEST_F(ScreenshotTest, AFolderThatCannotBeSearchedGivesANameNotAnException) {
  // The link points at its own name, so following it loops and existence checks report an error
  // rather than yes or no.
  std::filesystem::create_symlink("lexibravo-20261212-203015.png", folder_ / "lexibravo-20261212-203015.png");
  // The second folder has a 300-letter component, longer than common file systems allow, so it
  // cannot be searched either.
  for (const auto& folder : {folder_, folder_ / std::string(300, 'a')}) {
    std::filesystem::path path;
    EXPECT_NO_THROW(path = ScreenshotPath(folder, "lexibravo", Moment())) << folder;
    EXPECT_EQ(path, folder / "lexibravo-20261212-203015.png");
    std::string why;
    // A 1×1 picture cannot be written at such a path, and why must say so.
    EXPECT_FALSE(picture::WritePng(path, std::vector<std::uint32_t>(1), 1, 1, &why));
    EXPECT_FALSE(why.empty());
  }
}

// The program's own prefix, whatever it is.
TEST_F(ScreenshotTest, TheNameStartsWithTheProgramsPrefix) {
  // Only the prefix changes; the moment part stays the same.
  EXPECT_EQ(ScreenshotPath(folder_, "quiz", Moment()), folder_ / "quiz-20261212-203015.png");
}

}  // namespace
}  // namespace platform::window
