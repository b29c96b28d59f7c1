// The page's entry point: the page calls lexibravo_run for every run, the
// first on loading and another for each "Play again".
#include <emscripten.h>

#include "app/run_game.h"
#include "platform/frontends/browser/browser_frontend.h"

extern "C" EMSCRIPTEN_KEEPALIVE int lexibravo_run(int square_pixels, int phosphor) {
  platform::BrowserOptions options;
  if (square_pixels != 0) options.pixel_shape = platform::picture::PixelShape::kSquare;
  if (phosphor == 1) options.phosphor = platform::picture::Phosphor::kGreen;
  if (phosphor == 2) options.phosphor = platform::picture::Phosphor::kAmber;
  return platform::RunInBrowser([](platform::Console& console) { lexibravo::RunGame(console); }, options);
}

// The runtime starts with main; the page starts the first run once it is up.
int main() {}
