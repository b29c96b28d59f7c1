#include "platform/frontends/browser/browser_frontend.h"

#include <algorithm>
#include <chrono>

#include "platform/frontends/browser/browser_press.h"
#include "platform/frontends/browser/browser_speaker.h"
#include "platform/frontends/browser/page_bridge.h"

namespace platform {
namespace {

using std::chrono::milliseconds;
using picture::kPictureHeight;
using picture::kPictureWidth;

// A blocking read still looks around now and then.
constexpr milliseconds kWaitSlice{500};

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
    browser::page::Wait(static_cast<int>(std::clamp<decltype(ms)>(ms, 0, kWaitSlice.count())));
  }
}

void BrowserFrontend::TakePresses() {
  for (int packed = browser::page::TakePress(); packed >= 0; packed = browser::page::TakePress()) {
    const KeyAction action = browser::UnpackPress(packed);
    if (action.kind == KeyAction::Kind::kKey) keys_.push_back(action.key);
    if (action.kind == KeyAction::Kind::kBreak) break_ = true;
  }
  if (browser::page::TakeResize()) FitCanvas();
}

void BrowserFrontend::FitCanvas() {
  const browser::page::StageSize stage = browser::page::TakeStageSize();
  const int width = std::max(stage.width, 1);
  const int height = std::max(stage.height, 1);
  fit_ = picture::FitPicture(kPictureWidth, kPictureHeight, width, height, options_.pixel_shape);
  fit_.x = fit_.y = 0;  // the page centres the canvas
  scaler_.SetFit(kPictureWidth, kPictureHeight, fit_);
  canvas_.assign(static_cast<std::size_t>(fit_.width) * static_cast<std::size_t>(fit_.height), 0xFF000000u);
  browser::page::SetCanvasSize(fit_.width, fit_.height);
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
    browser::page::Draw(canvas_.data(), fit_.width, fit_.height, done.x, done.y, done.width, done.height);
  }
  const TextScreen* screen = frames_.Pacer().Screen();
  if (screen != nullptr && (!text_told_ || screen->Revision() != text_revision_)) {
    // The screen as text, for the page's readers (and its tests).
    text_.clear();
    for (int row = 1; row <= kRows; ++row) {
      text_ += screen->RowText(row);
      if (row < kRows) text_ += '\n';
    }
    browser::page::SetScreenText(text_.c_str());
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
