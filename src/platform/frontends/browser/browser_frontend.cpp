#include "platform/frontends/browser/browser_frontend.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>

#include "platform/frontends/browser/browser_keys.h"
#include "platform/frontends/browser/browser_speaker.h"
#include "platform/cp437.h"

// The page's side (page.js): window.lexibravo holds the queue of key presses,
// the waker of a pending wait and the place the picture goes.

EM_JS(void, lexi_stage_size, (int* size), {
  const [width, height] = window.lexibravo.stageSize();
  HEAP32[size >> 2] = width;
  HEAP32[(size >> 2) + 1] = height;
});

EM_JS(int, lexi_take_resize, (), {
  const page = window.lexibravo;
  const resized = page.resized;
  page.resized = false;
  return resized ? 1 : 0;
});

EM_JS(void, lexi_set_canvas, (int width, int height), { window.lexibravo.setCanvasSize(width, height); });

EM_JS(void, lexi_draw, (const void* pixels, int width, int height, int x, int y, int w, int h), {
  window.lexibravo.draw(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height, x, y, w, h);
});

EM_JS(void, lexi_screen_text, (const char* utf8), { window.lexibravo.screenText = UTF8ToString(utf8); });

EM_JS(int, lexi_take_press, (), {
  const press = window.lexibravo.presses.shift();
  return press === undefined ? -1 : press;
});

EM_ASYNC_JS(void, lexi_wait, (int ms), { await window.lexibravo.sleep(ms); });

namespace platform {
namespace {

using std::chrono::milliseconds;
using picture::kPictureHeight;
using picture::kPictureWidth;

// A blocking read still looks around now and then.
constexpr milliseconds kWaitSlice{500};

// What a press means, packed for the page: the keystroke's code, whether it
// is extended, the kind of action and whether the browser must not act on it.
constexpr int kExtendedBit = 1 << 8;
constexpr int kKindShift = 12;
constexpr int kKeepBit = 1 << 16;

int PackPress(const browser::BrowserKey& press) {
  return press.action.key.code | (press.action.key.extended ? kExtendedBit : 0) |
         (static_cast<int>(press.action.kind) << kKindShift) | (press.keep ? kKeepBit : 0);
}

KeyAction UnpackPress(int packed) {
  KeyAction action;
  action.kind = static_cast<KeyAction::Kind>((packed >> kKindShift) & 0xF);
  action.key = {(packed & kExtendedBit) != 0, static_cast<std::uint8_t>(packed & 0xFF)};
  return action;
}

}  // namespace

BrowserFrontend::BrowserFrontend(const BrowserOptions& options) : options_(options), frames_(options.phosphor) {
  FitCanvas();
}

// --- Frontend ------------------------------------------------------------------

void BrowserFrontend::Present(const TextScreen& screen) {
  frames_.Pacer().Offer(screen);
  DrawIfDue(Clock::now());
}

std::optional<KeyEvent> BrowserFrontend::PollKey() {
  TakePresses();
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

KeyEvent BrowserFrontend::WaitKey() {
  frames_.Pacer().Busy();
  TakePresses();
  while (keys_.empty()) {
    if (break_) return KeyEvent::Char(0);  // the console ends the program on its way back
    Wait(Clock::now() + kWaitSlice, WaitFor::kKey);
  }
  const KeyEvent key = keys_.front();
  keys_.pop_front();
  return key;
}

bool BrowserFrontend::BreakPending() {
  TakePresses();
  return break_;
}

void BrowserFrontend::Sleep(int ms) {
  frames_.Pacer().Busy();
  const Clock::time_point now = Clock::now();
  DrawIfDue(now);
  Wait(program_clock_.Delay(milliseconds(ms), now), WaitFor::kTime);
}

void BrowserFrontend::Tone(int hz) {
  if (speaker_ != nullptr) speaker_->Tone(hz, program_clock_.Now(Clock::now()) - frames_.Epoch());
}

void BrowserFrontend::Close(const TextScreen& last) {
  // The rest of the program's sound is handed over whole, to play out.
  if (speaker_ != nullptr) speaker_->Finish(program_clock_.Now(Clock::now()) - frames_.Epoch());
  // The last screen stays as the program left it, the cursor shown.
  frames_.DrawStill(last);
  Show();
}

// --- Waiting and frames ----------------------------------------------------------

void BrowserFrontend::Wait(Clock::time_point deadline, WaitFor what) {
  for (;;) {
    TakePresses();
    Clock::time_point now = Clock::now();
    // While the program sleeps its clock stands at the delay's end; the
    // speaker keeps to the real time, never past a tone made after it.
    if (speaker_ != nullptr) speaker_->Pump(std::min(now, program_clock_.Now(now)) - frames_.Epoch());
    DrawIfDue(now);
    if (break_ || (what == WaitFor::kKey && !keys_.empty()) || now >= deadline) return;
    Clock::time_point wake = frames_.Wake(deadline);
    if (speaker_ != nullptr) {
      if (const auto pump = speaker_->NextPump()) wake = std::min(wake, frames_.Epoch() + std::chrono::duration_cast<Clock::duration>(*pump));
    }
    const auto ms = std::chrono::ceil<milliseconds>(wake - now).count();
    lexi_wait(static_cast<int>(std::clamp<decltype(ms)>(ms, 0, kWaitSlice.count())));
  }
}

void BrowserFrontend::TakePresses() {
  for (int packed = lexi_take_press(); packed >= 0; packed = lexi_take_press()) {
    const KeyAction action = UnpackPress(packed);
    if (action.kind == KeyAction::Kind::kKey) keys_.push_back(action.key);
    if (action.kind == KeyAction::Kind::kBreak) break_ = true;
  }
  if (lexi_take_resize() != 0) FitCanvas();
}

void BrowserFrontend::FitCanvas() {
  int size[2] = {0, 0};
  lexi_stage_size(size);
  const int width = std::max(size[0], 1);
  const int height = std::max(size[1], 1);
  fit_ = picture::FitPicture(kPictureWidth, kPictureHeight, width, height, options_.pixel_shape);
  fit_.x = fit_.y = 0;  // the page centres the canvas
  scaler_.SetFit(kPictureWidth, kPictureHeight, fit_);
  canvas_.assign(static_cast<std::size_t>(fit_.width) * static_cast<std::size_t>(fit_.height), 0xFF000000u);
  lexi_set_canvas(fit_.width, fit_.height);
  repaint_ = true;
  frames_.MarkDirty();
}

void BrowserFrontend::DrawIfDue(Clock::time_point now) {
  if (frames_.Advance(now) && (frames_.Changed() || repaint_)) Show();
}

void BrowserFrontend::Show() {
  std::vector<picture::PixelRect> areas(frames_.Picture().ChangedAreas().begin(), frames_.Picture().ChangedAreas().end());
  if (repaint_) areas.assign(1, {0, 0, kPictureWidth, kPictureHeight});
  repaint_ = false;
  const picture::PixelRect clip{0, 0, fit_.width, fit_.height};
  for (const picture::PixelRect& area : areas) {
    const picture::PixelRect done = scaler_.Scale(frames_.Picture().Pixels(), area, clip, canvas_.data(), fit_.width);
    if (done.width <= 0 || done.height <= 0) continue;
    // 0xAARRGGBB to the canvas's byte order, R G B A.
    for (int y = done.y; y < done.y + done.height; ++y) {
      picture::Pixel* row = canvas_.data() + static_cast<std::ptrdiff_t>(y) * fit_.width;
      for (int x = done.x; x < done.x + done.width; ++x) {
        const picture::Pixel p = row[x];
        row[x] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
      }
    }
    lexi_draw(canvas_.data(), fit_.width, fit_.height, done.x, done.y, done.width, done.height);
  }
  const TextScreen* screen = frames_.Pacer().Screen();
  if (screen != nullptr && (!text_told_ || screen->Revision() != text_revision_)) {
    // The screen as text, for the page's readers (and its tests).
    text_.clear();
    for (int row = 1; row <= kRows; ++row) {
      text_ += screen->RowText(row);
      if (row < kRows) text_ += '\n';
    }
    lexi_screen_text(text_.c_str());
    text_revision_ = screen->Revision();
    text_told_ = true;
  }
}

// --- Running ---------------------------------------------------------------------

int RunInBrowser(const Program& program, const BrowserOptions& options) {
  BrowserFrontend page(options);
  BrowserSpeaker speaker;
  page.SetSpeaker(&speaker);
  ProgramEnd end;
  {
    Console console(page);
    end = RunProgram(console, program);
  }
  page.SetSpeaker(nullptr);
  return ReportEnd(end);
}

}  // namespace platform

// What a key press on the page means, asked by the page's key handler so it
// can keep the press from the browser (and toggle full screen) at once.
extern "C" EMSCRIPTEN_KEEPALIVE int lexibravo_press(const char* key, const char* code, int modifiers) {
  using namespace platform;
  const KeyModifiers held{(modifiers & 1) != 0, (modifiers & 2) != 0, (modifiers & 4) != 0, (modifiers & 8) != 0,
                          (modifiers & 16) != 0};
  return PackPress(browser::KeyOfBrowserPress(key, code, held));
}
