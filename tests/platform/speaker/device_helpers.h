// SPDX-License-Identifier: GPL-2.0-or-later
// Helpers for tests that open a real audio device through SDL's drivers.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/speaker/speaker.h"

namespace platform::sound::device {

using namespace std::chrono_literals;

// Everything written on stdout and stderr, by anyone, while it lives.
class CapturedOutput {
 public:
  // Flushing first sends text already buffered to the real outputs. mkstemp fills in the XXXXXX in
  // place, and dup2 then points descriptors 1 and 2 at the file, so writes that bypass stdio are
  // caught too.
  CapturedOutput() : path_(testing::TempDir() + "speaker_output_XXXXXX") {
    std::fflush(stdout);
    std::fflush(stderr);
    file_ = mkstemp(path_.data());
    saved_out_ = dup(1);
    saved_err_ = dup(2);
    dup2(file_, 1);
    dup2(file_, 2);
  }
  ~CapturedOutput() {
    Restore();
    std::remove(path_.c_str());
  }
  // Ends the capture before reading, so the file holds everything flushed so far and nothing
  // written later.
  std::string Text() {
    Restore();
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  void Restore() {
    // A file_ of -1 means the capture has already ended, so the destructor after Text restores and
    // closes nothing twice.
    if (file_ < 0) return;
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(saved_out_, 1);
    dup2(saved_err_, 2);
    close(saved_out_);
    close(saved_err_);
    close(file_);
    file_ = -1;
  }
  std::string path_;
  int file_ = -1;
  int saved_out_ = -1;
  int saved_err_ = -1;
};

inline void UseDriver(const char* driver) {
  if (driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

inline void PlaySomeSounds(Speaker& speaker) {
  // Plays 491 tones stepping down from 1000 Hz to 20 Hz, then silence, then a 350 Hz tone held for
  // 20 ms.
  for (int i = 500; i >= 10; --i) speaker.Tone(2 * i);
  speaker.Tone(0);
  speaker.Tone(350);
  std::this_thread::sleep_for(20ms);
  speaker.Tone(0);
}

}  // namespace platform::sound::device
