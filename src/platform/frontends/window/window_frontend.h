// The console in a window of its own (SDL2): the text screen drawn as the VGA
// card drew it, with its border, blinking and cursor, scaled crisply to the
// window in software, sending only what changed; keys from the keyboard; the speaker through the audio output.
// RunInWindow opens the window around a program and keeps it showing the last
// screen after the program ends, until the player presses a key or closes it.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/frame_pacer.h"
#include "platform/frontend.h"
#include "platform/picture/picture_fit.h"
#include "platform/picture/picture_frames.h"
#include "platform/picture/sharp_scaler.h"
#include "platform/run_program.h"
#include "platform/frontends/window/x11_errors.h"

namespace platform {

class Speaker;

struct WindowOptions {
  bool full_screen = false;
  picture::PixelShape pixel_shape = picture::PixelShape::kMonitor;
  picture::Phosphor phosphor = picture::Phosphor::kWhite;
  std::filesystem::path screenshot_folder = ".";
};

// Runs program in a window and returns its exit code: the code of
// ProgramExit, 0 when it returns, 255 after the break key, a stop signal, the
// window's closing or the display's going away (with one line on stderr), 1
// when it fails or no window can be opened (one line on stderr). A stop
// signal ends it within a second even while the display does not answer; an
// opening of the display that gets no answer gives up after a few seconds.
int RunInWindow(const Program& program, const WindowOptions& options);

namespace window {
struct WindowError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
class Watchdog;
}  // namespace window

class WindowFrontend : public Frontend {
 public:
  using Clock = FramePacer::Clock;

  // Throws window::WindowError when no window can be opened. With a
  // watchdog, its stop signals close the window, and it ends an opening
  // that gets no answer.
  explicit WindowFrontend(const WindowOptions& options, window::Watchdog* watchdog = nullptr);
  ~WindowFrontend() override;
  WindowFrontend(const WindowFrontend&) = delete;
  WindowFrontend& operator=(const WindowFrontend&) = delete;

  void SetSpeaker(Speaker* speaker) { speaker_ = speaker; }

  void Present(const TextScreen& screen) override;
  std::optional<KeyEvent> PollKey() override;
  KeyEvent WaitKey() override;
  bool BreakPending() override;
  bool StopRequested() override;
  void Sleep(int ms) override;
  void Tone(int hz) override;
  void Close(const TextScreen& last) override;

  // The picture as it was last shown, for tests and screenshots.
  const picture::VgaPicture& Picture() const { return frames_.Picture(); }
  // Frames shown so far, for the benchmark.
  std::uint64_t Presents() const { return presents_; }

 private:
  enum class WaitFor { kTime, kKey, kAnyPress };
  // Handles events and draws frames as they fall due, until deadline or,
  // as asked, a keystroke for the program or any key press.
  void Wait(Clock::time_point deadline, WaitFor what);
  void HandleEvent(const SDL_Event& event);
  void DrawIfDue(Clock::time_point now);
  void Show();
  bool TakeSurface();  // the window's surface at its present size, the fit to it
  void ToggleFullScreen();
  void SaveScreenshot() const;
  bool Stopping() const { return break_ || closed_; }
  void Release();  // the window and the video system, once

  WindowOptions options_;
  window::Watchdog* watchdog_ = nullptr;
  Speaker* speaker_ = nullptr;
  // The X library's error handlers, from before SDL opens the display to
  // after it closes it (after Release(), being a member).
  std::optional<window::X11ErrorWatch> x11_errors_;
  bool video_started_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's pixels; renewed when its size changes
  picture::PictureFit fit_;
  picture::SharpScaler scaler_;
  std::vector<picture::Pixel> staging_;  // the scaled picture, for a surface of another format

  picture::PictureFrames frames_;
  Clock::time_point next_pump_{};
  bool repaint_ = true;  // the window lost its contents or changed size
  std::uint64_t presents_ = 0;

  std::deque<KeyEvent> keys_;
  bool pressed_ = false;  // any key since the last look, for the closing wait
  bool break_ = false;
  bool closed_ = false;  // the window was closed, or a stop signal came
};

}  // namespace platform
