// SPDX-License-Identifier: GPL-2.0-or-later
// The screenshot key's pictures: the VGA picture, border and all, saved as a
// PNG file named by the moment.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "platform/picture/vga_picture.h"

namespace platform::window {

// "PREFIX-20261212-203015.png" in folder for that moment, with "-2", "-3"...
// added when a file of that name is already there. Never throws: a folder
// that cannot be searched gives the first name, and the writing says why it
// fails.
std::filesystem::path ScreenshotPath(const std::filesystem::path& folder, const std::string& prefix,
                                     std::time_t when);

// Saves the picture as it stands under ScreenshotPath for now. Nothing on
// the screen: the program's screen is the program's alone. A failure is one
// line on stderr naming the file and why, and the program goes on.
void SaveScreenshot(const picture::VgaPicture& picture, const std::filesystem::path& folder,
                    const std::string& prefix);

}  // namespace platform::window
