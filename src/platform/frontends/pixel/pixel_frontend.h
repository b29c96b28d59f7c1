// SPDX-License-Identifier: GPL-2.0-or-later
// What the front-ends that draw the VGA picture share, the window and the
// browser page: the picture frame by frame and its crisp fit to the place it
// is shown in, the queue of keystrokes, and the shape of every wait: draw
// the frames that fall due, take what came in, and sleep until the next
// frame, the deadline or another wake-up, in slices. Each front-end fills in
// what it does its own way: how its input comes and how it sleeps until
// woken, where the changed areas of the picture go, and the clock its
// delays keep to.
#pragma once

#include <chrono>
#include <deque>
#include <optional>

#include "platform/frontend.h"
#include "platform/picture/picture_fit.h"
#include "platform/picture/picture_frames.h"
#include "platform/picture/picture_options.h"
#include "platform/picture/sharp_scaler.h"

namespace platform {

class PixelFrontend : public Frontend {
 public:
  using Clock = picture::PictureFrames::Clock;

  void Present(const TextScreen& screen) override;
  std::optional<KeyEvent> PollKey() override;
  KeyEvent WaitKey() override;
  void Sleep(int ms) override;

  // The picture as it was last drawn, for tests and screenshots.
  const picture::VgaPicture& Picture() const { return frames_.Picture(); }

 protected:
  // wait_slice: the longest a wait sleeps before it looks around again.
  PixelFrontend(const picture::PictureOptions& options, std::chrono::milliseconds wait_slice);

  picture::PictureFrames& Frames() { return frames_; }
  const picture::PictureFrames& Frames() const { return frames_; }
  const picture::PictureFit& Fit() const { return fit_; }
  // The picture fitted to a place of width x height: centred in it, or at
  // its corner when the place is the picture's own (the page centres its
  // canvas).
  void FitTo(int width, int height, bool centred);
  // The place lost what it showed: the whole picture at the next frame.
  void Repaint() { repaint_ = true; }

  // What came in, for the queue.
  void QueueKey(const KeyEvent& key) { keys_.push_back(key); }
  void NoteBreak() { break_ = true; }
  void NotePress() { pressed_ = true; }  // any key press, for WaitForPress
  bool BreakSeen() const { return break_; }

  // Draws the frame due at now, if one is, and shows what it changed.
  void DrawIfDue(Clock::time_point now);
  // Shows the picture's changed areas, or all of it after a repaint.
  void Show();
  // A look around without waiting, unless the last wait ended less than
  // kLookInterval ago: for checks the program makes on every write.
  void LookIfDue();
  // The closing wait: until any key is pressed or a wait is cut short.
  void WaitForPress();

  // ---- What each front-end does its own way -----------------------------------
  // Takes what has come in without waiting: keys, presses, a stop.
  virtual void TakeInput() {}
  // Before a wait that does not wait: fetches the input that the sleeping
  // would otherwise have fetched.
  virtual void Look() {}
  // On every pass of a wait, before its frame: what must keep going.
  virtual void KeepUp(Clock::time_point now) { (void)now; }
  // A wake-up of the front-end's own, besides the frames and the deadline.
  virtual std::optional<Clock::time_point> OwnWake() const { return std::nullopt; }
  // Sleeps for at most `longest`, or until input wakes it; takes that input.
  virtual void Doze(std::chrono::milliseconds longest) = 0;
  // Whether every wait, a delay's too, ends at once.
  virtual bool WaitsCut() const = 0;
  // When a delay of ms milliseconds, begun at now, ends.
  virtual Clock::time_point DelayEnd(int ms, Clock::time_point now) = 0;

  // Where the scaled picture goes: origin is the fit's top left corner, and
  // clip the part of the fit that may be written, in the fit's terms.
  struct ShowTarget {
    picture::Pixel* origin = nullptr;
    int pitch = 0;
    picture::PixelRect clip;
  };
  // A frame is to be shown, whole or its changed areas; nothing: not now.
  virtual std::optional<ShowTarget> BeginShow(bool whole) = 0;
  // An area of the fit that was scaled into the target.
  virtual void ShowArea(const picture::PixelRect& area) = 0;
  virtual void EndShow(bool whole) = 0;

 private:
  enum class WaitFor { kTime, kKey, kAnyPress };
  // Draws frames as they fall due and takes input until deadline or, as
  // asked, a keystroke for the program or any key press.
  void Wait(Clock::time_point deadline, WaitFor what);
  bool Satisfied(WaitFor what) const;
  KeyEvent TakeKey();

  // How often the program's writes may look around.
  static constexpr std::chrono::milliseconds kLookInterval{5};

  const picture::PixelShape pixel_shape_;
  const std::chrono::milliseconds wait_slice_;
  picture::PictureFrames frames_;
  picture::PictureFit fit_;
  picture::SharpScaler scaler_;
  bool repaint_ = true;
  Clock::time_point next_look_{};

  std::deque<KeyEvent> keys_;
  bool break_ = false;
  bool pressed_ = false;
};

}  // namespace platform
