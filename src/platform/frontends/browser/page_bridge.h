// The calls from the program into the page (page.js keeps window.lexibravo:
// the queue of key presses, the waker of a pending wait and the place the
// picture and the screen's text go). Everything the front-end asks of the
// page passes here, so the page's side is read in one place.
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
// The oldest key press the page queued, packed (see browser_press.h), or -1.
int TakePress();
// Gives the browser its turn for ms milliseconds, or until the page wakes it.
void Wait(int ms);

}  // namespace platform::browser::page
