// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/window/screenshot.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <system_error>

#include "platform/picture/png_file.h"

namespace platform::window {

// The stamp is local time: localtime_r fills the caller's own tm, and "%Y%m%d-%H%M%S" needs 15
// characters plus the terminator, well inside stamp's 32.
std::filesystem::path ScreenshotPath(const std::filesystem::path& folder, const std::string& prefix,
                                     std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = prefix + "-" + stamp;
  std::filesystem::path path = folder / (base + ".png");
  // The error_code form: a folder that cannot be searched ends the search
  // instead of throwing.
  std::error_code error;
  // For example, if "shot-20261212-203015.png" exists, the next try is
  // "shot-20261212-203015-2.png", then "-3". When exists() fails it sets error and returns false,
  // so the loop stops on the name in hand.
  for (int n = 2; std::filesystem::exists(path, error); ++n) path = folder / (base + "-" + std::to_string(n) + ".png");
  return path;
}

void SaveScreenshot(const picture::VgaPicture& picture, const std::filesystem::path& folder,
                    const std::string& prefix) {
  // The program's short name starts each stderr line.
  const char* name = program_invocation_short_name;
  // Anything thrown while naming or writing becomes one line on stderr, and the program goes on.
  try {
    const std::filesystem::path path = ScreenshotPath(folder, prefix, std::time(nullptr));
    std::string why;
    if (!picture::WritePng(path, picture.Pixels(), picture::kPictureWidth, picture::kPictureHeight, &why)) {
      std::fprintf(stderr, "%s: cannot save the screenshot %s: %s\n", name, path.c_str(), why.c_str());
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: cannot save a screenshot: %s\n", name, error.what());
  }
}

}  // namespace platform::window
