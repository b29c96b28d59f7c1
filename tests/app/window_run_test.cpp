// SPDX-License-Identifier: GPL-2.0-or-later
// The program as a player meets it in a window: a whole run typed on a
// virtual X server, in both display profiles, with the window's pixels
// compared to the picture of the same screen on the headless console; and
// what it does when a screenshot cannot be saved, when the display does not
// answer or goes away, and when no window can be opened.
#include <grp.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "app/run_game.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/picture/vga_picture.h"
#include "eventually.h"
#include "x11_session.h"

namespace lexibravo {
namespace {

namespace picture = platform::picture;
using testing::Eventually;
using testing::Image;
using testing::Launch;
using testing::SilentDisplay;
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
  platform::HeadlessFrontend console_;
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

  // The break key shows ^C on the screen, and a key then ends the game with 255.
  static void BreakAndEnd(WindowProgram& program, Reference& reference) {
    program.Keys("ctrl+backslash");
    reference.Break();
    ExpectPicture(program, reference, "^C");
    program.Keys("space");
    EXPECT_EQ(program.WaitForExit(), 255);
  }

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
  BreakAndEnd(program, reference);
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

// A screenshot that cannot be saved costs the player one line on stderr, its
// own, naming the file and the reason; no file is left and the game goes on.
struct SaveTrouble {
  const char* name;
  const char* reason;
  Launch launch;
  bool lock_folder;  // the folder loses its permissions once the window shows
};
void PrintTo(const SaveTrouble& trouble, std::ostream* out) { *out << trouble.name; }

class WindowScreenshotTest : public WindowRunTest, public ::testing::WithParamInterface<SaveTrouble> {};

// "lexibravo: cannot save the screenshot ./lexibravo-20261212-203015.png: why\n", and nothing else.
bool IsOneSaveFailure(const std::string& text, const std::string& why) {
  const std::string head = "lexibravo: cannot save the screenshot ./lexibravo-";
  const std::string tail = ".png: " + why + "\n";
  if (text.size() != head.size() + 15 + tail.size() || text.rfind(head, 0) != 0 ||
      text.compare(text.size() - tail.size(), tail.size(), tail) != 0) {
    return false;
  }
  const std::string stamp = text.substr(head.size(), 15);
  return stamp[8] == '-' && std::all_of(stamp.begin(), stamp.end(), [](char c) { return c == '-' || std::isdigit(c); });
}

// Whether a user of no group of the file's may run the program: every
// folder on its way searchable, the file executable by others.
bool OthersMayRun(const std::filesystem::path& program) {
  using std::filesystem::perms;
  std::error_code error;
  if ((std::filesystem::status(program, error).permissions() & perms::others_exec) == perms::none) return false;
  for (auto folder = program.parent_path(); folder != folder.root_path(); folder = folder.parent_path()) {
    if ((std::filesystem::status(folder, error).permissions() & perms::others_exec) == perms::none) return false;
  }
  return true;
}

TEST_P(WindowScreenshotTest, AScreenshotThatCannotBeSavedIsOneLineAndTheGameGoesOn) {
  const SaveTrouble& trouble = GetParam();
  if (trouble.lock_folder && geteuid() == 0 && !OthersMayRun(LEXIBRAVO_PROGRAM)) {
    GTEST_SKIP() << "the program is out of reach of the user nobody";
  }
  WindowProgram program(server_, LEXIBRAVO_PROGRAM, {"--window", "--square-pixels"}, folder_, trouble.launch);
  ASSERT_FALSE(program.Window().empty()) << "no window appeared";
  Reference reference(picture::Phosphor::kWhite);
  ExpectPicture(program, reference, "set-up screen");
  if (trouble.lock_folder) std::filesystem::permissions(folder_, std::filesystem::perms::none);
  program.Keys("F12");
  EXPECT_TRUE(Eventually([&] { return program.Errors().find('\n') != std::string::npos; }))
      << "F12 said nothing";
  std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
  EXPECT_TRUE(IsOneSaveFailure(program.Errors(), trouble.reason)) << program.Errors();
  EXPECT_TRUE(std::filesystem::is_empty(folder_)) << "a picture not written whole stays";

  program.Type("c");
  reference.Type("c");
  ExpectPicture(program, reference, "sound question");
  BreakAndEnd(program, reference);
  EXPECT_TRUE(IsOneSaveFailure(program.Errors(), trouble.reason)) << "one line, and no more at the end: "
                                                                  << program.Errors();
}

INSTANTIATE_TEST_SUITE_P(
    Troubles, WindowScreenshotTest,
    ::testing::Values(
        // The file size limit fails the writes as a full disk does, whoever
        // runs the test.
        SaveTrouble{"FullDisk", "File too large", Launch{{}, {}, [] {
                                                           std::signal(SIGXFSZ, SIG_IGN);
                                                           const rlimit none{0, 0};
                                                           setrlimit(RLIMIT_FSIZE, &none);
                                                         }},
                    false},
        // A folder the player may not search; the superuser may search any,
        // so the program runs as nobody then.
        SaveTrouble{"FolderThatCannotBeSearched", "Permission denied", Launch{{}, {}, [] {
                                                                         if (geteuid() != 0) return;
                                                                         if (setgroups(0, nullptr) != 0 ||
                                                                             setgid(65534) != 0 || setuid(65534) != 0) {
                                                                           _exit(125);
                                                                         }
                                                                       }},
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// A stop signal ends the game within a second, with 255, even while the game
// waits inside the display library for an answer that does not come: from a
// display that never answers its opening, or from a server stopped mid-game.
struct Stuck {
  const char* name;
  bool server_stopped;  // else a display that never answers
  int signal;
};
void PrintTo(const Stuck& stuck, std::ostream* out) { *out << stuck.name; }

class WindowStuckTest : public WindowRunTest, public ::testing::WithParamInterface<Stuck> {};

TEST_P(WindowStuckTest, AStopSignalEndsTheGameWhileTheDisplayDoesNotAnswer) {
  const Stuck& stuck = GetParam();
  SilentDisplay silent;
  WindowProgram program(stuck.server_stopped ? server_.Display() : silent.Display(), LEXIBRAVO_PROGRAM, {"--window"},
                        folder_);
  if (stuck.server_stopped) {
    ASSERT_FALSE(program.Window().empty()) << "no window appeared";
    server_.Pause();
  }
  if (!testing::WaitsForEver(program.Pid())) GTEST_SKIP() << "cannot see where the program waits on this machine";
  // The blinking cursor soon needs the stopped server.
  ASSERT_TRUE(Eventually([&] { return *testing::WaitsForEver(program.Pid()); }))
      << "the game never waited for the display";
  program.Signal(stuck.signal);
  EXPECT_EQ(program.WaitForExit(std::chrono::seconds(5)), 255) << "still running";
  EXPECT_EQ(program.Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, WindowStuckTest,
                         ::testing::Values(Stuck{"SilentDisplaySIGINT", false, SIGINT},
                                           Stuck{"SilentDisplaySIGTERM", false, SIGTERM},
                                           Stuck{"SilentDisplaySIGHUP", false, SIGHUP},
                                           Stuck{"StoppedServerSIGINT", true, SIGINT},
                                           Stuck{"StoppedServerSIGTERM", true, SIGTERM},
                                           Stuck{"StoppedServerSIGHUP", true, SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowRunTest, AnOpeningThatGetsNoAnswerGivesUpWithOneLine) {
  SilentDisplay silent;
  WindowProgram program(silent.Display(), LEXIBRAVO_PROGRAM, {"--window"}, folder_);
  EXPECT_EQ(program.WaitForExit(std::chrono::seconds(30)), 1) << "still waiting";
  EXPECT_EQ(program.Errors(), "lexibravo: cannot open a window on DISPLAY=" + silent.Display() +
                                  ": the display does not answer\n");
}

TEST_F(WindowRunTest, TheDisplayGoingAwayEndsTheGameAsAClosedWindowDoes) {
  WindowProgram program(server_, LEXIBRAVO_PROGRAM, {"--window"}, folder_);
  ASSERT_FALSE(program.Window().empty()) << "no window appeared";
  const std::string display = server_.Display();
  server_.Kill();
  EXPECT_EQ(program.WaitForExit(), 255);
  EXPECT_EQ(program.Errors(), "lexibravo: the window is gone: lost the connection to DISPLAY=" + display + "\n");
}

// With no window to be had, one line of the program's own says which display
// the environment names and what stands in the way; the display libraries
// say nothing of their own.
TEST(WindowOpenTest, WhenNoWindowCanBeOpenedOneLineSaysWhereAndWhy) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("lexi-window-open-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string free = ":" + std::to_string(testing::FreeDisplayNumber());
  struct Case {
    std::string display;  // empty: unset
    std::vector<std::pair<std::string, std::string>> set;
    std::vector<std::string> unset;
    std::string line;
  };
  const std::vector<Case> cases = {
      {free, {}, {"WAYLAND_DISPLAY"}, "DISPLAY=" + free + ": nothing listens at /tmp/.X11-unix/X" + free.substr(1) +
                                          " (No such file or directory)"},
      {"screen-zero", {}, {"WAYLAND_DISPLAY"}, "DISPLAY=screen-zero: not a display name (host:number)"},
      {"", {{"WAYLAND_DISPLAY", "nowhere"}}, {"DISPLAY", "XDG_RUNTIME_DIR"},
       "WAYLAND_DISPLAY=nowhere: XDG_RUNTIME_DIR is not set"},
      {"", {{"WAYLAND_DISPLAY", "nowhere"}, {"XDG_RUNTIME_DIR", folder.string()}}, {"DISPLAY"},
       "WAYLAND_DISPLAY=nowhere: nothing listens at " + folder.string() + "/nowhere (No such file or directory)"},
  };
  for (const Case& c : cases) {
    Launch launch{c.set, c.unset, {}};
    WindowProgram program(c.display, LEXIBRAVO_PROGRAM, {"--window"}, folder, launch);
    EXPECT_EQ(program.WaitForExit(), 1) << c.line;
    EXPECT_EQ(program.Errors(), "lexibravo: cannot open a window on " + c.line + "\n");
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace lexibravo
