// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture/png_file.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <vector>

#include "temp_folder.h"

namespace platform::picture {
namespace {

// Each test gets a temporary folder in folder_ to write into.
class PngFileTest : public lexibravo::testing::TempFolderTest {};

// Reads until end of file or an error, then closes the descriptor. It returns only after every
// write end has been closed.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[512];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  close(fd);
  return text;
}

TEST_F(PngFileTest, WritesThePixelsAsTheyAre) {
  // Opaque pixels with differing channels, so a swapped or dropped channel shows up in the
  // comparison.
  const std::vector<std::uint32_t> pixels = {0xFF000000, 0xFFAA5500, 0xFF55FFFF, 0xFFFFFFFF, 0xFF0000AA, 0xFF123456};
  const auto path = folder_ / "picture.png";
  ASSERT_TRUE(WritePng(path, pixels, 3, 2));

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0);
  EXPECT_EQ(image.width, 3u);
  EXPECT_EQ(image.height, 2u);
  // Reading back as BGRA gives four bytes per pixel, so PNG_IMAGE_SIZE / 4 uint32 values hold the
  // whole image.
  image.format = PNG_FORMAT_BGRA;
  std::vector<std::uint32_t> read(PNG_IMAGE_SIZE(image) / 4);
  ASSERT_NE(png_image_finish_read(&image, nullptr, read.data(), 0, nullptr), 0);
  EXPECT_EQ(read, pixels);
}

TEST_F(PngFileTest, RefusesToOverwriteOrToWriteTooFewPixelsAndSaysWhy) {
  const std::vector<std::uint32_t> pixels(4, 0xFFFFFFFF);
  // A 14-byte file that WritePng must leave untouched.
  std::ofstream(folder_ / "taken.png") << "someone else's";
  struct Case {
    std::filesystem::path path;
    int width;
    std::string reason;
  };
  // Each failure leaves its reason in why. This is the system's error text, or WritePng's own
  // message when width times height exceeds the pixels given: 3 x 2 = 6 is more than the 4 pixels.
  // The 300-character folder name is longer than one path component may be.
  for (const Case& c : {Case{folder_ / "taken.png", 2, "File exists"},
                        Case{folder_ / "short.png", 3, "no picture to save"},
                        Case{folder_ / "no-such-folder" / "a.png", 2, "No such file or directory"},
                        Case{folder_ / std::string(300, 'a') / "a.png", 2, "File name too long"}}) {
    std::string why;
    EXPECT_FALSE(WritePng(c.path, pixels, c.width, 2, &why)) << c.path;
    EXPECT_EQ(why, c.reason) << c.path;
  }
  EXPECT_EQ(std::filesystem::file_size(folder_ / "taken.png"), 14u) << "left as it was";
  // The refused short write must not have created a file.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "short.png"));
}

// A disk with no room, as the file size limit makes it (the same failing
// write whoever runs the test): nothing printed, no file left, the reason
// given. A small picture fails at the last flush, a large one inside the
// encoder.
TEST_F(PngFileTest, AFullDiskLeavesNoFileAndPrintsNothing) {
  // Fixed-seed random colours keep the 400 x 400 picture from compressing to almost nothing, so
  // its write fails inside the encoder rather than at the last flush.
  std::mt19937 random(7);
  for (const int side : {2, 400}) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * side);
    for (std::uint32_t& p : pixels) p = 0xFF000000u | (random() & 0xFFFFFFu);
    const auto path = folder_ / ("full-" + std::to_string(side) + ".png");
    int err[2], result[2];
    ASSERT_EQ(pipe(err), 0);
    ASSERT_EQ(pipe(result), 0);
    const pid_t child = fork();
    if (child == 0) {
      dup2(err[1], STDERR_FILENO);
      // With SIGXFSZ ignored, a write past the size limit fails with an error instead of killing
      // the child. A limit of 0 makes the first byte written fail.
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit none{0, 0};
      setrlimit(RLIMIT_FSIZE, &none);
      std::string why;
      const bool written = WritePng(path, pixels, side, side, &why);
      // The reason goes back through its own pipe, because the child's stderr must stay empty.
      const ssize_t ignored = write(result[1], why.data(), why.size());
      (void)ignored;
      // Exit status 1 tells the parent that WritePng refused.
      _exit(written ? 0 : 1);
    }
    close(err[1]);
    close(result[1]);
    // Both write ends were closed above, so each ReadAll ends when the child exits.
    const std::string why = ReadAll(result[0]);
    const std::string printed = ReadAll(err[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << side << ": not refused";
    EXPECT_EQ(why, "File too large") << side;
    EXPECT_EQ(printed, "") << side;
    EXPECT_FALSE(std::filesystem::exists(path)) << side << ": a file not written whole stays";
  }
}

}  // namespace
}  // namespace platform::picture
