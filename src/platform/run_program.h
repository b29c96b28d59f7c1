// SPDX-License-Identifier: GPL-2.0-or-later
// Running a program on a console and turning the way it ended into an exit
// code, the same for every front-end.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/speech/spoken_frontend.h"
#include "platform/speech/voice.h"

namespace platform {

using Program = std::function<void(Console&)>;

inline constexpr int kFailureExitCode = 1;

// How a program ended: its own exit code (ProgramExit, or 0 when it returned),
// or kFailureExitCode and the exception that stopped it.
struct ProgramEnd {
  int exit_code = 0;
  std::exception_ptr failure;

  // One line for the user; never empty when the program failed.
  std::string FailureText() const;
};

// Runs program on console, then lets the console's front-end close on the
// last screen. Catches everything the program throws.
ProgramEnd RunProgram(Console& console, const Program& program);

// The exit code of a process whose program ended so, after one line on
// stderr ("name: what went wrong") when it failed, and one for each remark
// on what the front-end went without along the way (empty ones left out).
int ReportEnd(const ProgramEnd& end, const std::vector<std::string>& remarks = {});

// The exit code of a process whose front-end could not start, after its one
// line on stderr.
int ReportUnavailable(const FrontendUnavailable& error);

// A run as every front-end makes it, once: the front-end made, then a
// speaker of type SpeakerT lent to it for the run (SetSpeaker), the program
// on a console over it, the speaker taken back, and the end reported with
// what the speaker went without (its Trouble(), for a speaker that keeps
// one). The speaker goes before the front-end. With a voice, the screen's
// announcements are spoken too (SpokenFrontend), and what the voice went
// without is reported after the speaker's.
template <class SpeakerT>
class FrontendRun {
 public:
  // Before Run: the screen read aloud in this voice.
  void SetVoice(std::unique_ptr<Voice> voice) { voice_ = std::move(voice); }

  // make() returns the front-end in a std::unique_ptr, or throws
  // FrontendUnavailable: then its line is the report, before any speaker.
  template <class Make>
  int Run(const Program& program, Make make);

  // Ends the speaker before the run does, its trouble kept for the report:
  // for a front-end whose closing silences the speaker for good before it
  // gives its screen back.
  void EndSpeaker() {
    if (!speaker_) return;
    if constexpr (requires(const SpeakerT& speaker) { speaker.Trouble(); }) trouble_ = speaker_->Trouble();
    speaker_.reset();
  }

 private:
  std::optional<SpeakerT> speaker_;
  std::string trouble_;
  std::unique_ptr<Voice> voice_;
};

template <class SpeakerT>
template <class Make>
int FrontendRun<SpeakerT>::Run(const Program& program, Make make) {
  decltype(make()) frontend;
  try {
    frontend = make();
  } catch (const FrontendUnavailable& error) {
    return ReportUnavailable(error);
  }
  speaker_.emplace();
  frontend->SetSpeaker(&*speaker_);
  ProgramEnd end;
  {
    std::optional<SpokenFrontend> spoken;
    if (voice_) spoken.emplace(*frontend, *voice_);
    Console console(spoken ? static_cast<Frontend&>(*spoken) : *frontend);
    end = RunProgram(console, program);
  }
  frontend->SetSpeaker(nullptr);
  EndSpeaker();
  const std::string voice_trouble = voice_ ? voice_->Trouble() : std::string();
  voice_.reset();
  return ReportEnd(end, {trouble_, voice_trouble});
}

// FrontendRun<SpeakerT>().Run(program, make), for a front-end that leaves
// its speaker to the run.
template <class SpeakerT, class Make>
int RunOnFrontend(const Program& program, Make make) {
  return FrontendRun<SpeakerT>().Run(program, make);
}

}  // namespace platform
