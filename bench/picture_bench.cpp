// SPDX-License-Identifier: GPL-2.0-or-later
// How fast the text screen becomes VGA pixels: whole pictures per second,
// and the cost of an update that redraws one changed cell or none.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/picture/vga_picture.h"

namespace {

using platform::TextScreen;
using namespace platform::picture;

// Every cell in use: glyphs from the whole code page, all colour pairs, some
// blinking, so no cell can be skipped.
TextScreen BusyScreen(int seed) {
  TextScreen screen;
  for (int i = 0; i < platform::kColumns * platform::kRows - 1; ++i) {  // the last cell would scroll
    int glyph = (i * 7 + seed) % 256;
    if (glyph == 7 || glyph == 8 || glyph == 10 || glyph == 13) glyph = 0xC4;  // controls
    screen.SetTextColor((i + seed) % 16 + (i % 23 == 0 ? 16 : 0));
    screen.SetTextBackground((i / 16 + seed) % 8);
    screen.WriteByte(static_cast<std::uint8_t>(glyph));
  }
  return screen;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 5000;
  const TextScreen screens[2] = {BusyScreen(1), BusyScreen(2)};
  unsigned checksum = 0;

  // One-shot pictures into a reused buffer.
  std::vector<Pixel> buffer(std::size_t{kPictureWidth} * kPictureHeight);
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    RenderPicture(screens[i % 2], {i % 3 != 0, true}, Phosphor::kWhite, buffer);
    checksum += buffer[static_cast<std::size_t>(i) * 7919 % buffer.size()];
  }
  double seconds = Seconds(std::chrono::steady_clock::now() - start);
  std::printf("RenderPicture: %d full pictures in %.3f s: %.0f per second\n", frames, seconds, frames / seconds);

  // The kept picture, every cell different from the last update.
  VgaPicture picture;
  start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    picture.Update(screens[i % 2], {true, true});
    checksum += picture.Pixels()[static_cast<std::size_t>(i) * 7919 % picture.Pixels().size()];
  }
  seconds = Seconds(std::chrono::steady_clock::now() - start);
  std::printf("VgaPicture::Update, all cells changed: %.0f per second\n", frames / seconds);

  // One cell changes between updates, then nothing.
  TextScreen screen = screens[0];
  picture.Update(screen, {true, true});
  const int updates = frames * 4;
  start = std::chrono::steady_clock::now();
  for (int i = 0; i < updates; ++i) {
    screen.MoveCursor(40, 12);
    screen.WriteByte(i % 2 ? 'A' : 'B');
    picture.Update(screen, {true, true});
  }
  seconds = Seconds(std::chrono::steady_clock::now() - start);
  std::printf("VgaPicture::Update, one cell changed: %.2f us\n", seconds / updates * 1e6);

  start = std::chrono::steady_clock::now();
  for (int i = 0; i < updates; ++i) checksum += picture.Update(screen, {true, true}) ? 1u : 0u;
  seconds = Seconds(std::chrono::steady_clock::now() - start);
  std::printf("VgaPicture::Update, nothing changed: %.2f us\n", seconds / updates * 1e6);

  std::printf("(checksum %08x)\n", checksum);
  return 0;
}
