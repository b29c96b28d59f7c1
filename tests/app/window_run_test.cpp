// The program as a player meets it in a window: a whole run typed on a
// virtual X server, in both display profiles, with the window's pixels
// compared to the picture of the same screen on the headless console.
#include <gtest/gtest.h>
#include <png.h>

#include <cctype>
#include <csignal>
#include <filesystem>
#include <algorithm>
#include <string>
#include <vector>

#include "app/run_game.h"
#include "console/platform/headless_console.h"
#include "console/platform/picture/vga_picture.h"
#include "x11_session.h"

namespace lexibravo {
namespace {

namespace picture = platform::picture;
using testing::Image;
using testing::WindowProgram;
using testing::XvfbServer;
using Pixels = std::vector<std::uint32_t>;

// The same run on the headless console, for the pictures it should show.
// A PNG's pixels as 0xFFRRGGBB, or nothing.
Pixels ReadPng(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return {};
  image.format = PNG_FORMAT_BGRA;
  Pixels pixels(PNG_IMAGE_SIZE(image) / 4);
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) return {};
  return pixels;
}

class Reference {
 public:
  explicit Reference(picture::Phosphor phosphor) : phosphor_(phosphor) {
    console_.Run([](platform::Console& c) { RunGame(c); });
  }
  void Type(const std::string& keys) {
    console_.Type(keys);
    console_.Run();
  }
  void Break() {
    console_.Break();
    console_.Run();
  }
  // The screen in each phase of the text's and the cursor's blinking.
  std::vector<Pixels> Pictures() const {
    std::vector<Pixels> pictures;
    for (bool text : {true, false}) {
      for (bool cursor : {true, false}) {
        pictures.push_back(picture::RenderPicture(console_.Screen(), {text, cursor}, phosphor_));
      }
    }
    return pictures;
  }

 private:
  picture::Phosphor phosphor_;
  platform::HeadlessConsole console_;
};

class WindowRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::HaveX11Tools()) GTEST_SKIP() << "Xvfb, xdotool or xwd is not installed";
    ASSERT_FALSE(server_.Display().empty()) << "Xvfb did not start";
    folder_ = std::filesystem::temp_directory_path() / ("lexi-window-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Fails the test unless the window comes to show the reference's picture,
  // whole or, where the screen has random parts, on the given text rows.
  static void ExpectPicture(WindowProgram& program, const Reference& reference, const std::string& screen,
                            std::vector<int> rows = {}) {
    const std::vector<Pixels> pictures = reference.Pictures();
    const auto good = [&](const Image& shown) {
      if (shown.width != picture::kPictureWidth || shown.height != picture::kPictureHeight) return false;
      for (const Pixels& wanted : pictures) {
        if (rows.empty() ? shown.pixels == wanted : SameRows(shown.pixels, wanted, rows)) return true;
      }
      return false;
    };
    bool matched = false;
    const Image shown = program.WaitForPicture(good, &matched);
    if (matched) return;
    std::string name = screen;
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    const std::filesystem::path base = std::filesystem::path(::testing::TempDir()) / ("lexi-window-" + name + "-");
    testing::WritePpm(base.string() + "shown.ppm", shown.pixels, shown.width, shown.height);
    testing::WritePpm(base.string() + "expected.ppm", pictures.front(), picture::kPictureWidth,
                      picture::kPictureHeight);
    ADD_FAILURE() << screen << ": the window (" << shown.width << " x " << shown.height
                  << ") never showed the headless console's picture; see " << base << "*.ppm";
  }

  // The text rows' pixels inside the border.
  static bool SameRows(const Pixels& a, const Pixels& b, const std::vector<int>& rows) {
    for (int row : rows) {
      for (int y = 0; y < picture::kCellHeight; ++y) {
        const std::size_t start = static_cast<std::size_t>(picture::kBorderHeight + (row - 1) * picture::kCellHeight + y) *
                                      picture::kPictureWidth + picture::kBorderWidth;
        if (!std::equal(a.begin() + start, a.begin() + start + picture::kActiveWidth, b.begin() + start)) return false;
      }
    }
    return true;
  }

  XvfbServer server_;
  std::filesystem::path folder_;
};

struct Profile {
  const char* name;
  const char* display_key;
  const char* sound_key;
  std::vector<std::string> arguments;
  picture::Phosphor phosphor;
};

class WindowProfileTest : public WindowRunTest, public ::testing::WithParamInterface<Profile> {};

TEST_P(WindowProfileTest, FromTheSetUpScreenToTheCatalogue) {
  const Profile& profile = GetParam();
  // Square pixels at scale 1: the window holds the picture pixel for pixel.
  std::vector<std::string> arguments{"--window", "--square-pixels"};
  arguments.insert(arguments.end(), profile.arguments.begin(), profile.arguments.end());
  WindowProgram program(server_, LEXIBRAVO_PROGRAM, arguments, folder_);
  ASSERT_FALSE(program.Window().empty()) << "no window appeared";
  Reference reference(profile.phosphor);

  ExpectPicture(program, reference, "set-up screen");
  // Each key only once the screen that reads it shows: a screen discards
  // keys typed before it.
  const auto step = [&](const std::string& keys, const char* screen, std::vector<int> rows = {}) {
    program.Type(keys);
    reference.Type(keys);
    ExpectPicture(program, reference, screen, rows);
  };
  step(profile.display_key, "sound question");
  step(profile.sound_key, "logo", {2});  // the logo's colours are random
  step(" ", "instructions");
  step(" ", "ordering notice");
  step(" ", "game screen", {1, 2, 3, 23, 24, 25});  // the question is random

  step("q", "quit question", {10});
  step("y", "results");
  // The screenshot key saves the picture and leaves the screen alone.
  program.Keys("F12");
  std::filesystem::path shot;
  for (int i = 0; i < 100 && shot.empty(); ++i) {
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) shot = entry.path();
    if (shot.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_FALSE(shot.empty()) << "F12 saved no screenshot";
  EXPECT_EQ(shot.filename().string().rfind("lexibravo-", 0), 0u) << shot;
  const std::vector<Pixels> pictures = reference.Pictures();
  EXPECT_NE(std::find(pictures.begin(), pictures.end(), ReadPng(shot)), pictures.end())
      << "the screenshot is the picture, border and all";
  ExpectPicture(program, reference, "results after the screenshot");

  step(" ", "closing ordering notice");
  step(" ", "catalogue");
  EXPECT_FALSE(program.WaitForExit(std::chrono::milliseconds(300))) << "the window stays until a key";
  program.Keys("space");
  EXPECT_EQ(program.WaitForExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, WindowProfileTest,
    ::testing::Values(Profile{"Colour", "c", "y", {}, picture::Phosphor::kWhite},
                      Profile{"MonochromeGreen", "m", "n", {"--phosphor=green"}, picture::Phosphor::kGreen}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowRunTest, TheBreakKeyShowsCaretCAndEndsWith255AfterAKey) {
  WindowProgram program(server_, LEXIBRAVO_PROGRAM, {"--window", "--square-pixels"}, folder_);
  ASSERT_FALSE(program.Window().empty()) << "no window appeared";
  Reference reference(picture::Phosphor::kWhite);
  ExpectPicture(program, reference, "set-up screen");
  program.Keys("ctrl+backslash");
  reference.Break();
  ExpectPicture(program, reference, "^C");
  program.Keys("space");
  EXPECT_EQ(program.WaitForExit(), 255);
}

TEST_F(WindowRunTest, AStopSignalClosesTheWindowAtOnceWith255) {
  WindowProgram program(server_, LEXIBRAVO_PROGRAM, {"--window"}, folder_);
  ASSERT_FALSE(program.Window().empty()) << "no window appeared";
  const Image shown = *program.Capture();
  EXPECT_EQ(shown.width, 752);
  EXPECT_EQ(shown.height, 564) << "the monitor's 4:3";
  program.Signal(SIGTERM);
  EXPECT_EQ(program.WaitForExit(), 255);
}

}  // namespace
}  // namespace lexibravo
