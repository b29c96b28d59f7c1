// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/pixel/pixel_frontend.h"

#include <algorithm>
#include <vector>

namespace platform {

using std::chrono::milliseconds;
using picture::kPictureHeight;
using picture::kPictureWidth;

PixelFrontend::PixelFrontend(const picture::PictureOptions& options, milliseconds wait_slice)
    : pixel_shape_(options.pixel_shape), wait_slice_(wait_slice), frames_(options.phosphor, options.steady) {}

// --- Frontend ------------------------------------------------------------------

void PixelFrontend::Present(const TextScreen& screen) {
  // The pacer takes the screen first, so a frame that is already due shows this write without
  // waiting for the next wait.
  frames_.Pacer().Offer(screen);
  DrawIfDue(Clock::now());
}

std::optional<KeyEvent> PixelFrontend::PollKey() {
  TakeInput();
  // With no key queued, this waits until the pacer's idle deadline; with no such deadline the
  // deadline is now, so Wait only looks once and makes one pass.
  if (keys_.empty()) {
    const Clock::time_point now = Clock::now();
    Wait(frames_.Pacer().IdleDeadline(now).value_or(now), WaitFor::kKey);
  }
  if (keys_.empty()) return std::nullopt;
  // Busy is called only when a key is actually handed over, not when a poll comes back empty.
  frames_.Pacer().Busy();
  return TakeKey();
}

KeyEvent PixelFrontend::WaitKey() {
  frames_.Pacer().Busy();
  TakeInput();
  // This waits in slices of wait_slice_ so that a break or a cut wait is seen within one slice.
  while (keys_.empty()) {
    if (break_ || WaitsCut()) return KeyEvent::Char(0);  // the console ends the program on its way back
    Wait(Clock::now() + wait_slice_, WaitFor::kKey);
  }
  return TakeKey();
}

void PixelFrontend::Sleep(int ms) {
  frames_.Pacer().Busy();
  const Clock::time_point now = Clock::now();
  DrawIfDue(now);
  // kTime is satisfied only by the deadline or by WaitsCut, so keys that arrive are queued but do
  // not end the delay.
  Wait(DelayEnd(ms, now), WaitFor::kTime);
}

KeyEvent PixelFrontend::TakeKey() {
  const KeyEvent key = keys_.front();
  keys_.pop_front();
  return key;
}

// --- Waiting ---------------------------------------------------------------------

void PixelFrontend::LookIfDue() {
  // Wait with a deadline of now calls Look, makes one pass and resets next_look_, so calls within
  // kLookInterval of the last wait do nothing.
  if (Clock::now() >= next_look_) Wait(Clock::now(), WaitFor::kTime);
}

void PixelFrontend::WaitForPress() {
  // Clearing the flag first means only a press after this call ends the wait.
  pressed_ = false;
  while (!pressed_ && !WaitsCut()) Wait(Clock::time_point::max(), WaitFor::kAnyPress);
}

bool PixelFrontend::Satisfied(WaitFor what) const {
  // A cut wait ends every kind of wait, a delay included.
  if (WaitsCut()) return true;
  switch (what) {
    case WaitFor::kKey:
      return !keys_.empty() || break_;
    case WaitFor::kAnyPress:
      return pressed_;
    case WaitFor::kTime:
      break;
  }
  return false;
}

void PixelFrontend::Wait(Clock::time_point deadline, WaitFor what) {
  // A wait sleeps for its input; a look that does not wait fetches it.
  if (Clock::now() >= deadline) Look();
  for (;;) {
    TakeInput();
    const Clock::time_point now = Clock::now();
    KeepUp(now);
    DrawIfDue(now);
    if (Satisfied(what) || now >= deadline) break;
    Clock::time_point wake = frames_.Wake(deadline);
    if (const auto own = OwnWake()) wake = std::min(wake, *own);
    // The next wake is rounded up, so a sleep never ends before it is due, then clamped to [0,
    // wait_slice_]: for example 2.3 ms becomes 3, and 500 ms with a 50 ms slice becomes 50.
    const auto ms = std::chrono::ceil<milliseconds>(wake - now).count();
    Doze(milliseconds(std::clamp<decltype(ms)>(ms, 0, wait_slice_.count())));
  }
  next_look_ = Clock::now() + kLookInterval;
}

// --- Frames ----------------------------------------------------------------------

void PixelFrontend::FitTo(int width, int height, bool centred) {
  fit_ = picture::FitPicture(kPictureWidth, kPictureHeight, width, height, pixel_shape_);
  if (!centred) fit_.x = fit_.y = 0;
  scaler_.SetFit(kPictureWidth, kPictureHeight, fit_);
}

void PixelFrontend::DrawIfDue(Clock::time_point now) {
  // Marking the frames dirty makes Advance draw even when the picture has not changed.
  if (repaint_) frames_.MarkDirty();
  if (frames_.Advance(now) && (frames_.Changed() || repaint_)) Show();
}

void PixelFrontend::Show() {
  const bool whole = repaint_;
  repaint_ = false;
  std::vector<picture::PixelRect> areas;
  if (whole) {
    areas.push_back({0, 0, kPictureWidth, kPictureHeight});
  } else {
    areas.assign(frames_.Picture().ChangedAreas().begin(), frames_.Picture().ChangedAreas().end());
  }
  const std::optional<ShowTarget> target = BeginShow(whole);
  if (!target) return;
  for (const picture::PixelRect& area : areas) {
    const picture::PixelRect done =
        scaler_.Scale(frames_.Picture().Pixels(), area, target->clip, target->origin, target->pitch);
    // An area clipped away entirely is not passed on to ShowArea.
    if (done.width > 0 && done.height > 0) ShowArea(done);
  }
  EndShow(whole);
}

}  // namespace platform
