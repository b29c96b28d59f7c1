// SPDX-License-Identifier: GPL-2.0-or-later
// Whole runs by keyboard in both display profiles, the canvas compared with
// the headless console's picture at every screen, then "Play again".
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { Harness } from './browser.mjs';
import { expectPicture } from './pixels.mjs';
import { pageState, typeKeys, waitForScreen } from './screen.mjs';
import { playSteps, referenceOf, wholeRunSteps } from './whole_run.mjs';

const kProfiles = [
  { name: 'colour', displayKey: 'c', soundKey: 'y', query: 'pixels=square', phosphor: 'white' },
  { name: 'monochrome on a green phosphor', displayKey: 'm', soundKey: 'n',
    query: 'pixels=square&phosphor=green', phosphor: 'green' },
];

describe('a whole run by keyboard', () => {
  const harness = new Harness();
  before(() => harness.start());
  after(() => harness.stop());

  for (const profile of kProfiles) {
    test(`${profile.name}: every screen as the headless console draws it, then Play again`, async () => {
      const steps = wholeRunSteps(profile.displayKey, profile.soundKey);
      const reference = referenceOf(steps, profile.phosphor);
      assert.equal(reference.result, 0, 'the reference run ends at the catalogue');
      const { page, context, problems } = await harness.open({ query: profile.query });
      try {
        await playSteps(page, steps, reference, (p, key) => typeKeys(p, key), { pictures: true });
        assert.deepEqual(await pageState(page), { state: 'ended', exitCode: 0, runs: 1 });
        const again = page.getByRole('button', { name: 'Play again' });
        assert.ok(await again.isVisible(), 'Play again shows once the program has ended');

        await again.click();
        const setUp = reference.checkpoints['set-up'];
        await waitForScreen(page, { expected: setUp.lines });
        await expectPicture(page, setUp.pictures, 'set-up screen again');
        assert.deepEqual(await pageState(page), { state: 'running', exitCode: undefined, runs: 2 });
        assert.ok(await again.isHidden(), 'Play again hides while a run goes on');
        assert.deepEqual(problems, []);
      } finally {
        await context.close();
      }
    });
  }
});
