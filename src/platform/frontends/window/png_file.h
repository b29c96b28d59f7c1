// Pictures saved as PNG files, for the screenshot key.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <span>
#include <string>

namespace platform::window {

// Writes width x height 0xAARRGGBB pixels as an RGB PNG. On failure returns
// false, leaves no file behind and, when why is given, puts the reason there
// ("No space left on device"); prints nothing.
bool WritePng(const std::filesystem::path& path, std::span<const std::uint32_t> pixels, int width, int height,
              std::string* why = nullptr);

// "lexibravo-20261212-203015.png" for that moment, with "-2", "-3"... added
// when a file of that name is already in folder. Never throws: a folder that
// cannot be searched gives the first name, and the writing says why it fails.
std::filesystem::path ScreenshotPath(const std::filesystem::path& folder, std::time_t when);

}  // namespace platform::window
