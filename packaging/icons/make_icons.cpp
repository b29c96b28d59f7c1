// SPDX-License-Identifier: GPL-2.0-or-later
// Writes the program's icons for the desktop's icon theme:
//   make_icons FOLDER NAME SIZE...
// makes FOLDER/SIZExSIZE/apps/NAME.png for every size, replacing old ones;
//   make_icons --one FILE SIZE any|maskable
// makes the one icon FILE, framed as the desktop's ("any") or for a mask
// ("maskable"), as the browser page's app icons want.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/picture/png_file.h"
#include "packaging/icons/logo_icon.h"

namespace {

bool Write(const std::filesystem::path& path, const lexibravo::icons::Image& icon, const char* program) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::filesystem::remove(path, error);  // WritePng never overwrites
  if (!platform::picture::WritePng(path, icon.pixels, icon.width, icon.height)) {
    std::fprintf(stderr, "%s: cannot write %s\n", program, path.c_str());
    return false;
  }
  return true;
}

int SizeOf(const char* text, const char* program) {
  const int size = std::atoi(text);
  if (size <= 0) std::fprintf(stderr, "%s: not a size: '%s'\n", program, text);
  return size;
}

}  // namespace

int main(int argc, char** argv) {
  const lexibravo::icons::Image letter = lexibravo::icons::LogoLetter();
  if (argc == 5 && std::strcmp(argv[1], "--one") == 0) {
    const int size = SizeOf(argv[3], argv[0]);
    const std::string shape = argv[4];
    if (size <= 0) return 2;
    if (shape != "any" && shape != "maskable") {
      std::fprintf(stderr, "%s: not a shape (any or maskable): '%s'\n", argv[0], argv[4]);
      return 2;
    }
    const auto icon = shape == "any" ? lexibravo::icons::SquareIcon(letter, size)
                                     : lexibravo::icons::MaskableIcon(letter, size);
    return Write(argv[2], icon, argv[0]) ? 0 : 1;
  }
  if (argc < 4 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: %s FOLDER NAME SIZE...\n       %s --one FILE SIZE any|maskable\n", argv[0], argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::string name = argv[2];
  for (int i = 3; i < argc; ++i) {
    const int size = SizeOf(argv[i], argv[0]);
    if (size <= 0) return 2;
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    if (!Write(folder / square / "apps" / (name + ".png"), lexibravo::icons::SquareIcon(letter, size), argv[0])) return 1;
  }
  return 0;
}
