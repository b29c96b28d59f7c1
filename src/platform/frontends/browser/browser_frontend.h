// The console in a web page (WebAssembly): the text screen drawn as the VGA
// card drew it on the page's canvas, scaled crisply to its place, with
// blinking and the cursor at the card's pace; keys from the page (keyboard or
// its touch keys); the speaker through Web Audio. Every wait of the program
// hands the browser its turn (Asyncify), so the page never freezes.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/frontend.h"
#include "platform/picture/picture_fit.h"
#include "platform/picture/picture_frames.h"
#include "platform/picture/sharp_scaler.h"
#include "platform/program_clock.h"
#include "platform/run_program.h"

namespace platform {

class BrowserSpeaker;

struct BrowserOptions {
  picture::PixelShape pixel_shape = picture::PixelShape::kMonitor;
  picture::Phosphor phosphor = picture::Phosphor::kWhite;
};

// Runs program on the page and returns its exit code: the code of
// ProgramExit, 0 when it returns, 255 after the break key, 1 when it fails.
// The canvas keeps the last screen.
int RunInBrowser(const Program& program, const BrowserOptions& options);

class BrowserFrontend : public Frontend {
 public:
  using Clock = picture::PictureFrames::Clock;

  explicit BrowserFrontend(const BrowserOptions& options);

  void SetSpeaker(BrowserSpeaker* speaker) { speaker_ = speaker; }

  void Present(const TextScreen& screen) override;
  std::optional<KeyEvent> PollKey() override;
  KeyEvent WaitKey() override;
  bool BreakPending() override;
  void Sleep(int ms) override;
  void Tone(int hz) override;
  void Close(const TextScreen& last) override;

 private:
  enum class WaitFor { kTime, kKey };
  // Draws frames as they fall due, keeps the speaker fed and takes the
  // page's key presses until deadline or, as asked, a keystroke.
  void Wait(Clock::time_point deadline, WaitFor what);
  void TakePresses();
  void DrawIfDue(Clock::time_point now);
  void Show();
  void FitCanvas();  // the canvas to the place the page gives it

  BrowserOptions options_;
  BrowserSpeaker* speaker_ = nullptr;
  picture::PictureFrames frames_;
  picture::PictureFit fit_;
  picture::SharpScaler scaler_;
  std::vector<picture::Pixel> canvas_;  // the canvas's pixels, bytes in RGBA order

  ProgramClock program_clock_;
  bool repaint_ = true;  // the canvas changed size
  std::uint64_t text_revision_ = 0;  // of the screen last told to the page
  bool text_told_ = false;
  std::string text_;

  std::deque<KeyEvent> keys_;
  bool break_ = false;
};

}  // namespace platform
