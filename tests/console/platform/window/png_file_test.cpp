/*
 * Tests WritePng and ScreenshotPath in a per-process folder that SetUp creates and TearDown
 * removes. WritePng returns false rather than overwrite a file, write fewer pixels than width
 * times height, or write into a missing folder. ScreenshotPath names a file after a moment and
 * adds a counter when that name is taken.
 */
#include "console/platform/window/png_file.h"

#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <vector>

namespace platform::window {
namespace {

class PngFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::path(::testing::TempDir()) / ("png-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(PngFileTest, WritesThePixelsAsTheyAre) {
  const std::vector<std::uint32_t> pixels = {0xFF000000, 0xFFAA5500, 0xFF55FFFF, 0xFFFFFFFF, 0xFF0000AA, 0xFF123456};
  const auto path = folder_ / "picture.png";
  ASSERT_TRUE(WritePng(path, pixels, 3, 2));

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0);
  EXPECT_EQ(image.width, 3u);
  EXPECT_EQ(image.height, 2u);
  image.format = PNG_FORMAT_BGRA;
  // PNG_IMAGE_SIZE counts bytes: 3 x 2 pixels at four bytes is 24, or six words.
  std::vector<std::uint32_t> read(PNG_IMAGE_SIZE(image) / 4);
  ASSERT_NE(png_image_finish_read(&image, nullptr, read.data(), 0, nullptr), 0);
  EXPECT_EQ(read, pixels);
}

TEST_F(PngFileTest, RefusesToOverwriteOrToWriteTooFewPixels) {
  const std::vector<std::uint32_t> pixels(4, 0xFFFFFFFF);
  const auto path = folder_ / "taken.png";
  std::ofstream(path) << "someone else's";
  EXPECT_FALSE(WritePng(path, pixels, 2, 2));
  // "someone else's" is 14 bytes, so this size shows the file untouched.
  EXPECT_EQ(std::filesystem::file_size(path), 14u) << "left as it was";
  // A 3 x 2 image needs six pixels, and only four are given.
  EXPECT_FALSE(WritePng(folder_ / "short.png", pixels, 3, 2));
  EXPECT_FALSE(WritePng(folder_ / "no-such-folder" / "a.png", pixels, 2, 2));
}

TEST_F(PngFileTest, ScreenshotsAreNamedByTheMomentAndNeverClash) {
  std::tm moment{};
  // tm_year counts from 1900 and tm_mon from 0, so month 11 appears as 12 in the name.
  moment.tm_year = 126;
  moment.tm_mon = 11;
  moment.tm_mday = 12;
  moment.tm_hour = 20;
  moment.tm_min = 30;
  moment.tm_sec = 15;
  moment.tm_isdst = -1;
  const std::time_t when = std::mktime(&moment);
  const auto first = ScreenshotPath(folder_, when);
  EXPECT_EQ(first, folder_ / "lexibravo-20261212-203015.png");
  std::ofstream(first) << "x";
  EXPECT_EQ(ScreenshotPath(folder_, when), folder_ / "lexibravo-20261212-203015-2.png");
}

}  // namespace
}  // namespace platform::window
