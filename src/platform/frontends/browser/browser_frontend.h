// SPDX-License-Identifier: GPL-2.0-or-later
// The console in a web page (WebAssembly): the text screen drawn as the VGA
// card drew it on the page's canvas, scaled crisply to its place, with
// blinking and the cursor at the card's pace; keys from the page (keyboard or
// its touch keys); the speaker through Web Audio. Every wait of the program
// hands the browser its turn (Asyncify), so the page never freezes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/frontends/pixel/pixel_frontend.h"
#include "platform/picture/picture_options.h"
#include "platform/program_clock.h"
#include "platform/run_program.h"

namespace platform {

class BrowserSpeaker;

struct BrowserOptions : picture::PictureOptions {};

// Runs program on the page and returns its exit code: the code of
// ProgramExit, 0 when it returns, 255 after the break key, 1 when it fails.
// The canvas keeps the last screen.
int RunInBrowser(const Program& program, const BrowserOptions& options);

class BrowserFrontend : public PixelFrontend {
 public:
  explicit BrowserFrontend(const BrowserOptions& options);

  void SetSpeaker(BrowserSpeaker* speaker) { speaker_ = speaker; }

  bool BreakPending() override;
  void Tone(int hz) override;
  void Close(const TextScreen& last) override;
  void Announce(const std::string& words) override;

 private:
  // The page's key presses and a new place for the canvas.
  void TakeInput() override;
  // The speaker fed up to now; it wakes the wait when it needs more.
  void KeepUp(Clock::time_point now) override;
  std::optional<Clock::time_point> OwnWake() const override;
  void Doze(std::chrono::milliseconds longest) override;
  // The break key ends every wait.
  bool WaitsCut() const override { return BreakSeen(); }
  // On the program's clock, which takes time a timer overslept off the
  // delays that follow.
  Clock::time_point DelayEnd(int ms, Clock::time_point now) override;
  std::optional<ShowTarget> BeginShow(bool whole) override;
  void ShowArea(const picture::PixelRect& area) override;
  void EndShow(bool whole) override;

  void FitCanvas();  // the canvas to the place the page gives it

  BrowserSpeaker* speaker_ = nullptr;
  std::vector<picture::Pixel> canvas_;  // the canvas's pixels, bytes in RGBA order

  ProgramClock program_clock_;
  std::uint64_t text_revision_ = 0;  // of the screen last told to the page
  bool text_told_ = false;
  std::string text_;
};

}  // namespace platform
