// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/browser/page_bridge.h"

#include <emscripten.h>

// Writes width then height into the two ints at size; size >> 2 turns the byte address into an
// HEAP32 index, so size must be 4-byte aligned.
EM_JS(void, lexi_stage_size, (int* size), {
  const [width, height] = Module.page.stageSize();
  HEAP32[size >> 2] = width;
  HEAP32[(size >> 2) + 1] = height;
});

EM_JS(int, lexi_take_resize, (), { return Module.page.takeResize() ? 1 : 0; });

EM_JS(void, lexi_set_canvas, (int width, int height), { Module.page.setCanvasSize(width, height); });

// The array is a view of width * height * 4 bytes of the program's memory starting at pixels, not
// a copy; the page reads the area x, y, w, h from it during the call.
EM_JS(void, lexi_draw, (const void* pixels, int width, int height, int x, int y, int w, int h), {
  Module.page.draw(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height, x, y, w, h);
});

EM_JS(void, lexi_screen_text, (const char* utf8), { Module.page.showText(UTF8ToString(utf8)); });

EM_JS(void, lexi_announce, (const char* utf8), { Module.page.announce(UTF8ToString(utf8)); });

EM_JS(void, lexi_queue_press, (int packed), { Module.page.queuePress(packed); });

// -1 stands for an empty queue; PackPress never yields a negative number, since the kind sits
// above bit 12 and the code and extended bit fill the low bits.
EM_JS(int, lexi_take_press, (), {
  const press = Module.page.takePress();
  return press === undefined ? -1 : press;
});

// The await suspends the program through Asyncify until the page's sleep settles, so the browser
// runs its event loop meanwhile.
EM_ASYNC_JS(void, lexi_wait, (int ms), { await Module.page.sleep(ms); });

EM_JS(void, lexi_toggle_full_screen, (), { Module.page.toggleFullScreen(); });

namespace platform::browser::page {

// Filled by lexi_stage_size, width at [0] and height at [1].
StageSize TakeStageSize() {
  int size[2] = {0, 0};
  lexi_stage_size(size);
  return {size[0], size[1]};
}

bool TakeResize() { return lexi_take_resize() != 0; }

void SetCanvasSize(int width, int height) { lexi_set_canvas(width, height); }

void Draw(const void* pixels, int width, int height, int x, int y, int w, int h) {
  lexi_draw(pixels, width, height, x, y, w, h);
}

void SetScreenText(const char* utf8) { lexi_screen_text(utf8); }

void Announce(const char* utf8) { lexi_announce(utf8); }

void QueuePress(int packed) { lexi_queue_press(packed); }

int TakePress() { return lexi_take_press(); }

void Wait(int ms) { lexi_wait(ms); }

void ToggleFullScreen() { lexi_toggle_full_screen(); }

}  // namespace platform::browser::page
