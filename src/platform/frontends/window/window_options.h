// SPDX-License-Identifier: GPL-2.0-or-later
// How the window shows the picture, and what the program that opens it names
// it by: its title, and the start of its screenshots' file names. No SDL
// here: the command line fills these in.
#pragma once

#include <filesystem>
#include <string>

#include "platform/picture/picture_options.h"

namespace platform {

struct WindowOptions : picture::PictureOptions {
  bool full_screen = false;
  std::string title;
  // Screenshots are saved in the folder as PREFIX-YYYYMMDD-HHMMSS.png.
  std::filesystem::path screenshot_folder = ".";
  std::string screenshot_prefix = "screenshot";
};

}  // namespace platform
