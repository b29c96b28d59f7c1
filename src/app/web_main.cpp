// SPDX-License-Identifier: GPL-2.0-or-later
// The page's entry point: the page calls lexibravo_run for every run, the
// first on loading and another for each "Play again", with its address's
// choices: square pixels, and the phosphor by its name (white when unknown);
// and steady when the system asks for less motion.
#include <emscripten.h>

#include "app/run_game.h"
#include "platform/frontends/browser/browser_frontend.h"
#include "platform/frontends/browser/page_constants.h"
#include "platform/picture/phosphor_names.h"

extern "C" EMSCRIPTEN_KEEPALIVE int lexibravo_run(bool square_pixels, const char* phosphor, bool steady) {
  namespace picture = platform::picture;
  platform::BrowserOptions options;
  options.steady = steady;
  if (square_pixels) options.pixel_shape = picture::PixelShape::kSquare;
  if (phosphor != nullptr) options.phosphor = picture::PhosphorNamed(phosphor).value_or(picture::Phosphor::kWhite);
  return platform::RunInBrowser([](platform::Console& console) { lexibravo::RunGame(console); }, options);
}

// The runtime starts with main, before the module's promise settles: the page
// finds the program's constants on the module, and starts the first run.
int main() { platform::browser::TellPageConstants(); }
