// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture/png_file.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform::picture {
namespace {

// What went wrong, gathered by the callbacks below: libpng would otherwise
// print its own complaint on stderr beside the caller's line.
struct Writing {
  std::FILE* file = nullptr;
  int error = 0;          // errno of a failed write
  char message[128] = {};  // libpng's complaint
};

// Called from libpng: only trivially destructible locals, as its errors
// leave by longjmp.
void OnWrite(png_structp png, png_bytep data, std::size_t length) {
  auto* writing = static_cast<Writing*>(png_get_io_ptr(png));
  if (std::fwrite(data, 1, length, writing->file) != length) {
    writing->error = errno;
    png_error(png, "write failed");
  }
}

void OnFlush(png_structp) {}  // the file is flushed once, at the end

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
  auto* writing = static_cast<Writing*>(png_get_error_ptr(png));
  std::snprintf(writing->message, sizeof writing->message, "%s", message);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}  // nothing the player could act on

std::string Reason(const Writing& writing) {
  if (writing.error != 0) return std::strerror(writing.error);
  if (writing.message[0] != '\0') return std::string("PNG encoder: ") + writing.message;
  return "PNG encoder failed";
}

bool Fail(std::string* why, const std::string& reason) {
  if (why != nullptr) *why = reason;
  return false;
}

}  // namespace

bool WritePng(const std::filesystem::path& path, std::span<const std::uint32_t> pixels, int width, int height,
              std::string* why) {
  if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return Fail(why, "no picture to save");
  }
  Writing writing;
  // "x": never overwrite a file someone else made in the meantime.
  writing.file = std::fopen(path.c_str(), "wbx");
  if (writing.file == nullptr) return Fail(why, std::strerror(errno));
  // From here on every failure closes and removes the file: a picture not
  // written whole is no picture.
  const auto discard = [&](const std::string& reason) {
    std::fclose(writing.file);
    std::remove(path.c_str());
    return Fail(why, reason);
  };
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &writing, OnError, OnWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return discard("out of memory");
  }
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  // libpng reports errors by longjmp; nothing with a destructor comes to
  // life between here and the writes.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return discard(Reason(writing));
  }
  png_set_write_fn(png, &writing, OnWrite, OnFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* source = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = 0; x < width; ++x) {
      row[3 * x] = static_cast<png_byte>(source[x] >> 16);
      row[3 * x + 1] = static_cast<png_byte>(source[x] >> 8);
      row[3 * x + 2] = static_cast<png_byte>(source[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // A full disk often shows only here, when the last of the file leaves the
  // buffer.
  if (std::fflush(writing.file) != 0) return discard(std::strerror(errno));
  if (std::fclose(writing.file) != 0) {
    const int error = errno;
    std::remove(path.c_str());
    return Fail(why, std::strerror(error));
  }
  return true;
}

}  // namespace platform::picture
