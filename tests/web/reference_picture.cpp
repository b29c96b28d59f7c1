// SPDX-License-Identifier: GPL-2.0-or-later
// The pictures the browser page should show: the game on the headless
// console, typed a script of keys, writes at each named checkpoint the
// screen's text and its VGA picture in every blink phase, as PNG files.
//
//   reference_picture OUT_DIR white|green|amber STEP...
//     @NAME      OUT_DIR/NAME.txt and OUT_DIR/NAME-<text><cursor>.png (on/off)
//     key:NAME   a named key ("Escape", "Enter", "Up", "Ctrl+C")
//     break      the break key
//     TEXT       typed characters; each step runs until the program waits
//   reference_picture --answers FILE
//     the right key of every question, one "KEY<TAB>QUESTION" line each, the
//     question as the screen shows it: its lines trimmed, joined by a space
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/run_game.h"
#include "platform/cp437.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/picture/phosphor_names.h"
#include "platform/picture/png_file.h"
#include "platform/picture/vga_picture.h"
#include "game/quiz/question_bank.h"

namespace {

namespace picture = platform::picture;

// The picture as a PNG file, in place of one a checkpoint of the same name
// wrote before.
bool WritePicture(const std::filesystem::path& path, const std::vector<picture::Pixel>& pixels) {
  std::error_code error;
  std::filesystem::remove(path, error);
  return picture::WritePng(path, pixels, picture::kPictureWidth, picture::kPictureHeight);
}

bool WriteCheckpoint(const platform::HeadlessFrontend& console, picture::Phosphor phosphor,
                     const std::filesystem::path& folder, const std::string& name) {
  std::ofstream(folder / (name + ".txt")) << console.ScreenText();
  for (bool text : {true, false}) {
    for (bool cursor : {true, false}) {
      const std::string phase = std::string(text ? "on" : "off") + (cursor ? "on" : "off");
      if (!WritePicture(folder / (name + "-" + phase + ".png"),
                        picture::RenderPicture(console.Screen(), {text, cursor}, phosphor))) {
        return false;
      }
    }
  }
  return true;
}

std::string Trimmed(std::string_view bytes) {
  const std::size_t first = bytes.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  bytes = bytes.substr(first, bytes.find_last_not_of(' ') - first + 1);
  std::string text;
  for (char c : bytes) platform::AppendUtf8(text, platform::Cp437ToUnicode(static_cast<std::uint8_t>(c)));
  return text;
}

int WriteAnswers(const std::filesystem::path& path) {
  lexibravo::QuestionBank bank;
  lexibravo::LoadQuestionBank(bank);
  std::ofstream out(path);
  for (std::int16_t i = 1; i <= lexibravo::kBankSize; ++i) {
    std::string question = Trimmed(bank.QuestionText[i][1].View());
    if (!bank.QuestionText[i][2].Empty()) question += " " + Trimmed(bank.QuestionText[i][2].View());
    out << lexibravo::CorrectAnswerFor(i) << '\t' << question << '\n';
  }
  return out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--answers") == 0) return WriteAnswers(argv[2]);
  const std::optional<picture::Phosphor> phosphor = argc >= 3 ? picture::PhosphorNamed(argv[2]) : std::nullopt;
  if (!phosphor) {
    std::fprintf(stderr, "usage: %s OUT_DIR white|green|amber STEP... | --answers FILE\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);

  platform::HeadlessFrontend console;
  platform::HeadlessFrontend::RunResult result = console.Run([](platform::Console& c) { lexibravo::RunGame(c); });
  for (int i = 3; i < argc; ++i) {
    const std::string_view step = argv[i];
    if (step.starts_with('@')) {
      if (!WriteCheckpoint(console, *phosphor, folder, std::string(step.substr(1)))) {
        std::fprintf(stderr, "%s: cannot write the checkpoint %s\n", argv[0], argv[i]);
        return 1;
      }
      continue;
    }
    if (result.exited) {
      std::fprintf(stderr, "%s: the program has ended before '%s'\n", argv[0], argv[i]);
      return 1;
    }
    if (step == "break") {
      console.Break();
    } else if (step.starts_with("key:")) {
      console.Press(step.substr(4));
    } else {
      console.Type(step);
    }
    result = console.Run();
  }
  std::printf("%s\n", result.exited ? std::to_string(result.exit_code).c_str() : "running");
  return 0;
}
