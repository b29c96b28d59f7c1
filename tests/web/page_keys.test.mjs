// SPDX-License-Identifier: GPL-2.0-or-later
// What the page keeps from the browser, and what it tells assistive
// technology: the browser does nothing of its own with the game's keys (move
// the focus, reload, go back, scroll), and every button has a name.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { Harness } from './browser.mjs';
import { waitForScreen } from './screen.mjs';

const harness = new Harness();
before(() => harness.start());
after(() => harness.stop());

const kKeptKeys = ['Tab', 'F5', 'Backspace', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight'];

test('Tab, F5, Backspace and the arrows stay with the game', async () => {
  const { page, context, problems } = await harness.open();
  try {
    await waitForScreen(page, { accept: (lines) => lines.some((line) => line.includes('(C/M)?')) });
    const address = page.url();
    // The page's own listener runs first (on document); this one sees the
    // outcome once the event has bubbled up to the window.
    await page.evaluate(() => {
      window.seenKeys = [];
      window.addEventListener('keydown', (e) => seenKeys.push({ key: e.key, kept: e.defaultPrevented }));
    });
    for (const key of kKeptKeys) await page.keyboard.press(key);
    const seen = await page.evaluate(() => ({
      keys: window.seenKeys,
      focus: document.activeElement === document.body,
    }));
    // The record is still there (no reload), every key with its default
    // action prevented.
    assert.deepEqual(seen.keys, kKeptKeys.map((key) => ({ key, kept: true })));
    assert.ok(seen.focus, 'Tab leaves the focus where it was');
    assert.equal(page.url(), address);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('every button has an accessible name, and the sound button its state', async () => {
  const { page, context, problems } = await harness.open({ query: 'touch=1' });
  try {
    await waitForScreen(page, { accept: (lines) => lines.some((line) => line.includes('(C/M)?')) });
    const snapshot = await page.locator('body').ariaSnapshot();
    const buttons = snapshot.split('\n').filter((line) => /^\s*- button\b/.test(line));
    assert.equal(buttons.length, await page.locator('button:visible').count(), snapshot);
    assert.deepEqual(buttons.filter((line) => !/^\s*- button "[^"]+"/.test(line)), [], 'buttons without a name');

    const sound = page.getByRole('button', { name: 'Sound', exact: true });
    assert.equal(await sound.getAttribute('aria-pressed'), 'true', 'sound is on at first');
    await sound.click();
    assert.equal(await page.getByRole('button', { name: 'Sound', exact: true, pressed: false }).count(), 1);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});
