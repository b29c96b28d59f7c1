// SPDX-License-Identifier: GPL-2.0-or-later
// What the program would have said with --speak, read as it is written: the
// file its voice writes to when LEXIBRAVO_SPEECH_TRANSCRIPT names one, each
// utterance's lines followed by an empty line.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/spoken_lines.h"
#include "eventually.h"

namespace lexibravo::testing {

class SpeechTranscript {
 public:
  SpeechTranscript()
      : path_(std::filesystem::temp_directory_path() /
              ("lexi-speech-" + std::to_string(getpid()) + "-" + std::to_string(++made_) + ".txt")) {
    std::filesystem::remove(path_);
  }
  ~SpeechTranscript() { std::filesystem::remove(path_); }
  SpeechTranscript(const SpeechTranscript&) = delete;
  SpeechTranscript& operator=(const SpeechTranscript&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string Variable() const { return "LEXIBRAVO_SPEECH_TRANSCRIPT=" + path_.string(); }

  // Every utterance said so far, whole.
  std::vector<std::string> Utterances() const {
    std::ifstream in(path_);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    std::vector<std::string> said;
    for (std::size_t at = 0, end; (end = text.find("\n\n", at)) != std::string::npos; at = end + 2) {
      said.push_back(text.substr(at, end - at));
    }
    return said;
  }

  // The lines said since the last call, once they hold what `enough` looks
  // for; nothing when they never do (ten seconds).
  std::optional<std::vector<std::string>> Until(const std::function<bool(const std::vector<std::string>&)>& enough) {
    std::vector<std::string> lines;
    const bool heard = Eventually([&] {
      const std::vector<std::string> said = Utterances();
      lines = Lines(std::vector<std::string>(said.begin() + static_cast<long>(taken_), said.end()));
      if (!enough(lines)) return false;
      taken_ = said.size();
      return true;
    });
    if (!heard) return std::nullopt;
    return lines;
  }
  // The lines said since the last call, once `line` is among them.
  std::optional<std::vector<std::string>> UntilLine(const std::string& line) {
    return Until([&](const std::vector<std::string>& lines) { return Has(lines, line); });
  }

 private:
  static inline int made_ = 0;
  std::filesystem::path path_;
  std::size_t taken_ = 0;
};

}  // namespace lexibravo::testing
