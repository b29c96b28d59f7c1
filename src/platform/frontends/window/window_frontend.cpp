// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/window/window_frontend.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "platform/frontends/window/screenshot.h"
#include "platform/frontends/window/watchdog.h"
#include "platform/frontends/window/window_keys.h"
#include "platform/speaker/speaker.h"

namespace platform {
namespace {

using std::chrono::milliseconds;
using picture::kPictureHeight;
using picture::kPictureWidth;

// A blocking read still wakes now and then, to see a stop signal that the
// watchdog took.
constexpr milliseconds kWaitSlice{200};
// Room left on the desktop for the window's frame and the desktop's panels.
constexpr int kDesktopMarginWidth = 32;
// Both margins come off the desktop's usable size before LargestWindow picks a scale. For example,
// 1920x1080 usable leaves 1888x984 for the picture.
constexpr int kDesktopMarginHeight = 96;

// A modifier or lock key pressed alone does not count as a press for NotePress below.
bool IsModifier(SDL_Keycode key) {
  switch (key) {
    case SDLK_LCTRL: case SDLK_RCTRL: case SDLK_LSHIFT: case SDLK_RSHIFT: case SDLK_LALT: case SDLK_RALT:
    case SDLK_LGUI: case SDLK_RGUI: case SDLK_MODE: case SDLK_CAPSLOCK: case SDLK_NUMLOCKCLEAR:
    case SDLK_SCROLLLOCK:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The hints are set before video_ opens the display, so they are in place when the window is
// created.
WindowFrontend::WindowFrontend(const WindowOptions& options, window::Watchdog* watchdog)
    : PixelFrontend(options, kWaitSlice), options_(options), watchdog_(watchdog) {
  // The picture is scaled here and only changed areas go to the window: the
  // system's own framebuffer does that best, with no 3D renderer between.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // An idle quiz has no business switching the desktop's compositor off.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Until the window stands, a display that took the connection and never
  // answers would hold the opening for ever.
  struct Opening {
    window::Watchdog* watchdog;
    // This runs when the constructor returns and also when it throws. Either way the watchdog
    // stops timing the opening, so a failure that was already reported does not end the process
    // later.
    ~Opening() {
      if (watchdog != nullptr) watchdog->Opened();
    }
  } opening{watchdog_};
  // The VideoSystem constructor tells the watchdog the opening has started, and the limit counts
  // from there.
  video_.emplace(watchdog_);

  // 1024x768 is the starting value the sizing uses unless the call fills desktop in.
  SDL_Rect desktop{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const picture::WindowSize size =
      picture::LargestWindow(kPictureWidth, kPictureHeight, desktop.w - kDesktopMarginWidth,
                             desktop.h - kDesktopMarginHeight, options.pixel_shape);
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (options.full_screen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                             size.height, flags);
  // TakeSurface also fits the picture to the new surface.
  if (window_ == nullptr || !TakeSurface()) {
    // The line is built before Release, which resets video_ (and with it Cannot()'s string) and
    // closes the subsystems.
    const std::string failure = video_->Cannot() + ": " + SDL_GetError();
    // A constructor that throws gets no destructor call, so the window is released here, before
    // the video system.
    Release();
    throw window::WindowError(failure);
  }
  // The window may not shrink below a quarter of the picture in each direction.
  SDL_SetWindowMinimumSize(window_, kPictureWidth / 4, kPictureHeight / 4);
  // Text input is switched on so typed characters arrive as SDL_TEXTINPUT events.
  SDL_StartTextInput();
}

WindowFrontend::~WindowFrontend() { Release(); }

void WindowFrontend::Release() {
  // The window owns its surface, so surface_ is only cleared.
  if (window_ != nullptr) SDL_DestroyWindow(window_);  // and its surface
  window_ = nullptr;
  surface_ = nullptr;
  video_.reset();
}

// --- Frontend ------------------------------------------------------------------

bool WindowFrontend::BreakPending() {
  // Once a break or a close is seen, no more events are read.
  if (!Stopping()) LookIfDue();
  return Stopping();
}

bool WindowFrontend::StopRequested() {
  if (!closed_) LookIfDue();
  return closed_;
}

void WindowFrontend::Tone(int hz) {
  if (speaker_ != nullptr) speaker_->Tone(hz);
}

void WindowFrontend::Close(const TextScreen& last) {
  if (speaker_ != nullptr) speaker_->Tone(0);
  // The last screen goes through the pacer so it is drawn before the wait for a key.
  Frames().Pacer().Offer(last);
  WaitForPress();
}

// --- Events ----------------------------------------------------------------------

void WindowFrontend::TakeInput() {
  // The watchdog's thread takes the signal, and the game's thread sees it here as a closed window.
  if (watchdog_ != nullptr && watchdog_->StopRequested()) closed_ = true;
}

void WindowFrontend::Look() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) HandleEvent(event);
}

void WindowFrontend::Doze(milliseconds longest) {
  SDL_Event event;
  // The timeout is at least 1 ms, so 0 or less still waits 1 ms. After the first event, Look
  // drains the events that came with it.
  if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max<milliseconds::rep>(longest.count(), 1))) != 0) {
    HandleEvent(event);
    Look();
  }
}

// The given now is ignored, and the delay counts from the moment of the call.
WindowFrontend::Clock::time_point WindowFrontend::DelayEnd(int ms, Clock::time_point) {
  return Clock::now() + milliseconds(ms);
}

void WindowFrontend::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
      // Each of these can leave the window's pixels stale or renew its surface, so everything is
      // drawn again.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          event.window.event == SDL_WINDOWEVENT_RESTORED) {
        Repaint();
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      Repaint();
      break;
    case SDL_TEXTINPUT:
      for (const KeyEvent& key : window::KeysOfText(event.text.text, SDL_GetModState())) QueueKey(key);
      break;
    case SDL_KEYDOWN: {
      const window::WindowKey key = window::KeyOfPress(event.key.keysym.sym, event.key.keysym.mod);
      using Kind = window::WindowKey::Kind;
      switch (key.kind) {
        case Kind::kKey:
          QueueKey(key.key);
          break;
        case Kind::kBreak:
          NoteBreak();
          break;
        case Kind::kFullScreen:
          // A held key's repeats toggle nothing. The return skips NotePress, so this key does not
          // count as a press.
          if (event.key.repeat == 0) ToggleFullScreen();
          return;
        case Kind::kScreenshot:
          if (event.key.repeat == 0) window::SaveScreenshot(Picture(), options_.screenshot_folder, options_.screenshot_prefix);
          return;
        case Kind::kNone:
          break;
      }
      // Keys, the break key and unnamed keys count as presses, but only on their first event.
      if (event.key.repeat == 0 && !IsModifier(event.key.keysym.sym)) NotePress();
      break;
    }
    default:
      break;
  }
}

void WindowFrontend::ToggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  // Switches between desktop-sized full screen and a window.
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  Repaint();
}

// --- Frames ----------------------------------------------------------------------

bool WindowFrontend::TakeSurface() {
  surface_ = SDL_GetWindowSurface(window_);
  if (surface_ == nullptr) return false;
  FitTo(surface_->w, surface_->h, true);
  return true;
}

std::optional<PixelFrontend::ShowTarget> WindowFrontend::BeginShow(bool whole) {
  if (whole) {
    if (!TakeSurface()) return std::nullopt;
    // A whole frame takes the surface again, because its size may have changed, and blacks it out
    // so the area around the fit is black.
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
  }
  const picture::PictureFit& fit = Fit();
  // Direct only when the surface has 32-bit pixels with red, green and blue in the ARGB8888
  // places, the same format EndShow gives staging_.
  direct_ = surface_->format->BytesPerPixel == 4 && surface_->format->Rmask == 0xFF0000u &&
            surface_->format->Gmask == 0x00FF00u && surface_->format->Bmask == 0x0000FFu;
  sent_.clear();
  // Locked before any pixel is written; EndShow unlocks it.
  if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
  if (direct_) {
    // The part of the fit that lies inside the window, in the fit's own terms.
    const int pitch = surface_->pitch / 4;
    auto* origin = static_cast<picture::Pixel*>(surface_->pixels) + std::ptrdiff_t{fit.y} * pitch + fit.x;
    // The clip is the window in the fit's coordinates. For example, with fit.x = 40 and a window
    // 800 wide, the clip starts at x = -40 and spans 800.
    return ShowTarget{origin, pitch, {-fit.x, -fit.y, surface_->w, surface_->h}};
  }
  // staging_ holds the whole fit, row after row, fit.width pixels per row.
  staging_.resize(static_cast<std::size_t>(fit.width) * static_cast<std::size_t>(fit.height));
  return ShowTarget{staging_.data(), fit.width, {0, 0, fit.width, fit.height}};
}

void WindowFrontend::ShowArea(const picture::PixelRect& area) {
  // Fit coordinates become window coordinates. For example, area.x 10 with fit.x 40 is window x
  // 50.
  sent_.push_back({area.x + Fit().x, area.y + Fit().y, area.width, area.height});
}

void WindowFrontend::EndShow(bool whole) {
  const picture::PictureFit& fit = Fit();
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  if (!direct_ && !sent_.empty()) {
    // Another pixel format: SDL converts the scaled pixels on their way in.
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormatFrom(staging_.data(), fit.width, fit.height, 32,
                                                             fit.width * 4, SDL_PIXELFORMAT_ARGB8888);
    for (SDL_Rect& rect : sent_) {
      // Back to staging_'s coordinates for the source.
      SDL_Rect from{rect.x - fit.x, rect.y - fit.y, rect.w, rect.h};
      // SDL_BlitSurface writes the clipped rectangle back into rect, so the update below sends
      // only what landed.
      SDL_BlitSurface(scaled, &from, surface_, &rect);
    }
    SDL_FreeSurface(scaled);
  }
  if (whole) {
    SDL_UpdateWindowSurface(window_);
  } else if (!sent_.empty()) {
    SDL_UpdateWindowSurfaceRects(window_, sent_.data(), static_cast<int>(sent_.size()));
  }
  // Counts every frame, even one that sent nothing.
  ++presents_;
}

}  // namespace platform
