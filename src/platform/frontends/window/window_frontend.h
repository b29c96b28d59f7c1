// SPDX-License-Identifier: GPL-2.0-or-later
// The console in a window of its own (SDL2): the text screen drawn as the VGA
// card drew it, with its border, blinking and cursor, scaled crisply to the
// window in software, sending only what changed; keys from the keyboard; the
// speaker through the audio output. run_in_window.h runs a program in one.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/frontends/pixel/pixel_frontend.h"
#include "platform/frontends/window/video_system.h"
#include "platform/frontends/window/window_options.h"

namespace platform {

class Speaker;

namespace window {
class Watchdog;
}  // namespace window

class WindowFrontend : public PixelFrontend {
 public:
  // Throws window::WindowError when no window can be opened. With a
  // watchdog, its stop signals close the window, and it ends an opening
  // that gets no answer.
  explicit WindowFrontend(const WindowOptions& options, window::Watchdog* watchdog = nullptr);
  ~WindowFrontend() override;
  WindowFrontend(const WindowFrontend&) = delete;
  WindowFrontend& operator=(const WindowFrontend&) = delete;

  void SetSpeaker(Speaker* speaker) { speaker_ = speaker; }

  bool BreakPending() override;
  bool StopRequested() override;
  void Tone(int hz) override;
  // Keeps the last screen until a key is pressed or the window closes.
  void Close(const TextScreen& last) override;

  // Frames shown so far, for the benchmark.
  std::uint64_t Presents() const { return presents_; }

 private:
  // A stop signal that the watchdog took.
  void TakeInput() override;
  // The events that came, without waiting.
  void Look() override;
  // Until an event comes, which is handled with all that came with it.
  void Doze(std::chrono::milliseconds longest) override;
  // The window's closing and the stop signals end every wait.
  bool WaitsCut() const override { return closed_; }
  // From the time the delay starts: the speaker stamps tones on its own clock.
  Clock::time_point DelayEnd(int ms, Clock::time_point now) override;
  std::optional<ShowTarget> BeginShow(bool whole) override;
  void ShowArea(const picture::PixelRect& area) override;
  void EndShow(bool whole) override;

  void HandleEvent(const SDL_Event& event);
  bool TakeSurface();  // the window's surface at its present size, the fit to it
  void ToggleFullScreen();
  bool Stopping() const { return BreakSeen() || closed_; }
  void Release();  // the window and the video system, once

  WindowOptions options_;
  window::Watchdog* watchdog_ = nullptr;
  Speaker* speaker_ = nullptr;
  std::optional<window::VideoSystem> video_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's pixels; renewed when its size changes
  // How a frame goes to the surface: scaled right into it when it takes the
  // scaler's pixels as they are, else through staging_, which SDL converts.
  bool direct_ = false;
  std::vector<picture::Pixel> staging_;
  std::vector<SDL_Rect> sent_;  // the areas of the window a frame changed
  std::uint64_t presents_ = 0;
  bool closed_ = false;  // the window was closed, or a stop signal came
};

}  // namespace platform
