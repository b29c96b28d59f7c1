// SPDX-License-Identifier: GPL-2.0-or-later
// A system that asks for less motion gets the blinking cursor and text shown
// steadily; otherwise they blink at the card's pace.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { Harness, kDesktop } from './browser.mjs';
import { waitForScreen } from './screen.mjs';

const kWatchMs = 600;

// The distinct pictures the canvas shows over ms, sampled every frame.
function picturesOver(page, ms) {
  return page.evaluate(async (watch) => {
    const canvas = document.getElementById('screen');
    const copy = new OffscreenCanvas(canvas.width, canvas.height);
    const context = copy.getContext('2d', { willReadFrequently: true });
    const seen = new Set();
    const end = performance.now() + watch;
    while (performance.now() < end) {
      context.drawImage(canvas, 0, 0);
      const bytes = context.getImageData(0, 0, copy.width, copy.height).data;
      let hash = 2166136261;
      for (let i = 0; i < bytes.length; i += 1) hash = Math.imul(hash ^ bytes[i], 16777619);
      seen.add(hash >>> 0);
      await new Promise((resolve) => requestAnimationFrame(resolve));
    }
    return seen.size;
  }, ms);
}

describe('reduced motion', () => {
  const harness = new Harness();
  before(() => harness.start());
  after(() => harness.stop());

  const cases = [
    { motion: 'reduce', pictures: (n) => n === 1, what: 'one picture: the cursor stands still' },
    { motion: 'no-preference', pictures: (n) => n > 1, what: 'the cursor blinks' },
  ];
  for (const c of cases) {
    test(`prefers-reduced-motion: ${c.motion}: ${c.what}`, async () => {
      const { page, context, problems } = await harness.open({ device: { ...kDesktop, reducedMotion: c.motion } });
      try {
        await waitForScreen(page, { accept: (lines) => lines.some((line) => line.includes('Color or Monochrome')) });
        const pictures = await picturesOver(page, kWatchMs);
        assert.ok(c.pictures(pictures), `${pictures} different pictures in ${kWatchMs} ms`);
        assert.deepEqual(problems, []);
      } finally {
        await context.close();
      }
    });
  }
});
