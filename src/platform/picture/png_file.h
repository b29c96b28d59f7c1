// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures saved as PNG files (libpng): the window's screenshots, the
// package's icons, the browser tests' reference pictures. Native builds only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace platform::picture {

// Writes width x height 0xAARRGGBB pixels as an RGB PNG, never over a file
// that is there ("File exists"). On failure returns false, leaves no file
// behind and, when why is given, puts the reason there ("No space left on
// device"); prints nothing.
bool WritePng(const std::filesystem::path& path, std::span<const std::uint32_t> pixels, int width, int height,
              std::string* why = nullptr);

}  // namespace platform::picture
