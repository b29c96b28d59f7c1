// Writes the program's icons for the desktop's icon theme:
//   make_icons FOLDER NAME SIZE...
// makes FOLDER/SIZExSIZE/apps/NAME.png for every size, replacing old ones.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/picture/png_file.h"
#include "packaging/icons/logo_icon.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s FOLDER NAME SIZE...\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::string name = argv[2];
  const lexibravo::icons::Image letter = lexibravo::icons::LogoLetter();
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size <= 0) {
      std::fprintf(stderr, "%s: not a size: '%s'\n", argv[0], argv[i]);
      return 2;
    }
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path path = folder / square / "apps" / (name + ".png");
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::filesystem::remove(path, error);  // WritePng never overwrites
    const lexibravo::icons::Image icon = lexibravo::icons::SquareIcon(letter, size);
    if (!platform::picture::WritePng(path, icon.pixels, icon.width, icon.height)) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
      return 1;
    }
  }
  return 0;
}
