// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/browser/browser_frontend.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "platform/frontends/browser/browser_press.h"
#include "platform/frontends/browser/browser_speaker.h"
#include "platform/frontends/browser/page_bridge.h"

namespace platform {
namespace {

using std::chrono::milliseconds;

// A blocking read still looks around now and then.
constexpr milliseconds kWaitSlice{500};

}  // namespace

BrowserFrontend::BrowserFrontend(const BrowserOptions& options) : PixelFrontend(options, kWaitSlice) { FitCanvas(); }

// --- Frontend ------------------------------------------------------------------

bool BrowserFrontend::BreakPending() {
  TakeInput();
  return BreakSeen();
}

void BrowserFrontend::Tone(int hz) {
  if (speaker_ != nullptr) speaker_->Tone(hz, program_clock_.Now(Clock::now()) - Frames().Epoch());
}

void BrowserFrontend::Announce(const std::string& words) { browser::page::Announce(words.c_str()); }

void BrowserFrontend::Close(const TextScreen& last) {
  // The rest of the program's sound is handed over whole, to play out.
  if (speaker_ != nullptr) speaker_->Finish(program_clock_.Now(Clock::now()) - Frames().Epoch());
  // The last screen stays as the program left it, the cursor shown.
  Frames().DrawStill(last);
  Show();
}

// --- Waiting ---------------------------------------------------------------------

void BrowserFrontend::TakeInput() {
  for (int packed = browser::page::TakePress(); packed >= 0; packed = browser::page::TakePress()) {
    const KeyAction action = browser::UnpackPress(packed);
    if (action.kind == KeyAction::Kind::kKey) QueueKey(action.key);
    if (action.kind == KeyAction::Kind::kBreak) NoteBreak();
  }
  if (browser::page::TakeResize()) FitCanvas();
}

void BrowserFrontend::KeepUp(Clock::time_point now) {
  // While the program sleeps its clock stands at the delay's end; the
  // speaker keeps to the real time, never past a tone made after it.
  if (speaker_ != nullptr) speaker_->Pump(std::min(now, program_clock_.Now(now)) - Frames().Epoch());
}

std::optional<BrowserFrontend::Clock::time_point> BrowserFrontend::OwnWake() const {
  if (speaker_ == nullptr) return std::nullopt;
  const auto pump = speaker_->NextPump();
  if (!pump) return std::nullopt;
  return Frames().Epoch() + std::chrono::duration_cast<Clock::duration>(*pump);
}

void BrowserFrontend::Doze(milliseconds longest) { browser::page::Wait(static_cast<int>(longest.count())); }

BrowserFrontend::Clock::time_point BrowserFrontend::DelayEnd(int ms, Clock::time_point now) {
  return program_clock_.Delay(milliseconds(ms), now);
}

// --- The canvas ------------------------------------------------------------------

void BrowserFrontend::FitCanvas() {
  const browser::page::StageSize stage = browser::page::TakeStageSize();
  FitTo(std::max(stage.width, 1), std::max(stage.height, 1), false);  // the page centres the canvas
  canvas_.assign(static_cast<std::size_t>(Fit().width) * static_cast<std::size_t>(Fit().height), 0xFF000000u);
  browser::page::SetCanvasSize(Fit().width, Fit().height);
  Repaint();
}

std::optional<PixelFrontend::ShowTarget> BrowserFrontend::BeginShow(bool) {
  return ShowTarget{canvas_.data(), Fit().width, {0, 0, Fit().width, Fit().height}};
}

void BrowserFrontend::ShowArea(const picture::PixelRect& area) {
  const int width = Fit().width;
  // 0xAARRGGBB to the canvas's byte order, R G B A.
  for (int y = area.y; y < area.y + area.height; ++y) {
    picture::Pixel* row = canvas_.data() + static_cast<std::ptrdiff_t>(y) * width;
    for (int x = area.x; x < area.x + area.width; ++x) {
      const picture::Pixel p = row[x];
      row[x] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
    }
  }
  browser::page::Draw(canvas_.data(), width, Fit().height, area.x, area.y, area.width, area.height);
}

void BrowserFrontend::EndShow(bool) {
  const TextScreen* screen = Frames().Pacer().Screen();
  if (screen == nullptr || (text_told_ && screen->Revision() == text_revision_)) return;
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

// --- Running ---------------------------------------------------------------------

int RunInBrowser(const Program& program, const BrowserOptions& options) {
  return RunOnFrontend<BrowserSpeaker>(program, [&] { return std::make_unique<BrowserFrontend>(options); });
}

}  // namespace platform
