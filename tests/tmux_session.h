// SPDX-License-Identifier: GPL-2.0-or-later
// A program in a real terminal: a detached tmux session on a server of its
// own. The test types keys and reads the pane; after the program, the pane
// shows "exit=N" and the terminal's modes (stty -a).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "shell.h"

namespace lexibravo::testing {

inline bool HaveTmux() { return Shell("tmux -V 2>/dev/null").status == 0; }

inline std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

inline bool HasWord(const std::string& text, const std::string& word) {
  for (const std::string& w : Words(text)) {
    if (w == word) return true;
  }
  return false;
}

inline std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// True when the pane after the program shows its exit code and a terminal
// back in line mode with echo.
inline bool EndedWith(const std::string& pane, int code) {
  const std::size_t at = pane.find("exit=" + std::to_string(code));
  if (at == std::string::npos) return false;
  const std::string modes = pane.substr(at);
  return HasWord(modes, "echo") && HasWord(modes, "icanon") && !HasWord(modes, "-echo") && !HasWord(modes, "-icanon");
}

// The program's sound goes to SDL's soundless driver unless `environment`
// (variable assignments for the shell, each followed by a space) says else.
inline constexpr const char* kSoundless = "SDL_AUDIODRIVER=dummy ";

class TmuxSession {
 public:
  TmuxSession(const std::string& program, const std::string& arguments, int columns, int rows,
              const std::string& environment = kSoundless) {
    const std::string name = "lexi-" + std::to_string(getpid()) + "-" + std::to_string(++sessions_);
    directory_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(directory_);
    std::ofstream script(directory_ / "run.sh");
    script << "LANG=C.UTF-8 LC_ALL=C.UTF-8 " << environment << "'" << program << "' " << arguments << "\n"
           << "echo \"exit=$?\"\n"
           << "stty -a\n"
           << "sleep 600\n";
    script.close();
    tmux_ = "LANG=C.UTF-8 tmux -L " + name + " -f /dev/null ";
    Shell(tmux_ + "new-session -d -s run -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " 'sh " +
          (directory_ / "run.sh").string() + "'");
  }
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  ~TmuxSession() {
    Shell(tmux_ + "kill-server 2>/dev/null");
    std::filesystem::remove_all(directory_);
  }

  // Keys in tmux's send-keys words: "Up F1 C-c 'q'".
  void Keys(const std::string& keys) { Shell(tmux_ + "send-keys -t run " + keys); }
  void Resize(int columns, int rows) {
    Shell(tmux_ + "resize-window -t run -x " + std::to_string(columns) + " -y " + std::to_string(rows));
  }

  // The pane as text; with colours as SGR sequences; with its history.
  std::string Capture(bool colours = false, bool history = false) {
    return Shell(tmux_ + "capture-pane -p -t run" + (colours ? " -e" : "") + (history ? " -S -200" : "")).text;
  }

  // The pane's lines, once `wanted` shows and the pane has settled: two
  // captures a poll apart agree, so no screen is read half drawn. After ten
  // seconds, the lines as they are.
  std::vector<std::string> WaitFor(const std::string& wanted, bool colours = false, bool history = false) {
    std::string text, previous;
    for (int i = 0; i < 200; ++i) {
      if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      text = Capture(colours, history);
      if (text == previous && text.find(wanted) != std::string::npos) break;
      previous = text;
    }
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // The pane's terminal device, for stty.
  std::string Tty() { return Words(Shell(tmux_ + "display -p -t run '#{pane_tty}'").text).at(0); }

  // The program's process: the child of the pane's shell.
  std::string ProgramPid() {
    const std::string shell = Shell(tmux_ + "display -p -t run '#{pane_pid}'").text;
    return Words(Shell("cat /proc/" + Words(shell).at(0) + "/task/*/children").text).at(0);
  }

 private:
  static inline int sessions_ = 0;
  std::filesystem::path directory_;
  std::string tmux_;
};

}  // namespace lexibravo::testing
