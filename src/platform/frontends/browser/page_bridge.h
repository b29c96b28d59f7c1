// SPDX-License-Identifier: GPL-2.0-or-later
// The calls from the program into the page: page.js hands them over as the
// module's `page` object (Module.page), and keeps there the queue of key
// presses, the waker of a pending wait and the place the picture and the
// screen's text go. Everything the front-end asks of the page passes here,
// so the page's side is read in one place.
#pragma once

namespace platform::browser::page {

struct StageSize {
  int width = 0;
  int height = 0;
};

// The place the page gives the picture, in device pixels.
StageSize TakeStageSize();
// Whether the stage changed size since the last call.
bool TakeResize();
void SetCanvasSize(int width, int height);
// Copies the area x, y, w, h of pixels (width x height, bytes R G B A) to the canvas.
void Draw(const void* pixels, int width, int height, int x, int y, int w, int h);
void SetScreenText(const char* utf8);
// The screen's changed words, a line a row, for the page's live region.
void Announce(const char* utf8);
// Queues a press for the program, packed (see browser_press.h), and ends a
// pending wait.
void QueuePress(int packed);
// The oldest key press queued, packed, or -1.
int TakePress();
// Gives the browser its turn for ms milliseconds, or until the page has news
// for the program (a press, a new size).
void Wait(int ms);
// Full screen on or off; called while the page handles the press that asks,
// as browsers allow it only then.
void ToggleFullScreen();

}  // namespace platform::browser::page
