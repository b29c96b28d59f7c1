// SPDX-License-Identifier: GPL-2.0-or-later
// "Play again" activated twice before the new run has started (two scripted
// clicks in one task) starts one run only, and that run plays to its end.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { Harness } from './browser.mjs';
import { pageState, typeKeys, waitForScreen } from './screen.mjs';
import { playSteps, referenceOf, wholeRunSteps } from './whole_run.mjs';

const harness = new Harness();
before(() => harness.start());
after(() => harness.stop());

test('"Play again" clicked twice in one task starts one new run, which plays to its end', async () => {
  const steps = wholeRunSteps('c', 'n');
  const reference = referenceOf(steps);
  const { page, context, problems } = await harness.open({ query: 'pixels=square' });
  try {
    // The quickest way to the end of a run: the break key.
    await waitForScreen(page, { expected: reference.checkpoints['set-up'].lines });
    await page.keyboard.press('Control+Backslash');
    await waitForScreen(page, { state: 'ended' });

    await page.evaluate(() => {
      const again = document.getElementById('again');
      again.click();
      again.click();
    });
    // Two runs at once would share the program's memory: the second run's
    // screens go wrong and the page reports an error before its end.
    await playSteps(page, steps, reference, typeKeys);
    assert.deepEqual(await pageState(page), { state: 'ended', exitCode: 0, runs: 2 });
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});
