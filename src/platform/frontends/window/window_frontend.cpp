#include "platform/frontends/window/window_frontend.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "platform/frontend_choice.h"
#include "platform/speaker/speaker.h"
#include "platform/frontends/window/display_open.h"
#include "platform/frontends/window/png_file.h"
#include "platform/frontends/window/watchdog.h"
#include "platform/frontends/window/window_keys.h"
#include "platform/frontends/window/x11_errors.h"

namespace platform {
namespace {

using std::chrono::milliseconds;
using picture::kPictureHeight;
using picture::kPictureWidth;

constexpr const char* kTitle = "LEXIBRAVO - VOLUME I";
// How often writes look for the break key.
constexpr milliseconds kBreakCheckInterval{5};
// A blocking read still wakes now and then, to see a stop signal that the
// watchdog took.
constexpr milliseconds kWaitSlice{200};
// The exit code of a closed window.
constexpr int kClosedExitCode = 255;
// Room left on the desktop for the window's frame and the desktop's panels.
constexpr int kDesktopMarginWidth = 32;
constexpr int kDesktopMarginHeight = 96;

std::string SdlFailure(const std::string& what) { return what + ": " + SDL_GetError(); }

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

WindowFrontend::WindowFrontend(const WindowOptions& options, window::Watchdog* watchdog)
    : options_(options), watchdog_(watchdog), frames_(options.phosphor) {
  // The stop signals go to the watchdog: SDL's handlers would set a flag that
  // a game stuck waiting for the display never reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The picture is scaled here and only changed areas go to the window: the
  // system's own framebuffer does that best, with no 3D renderer between.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // An idle quiz has no business switching the desktop's compositor off.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Without a display SDL would fall back to an invisible window, and the
  // display libraries it probes would print on stderr.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const bool driver_chosen = driver != nullptr && *driver != '\0';
  if (!driver_chosen && !HasDisplay()) {
    throw window::WindowError("cannot open a window: no display (DISPLAY or WAYLAND_DISPLAY is not set)");
  }
  const window::DisplayNames names = window::DisplayNames::FromEnvironment();
  if (!driver_chosen) {
    // Only the display systems the environment names: a probe of the others
    // prints its failure on stderr.
    const bool has_wayland = !names.wayland.empty();
    const bool has_x11 = !names.x11.empty();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, has_wayland && has_x11 ? "x11,wayland" : has_wayland ? "wayland" : "x11");
  }
  const std::string where = driver_chosen ? std::string("SDL_VIDEODRIVER=") + driver : names.Naming();
  const std::string cannot = "cannot open a window on " + where;
  if (!names.x11.empty()) {
    x11_errors_.emplace(std::string(program_invocation_short_name) +
                            ": the window is gone: lost the connection to DISPLAY=" + names.x11,
                        kClosedExitCode);
  }
  // Until the window stands, a display that took the connection and never
  // answers would hold the opening for ever.
  struct Opening {
    window::Watchdog* watchdog;
    ~Opening() {
      if (watchdog != nullptr) watchdog->Opened();
    }
  } opening{watchdog_};
  int failed;
  std::string printed;
  {
    // The display libraries print their failures themselves; they become
    // part of the one line.
    window::StderrCapture capture;
    if (watchdog_ != nullptr) {
      watchdog_->Opening(std::string(program_invocation_short_name) + ": " + cannot + ": the display does not answer",
                         capture.RealFd());
    }
    failed = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    printed = capture.End();
  }
  if (failed != 0) {
    if (driver_chosen) throw window::WindowError(SdlFailure(cannot));
    throw window::WindowError(window::OpenFailure(names, printed));
  }
  if (!printed.empty()) std::fputs(printed.c_str(), stderr);  // not the opening's failure: not ours to hide
  video_started_ = true;
  const std::string_view current = SDL_GetCurrentVideoDriver();
  if (!driver_chosen && (current == "offscreen" || current == "dummy")) {
    Release();
    throw window::WindowError(cannot + ": no display answers");
  }

  SDL_Rect desktop{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const picture::WindowSize size =
      picture::LargestWindow(kPictureWidth, kPictureHeight, desktop.w - kDesktopMarginWidth,
                             desktop.h - kDesktopMarginHeight, options.pixel_shape);
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (options.full_screen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
  if (window_ == nullptr || !TakeSurface()) {
    const std::string failure = SdlFailure(cannot);
    Release();
    throw window::WindowError(failure);
  }
  SDL_SetWindowMinimumSize(window_, kPictureWidth / 4, kPictureHeight / 4);
  SDL_StartTextInput();
}

WindowFrontend::~WindowFrontend() { Release(); }

void WindowFrontend::Release() {
  if (window_ != nullptr) SDL_DestroyWindow(window_);  // and its surface
  window_ = nullptr;
  surface_ = nullptr;
  if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  video_started_ = false;
}

// --- Frontend ------------------------------------------------------------------

void WindowFrontend::Present(const TextScreen& screen) {
  frames_.Pacer().Offer(screen);
  DrawIfDue(Clock::now());
}

std::optional<KeyEvent> WindowFrontend::PollKey() {
  if (keys_.empty()) {
    const Clock::time_point now = Clock::now();
    Wait(frames_.Pacer().IdleDeadline(now).value_or(now), WaitFor::kKey);
  }
  if (keys_.empty()) return std::nullopt;
  frames_.Pacer().Busy();
  const KeyEvent key = keys_.front();
  keys_.pop_front();
  return key;
}

KeyEvent WindowFrontend::WaitKey() {
  frames_.Pacer().Busy();
  while (keys_.empty()) {
    if (Stopping()) return KeyEvent::Char(0);  // the console ends the program on its way back
    Wait(Clock::now() + kWaitSlice, WaitFor::kKey);
  }
  const KeyEvent key = keys_.front();
  keys_.pop_front();
  return key;
}

bool WindowFrontend::BreakPending() {
  if (!Stopping() && Clock::now() >= next_pump_) Wait(Clock::now(), WaitFor::kTime);
  return Stopping();
}

bool WindowFrontend::StopRequested() {
  if (!closed_ && Clock::now() >= next_pump_) Wait(Clock::now(), WaitFor::kTime);
  return closed_;
}

void WindowFrontend::Sleep(int ms) {
  frames_.Pacer().Busy();
  DrawIfDue(Clock::now());
  Wait(Clock::now() + milliseconds(ms), WaitFor::kTime);
}

void WindowFrontend::Tone(int hz) {
  if (speaker_ != nullptr) speaker_->Tone(hz);
}

void WindowFrontend::Close(const TextScreen& last) {
  if (speaker_ != nullptr) speaker_->Tone(0);
  frames_.Pacer().Offer(last);
  if (closed_) return;
  pressed_ = false;
  while (!pressed_ && !closed_) Wait(Clock::time_point::max(), WaitFor::kAnyPress);
}

// --- Events and frames -----------------------------------------------------------

void WindowFrontend::Wait(Clock::time_point deadline, WaitFor what) {
  const auto satisfied = [&] {
    if (closed_) return true;
    if (what == WaitFor::kKey) return !keys_.empty() || break_;
    if (what == WaitFor::kAnyPress) return pressed_;
    return false;
  };
  SDL_Event event;
  // A wait pumps the events itself; only a look without waiting pumps here.
  if (Clock::now() >= deadline) {
    while (SDL_PollEvent(&event) != 0) HandleEvent(event);
  }
  for (;;) {
    if (watchdog_ != nullptr && watchdog_->StopRequested()) closed_ = true;
    Clock::time_point now = Clock::now();
    DrawIfDue(now);
    if (satisfied() || now >= deadline) break;
    const Clock::time_point wake = frames_.Wake(deadline);
    const auto ms = std::chrono::ceil<milliseconds>(wake - now).count();
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::clamp<decltype(ms)>(ms, 1, kWaitSlice.count()))) != 0) {
      HandleEvent(event);
      while (SDL_PollEvent(&event) != 0) HandleEvent(event);
    }
  }
  next_pump_ = Clock::now() + kBreakCheckInterval;
}

void WindowFrontend::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          event.window.event == SDL_WINDOWEVENT_RESTORED) {
        repaint_ = true;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      repaint_ = true;
      break;
    case SDL_TEXTINPUT:
      for (const KeyEvent& key : window::KeysOfText(event.text.text, SDL_GetModState())) keys_.push_back(key);
      break;
    case SDL_KEYDOWN: {
      const window::WindowKey key = window::KeyOfPress(event.key.keysym.sym, event.key.keysym.mod);
      using Kind = window::WindowKey::Kind;
      switch (key.kind) {
        case Kind::kKey:
          keys_.push_back(key.key);
          break;
        case Kind::kBreak:
          break_ = true;
          break;
        case Kind::kFullScreen:
          if (event.key.repeat == 0) ToggleFullScreen();
          return;
        case Kind::kScreenshot:
          if (event.key.repeat == 0) SaveScreenshot();
          return;
        case Kind::kNone:
          break;
      }
      if (event.key.repeat == 0 && !IsModifier(event.key.keysym.sym)) pressed_ = true;
      break;
    }
    default:
      break;
  }
}

void WindowFrontend::DrawIfDue(Clock::time_point now) {
  if (repaint_) frames_.MarkDirty();
  if (!frames_.Advance(now)) return;
  if (frames_.Changed() || repaint_) Show();
  repaint_ = false;
}

bool WindowFrontend::TakeSurface() {
  surface_ = SDL_GetWindowSurface(window_);
  if (surface_ == nullptr) return false;
  fit_ = picture::FitPicture(kPictureWidth, kPictureHeight, surface_->w, surface_->h, options_.pixel_shape);
  scaler_.SetFit(kPictureWidth, kPictureHeight, fit_);
  return true;
}

void WindowFrontend::Show() {
  std::vector<picture::PixelRect> areas(frames_.Picture().ChangedAreas().begin(), frames_.Picture().ChangedAreas().end());
  if (repaint_) {
    if (!TakeSurface()) return;
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    areas.assign(1, {0, 0, kPictureWidth, kPictureHeight});
  }
  // The part of the fit that lies inside the window, in the fit's own terms.
  const picture::PixelRect clip{-fit_.x, -fit_.y, surface_->w, surface_->h};
  const bool direct = surface_->format->BytesPerPixel == 4 && surface_->format->Rmask == 0xFF0000u &&
                      surface_->format->Gmask == 0x00FF00u && surface_->format->Bmask == 0x0000FFu;
  std::vector<SDL_Rect> sent;
  if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
  for (const picture::PixelRect& area : areas) {
    picture::PixelRect done;
    if (direct) {
      const int pitch = surface_->pitch / 4;
      auto* origin = static_cast<picture::Pixel*>(surface_->pixels) + std::ptrdiff_t{fit_.y} * pitch + fit_.x;
      done = scaler_.Scale(frames_.Picture().Pixels(), area, clip, origin, pitch);
    } else {
      staging_.resize(static_cast<std::size_t>(fit_.width) * static_cast<std::size_t>(fit_.height));
      done = scaler_.Scale(frames_.Picture().Pixels(), area, {0, 0, fit_.width, fit_.height}, staging_.data(), fit_.width);
    }
    if (done.width > 0 && done.height > 0) sent.push_back({done.x + fit_.x, done.y + fit_.y, done.width, done.height});
  }
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  if (!direct && !sent.empty()) {
    // Another pixel format: SDL converts the scaled pixels on their way in.
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormatFrom(staging_.data(), fit_.width, fit_.height, 32,
                                                             fit_.width * 4, SDL_PIXELFORMAT_ARGB8888);
    for (SDL_Rect& rect : sent) {
      SDL_Rect from{rect.x - fit_.x, rect.y - fit_.y, rect.w, rect.h};
      SDL_BlitSurface(scaled, &from, surface_, &rect);
    }
    SDL_FreeSurface(scaled);
  }
  if (repaint_) {
    SDL_UpdateWindowSurface(window_);
  } else if (!sent.empty()) {
    SDL_UpdateWindowSurfaceRects(window_, sent.data(), static_cast<int>(sent.size()));
  }
  ++presents_;
}

void WindowFrontend::ToggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  repaint_ = true;
}

void WindowFrontend::SaveScreenshot() const {
  // Nothing on the screen: the program's screen is the program's alone. A
  // failure is one line on stderr, and the game goes on.
  const char* name = program_invocation_short_name;
  try {
    const std::filesystem::path path = window::ScreenshotPath(options_.screenshot_folder, std::time(nullptr));
    std::string why;
    if (!window::WritePng(path, frames_.Picture().Pixels(), kPictureWidth, kPictureHeight, &why)) {
      std::fprintf(stderr, "%s: cannot save the screenshot %s: %s\n", name, path.c_str(), why.c_str());
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: cannot save a screenshot: %s\n", name, error.what());
  }
}

// --- Running ---------------------------------------------------------------------

namespace {

int RunWatched(const Program& program, const WindowOptions& options, window::Watchdog& watchdog) {
  std::unique_ptr<WindowFrontend> window;
  try {
    window = std::make_unique<WindowFrontend>(options, &watchdog);
  } catch (const window::WindowError& error) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, error.what());
    return kFailureExitCode;
  }
  Speaker speaker;  // after the window, and gone before it
  window->SetSpeaker(&speaker);
  ProgramEnd end;
  {
    Console console(*window);
    end = RunProgram(console, program);
  }
  window->SetSpeaker(nullptr);
  return ReportEnd(end, speaker.Trouble());
}

}  // namespace

int RunInWindow(const Program& program, const WindowOptions& options) {
  // First of all: threads started from here on (SDL's, the speaker's) leave
  // the stop signals to it. Last of all: it watches the closing too.
  window::Watchdog watchdog;
  const int exit_code = RunWatched(program, options, watchdog);
  // The speaker and the window are gone; what SDL keeps besides its
  // subsystems (its D-Bus connection, its hints) goes too.
  SDL_Quit();
  return exit_code;
}

}  // namespace platform
