// SPDX-License-Identifier: GPL-2.0-or-later
// The break key (Ctrl+\): "^C" at the cursor and the end, with exit code 255.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { Harness } from './browser.mjs';
import { expectPicture } from './pixels.mjs';
import { referenceRun } from './reference.mjs';
import { pageState, waitForScreen } from './screen.mjs';

const harness = new Harness();
before(() => harness.start());
after(() => harness.stop());

test('Ctrl+\\ on the set-up screen writes ^C and ends the program with 255', async () => {
  const reference = referenceRun('white', ['@set-up', 'break', '@broken']);
  assert.equal(reference.result, 255);
  const { page, context, problems } = await harness.open({ query: 'pixels=square' });
  try {
    await waitForScreen(page, { expected: reference.checkpoints['set-up'].lines });
    await page.keyboard.press('Control+Backslash');
    const broken = reference.checkpoints.broken;
    const shown = await waitForScreen(page, { state: 'ended', expected: broken.lines });
    assert.ok(shown.lines.some((line) => line.includes('^C')), shown.lines.join('\n'));
    assert.equal((await pageState(page)).exitCode, 255);
    await expectPicture(page, broken.pictures, 'break');
    assert.ok(await page.getByRole('button', { name: 'Play again' }).isVisible());
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});
