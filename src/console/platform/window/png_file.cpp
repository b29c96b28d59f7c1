/*
 * Saves a 32-bit pixel buffer as an 8-bit RGB PNG through libpng, and picks a fresh, time-stamped
 * name for a screenshot. WritePng checks the size first. It then opens the file for exclusive
 * creation, sets up libpng's write and info structs, and converts and writes one row at a time.
 * Any libpng error jumps back to the setjmp point, which frees libpng's state and deletes the
 * partial file. ScreenshotPath builds a name from local time and counts upward until no file of
 * that name exists.
 */
#include "console/platform/window/png_file.h"

#include <png.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace platform::window {

bool WritePng(const std::filesystem::path& path, std::span<const std::uint32_t> pixels, int width, int height) {
  // The buffer may be longer than width*height; only its first width*height values are read, row
  // by row. Doing the multiplication in size_t keeps a size such as 65536 x 65536 from overflowing
  // int.
  if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return false;
  }
  // "x": never overwrite a file someone else made in the meantime.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wbx"), &std::fclose);
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Three bytes per pixel, and the same buffer is reused for every row.
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  // libpng reports errors by longjmp; nothing with a destructor lives between
  // here and the writes.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    // The file is removed while still open; the unique_ptr's deleter closes it when the function
    // returns.
    std::remove(path.c_str());
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* source = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = 0; x < width; ++x) {
      // Pixels are 0xAARRGGBB, and the alpha byte is dropped. For example, 0xFF336699 gives the
      // bytes 0x33, 0x66, 0x99.
      row[3 * x] = static_cast<png_byte>(source[x] >> 16);
      row[3 * x + 1] = static_cast<png_byte>(source[x] >> 8);
      row[3 * x + 2] = static_cast<png_byte>(source[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // fclose runs later from the unique_ptr, so the flush result is the only write error reported
  // here; libpng errors take the setjmp path instead.
  return std::fflush(file.get()) == 0;
}

std::filesystem::path ScreenshotPath(const std::filesystem::path& folder, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = std::string("lexibravo-") + stamp;
  std::filesystem::path path = folder / (base + ".png");
  // The first suffix is 2: base.png, then base-2.png, base-3.png and so on. The exists check and
  // WritePng's exclusive open are separate steps, so a file made in between makes WritePng fail
  // rather than be overwritten.
  for (int n = 2; std::filesystem::exists(path); ++n) path = folder / (base + "-" + std::to_string(n) + ".png");
  return path;
}

}  // namespace platform::window
