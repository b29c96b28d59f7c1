// SPDX-License-Identifier: GPL-2.0-or-later
// A whole run on a phone: portrait, touch only, every key a tap on the page's
// touch keys.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { Harness, kPhone } from './browser.mjs';
import { pageState } from './screen.mjs';
import { playSteps, referenceOf, wholeRunSteps } from './whole_run.mjs';

const harness = new Harness();
before(() => harness.start());
after(() => harness.stop());

// The touch key that sends this character.
const tapKey = (page, key) => page.locator(`#touch-keys button[data-key="${key}"]`).tap();

test('a whole run by the touch keys on a phone-sized screen', async () => {
  const steps = wholeRunSteps('m', 'n');
  const reference = referenceOf(steps);
  const { page, context, problems } = await harness.open({ device: kPhone });
  try {
    await page.locator('#touch-keys').waitFor();  // a touch screen shows them once the game runs
    await playSteps(page, steps, reference, tapKey);
    assert.deepEqual(await pageState(page), { state: 'ended', exitCode: 0, runs: 1 });
    const canvas = await page.locator('#screen').boundingBox();
    assert.ok(canvas.x >= 0 && canvas.x + canvas.width <= 390 && canvas.width > 300,
              `the picture fits the phone's width: ${JSON.stringify(canvas)}`);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});
