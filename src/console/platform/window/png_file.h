// Pictures saved as PNG files, for the screenshot key.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace platform::window {

// Writes width x height 0xAARRGGBB pixels as an RGB PNG; false on failure.
bool WritePng(const std::filesystem::path& path, std::span<const std::uint32_t> pixels, int width, int height);

// "lexibravo-20261212-203015.png" for that moment, with "-2", "-3"... added
// when a file of that name is already in folder.
std::filesystem::path ScreenshotPath(const std::filesystem::path& folder, std::time_t when);

}  // namespace platform::window
