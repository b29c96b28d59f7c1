// SPDX-License-Identifier: GPL-2.0-or-later
// The page plays with no network once it has been visited: the service
// worker keeps the whole site and answers the page from it. Where it
// cannot, the page plays online as before, and says why in the console
// when the worker failed.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import { Harness } from './browser.mjs';
import { keptCaches, siteBuild, workerActivated } from './kept_site.mjs';
import { siteFolder } from './paths.mjs';
import { pageState, typeKeys, waitForScreen } from './screen.mjs';
import { playSteps, referenceOf, wholeRunSteps } from './whole_run.mjs';

const harness = new Harness();
before(() => harness.start());
after(() => harness.stop());

const kSetUp = (lines) => lines.some((line) => line.includes('(C/M)?'));

// Resolves once holds() is true; gives up after a while with why().
async function until(holds, why) {
  for (const deadline = Date.now() + 20000; !holds();) {
    if (Date.now() > deadline) assert.fail(why());
    await sleep(40);
  }
}

describe('offline after the first visit', () => {
  test('the worker keeps this build whole; offline, a reload shows the set-up screen, a whole run plays, and the folder is the page', async () => {
    const steps = wholeRunSteps('c', 'y');
    const reference = referenceOf(steps);
    const { page, context, problems } = await harness.open({ query: 'pixels=square' });
    try {
      await waitForScreen(page, { accept: kSetUp });
      await workerActivated(page);
      const build = siteBuild(siteFolder());
      const kept = Object.values(await keptCaches(page));
      assert.deepEqual(kept, [build.files], 'one cache, holding every file of the build as built');

      await context.setOffline(true);
      await page.reload();
      assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the worker answers the page');
      await playSteps(page, steps, reference, (p, key) => typeKeys(p, key), { pictures: true });
      assert.deepEqual(await pageState(page), { state: 'ended', exitCode: 0, runs: 1 });
      // The folder itself, as an installed app starts it (the manifest's start_url).
      await page.goto(`${harness.site.origin}/`);
      await waitForScreen(page, { accept: kSetUp });
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
});

// warning: what the console must say, or null for nothing.
const kWithout = [
  { name: 'a browser without service workers',
    init: () => { delete Navigator.prototype.serviceWorker; }, warning: null },
  { name: 'the worker\'s script missing on the server',
    answers: { 'service_worker.js': (route) => route.fulfill({ status: 404, contentType: 'text/plain', body: 'not found\n' }) },
    warning: /^console warning: The page could not be kept for offline play: .*service_worker\.js/ },
];

describe('no worker', () => {
  for (const without of kWithout) {
    test(`${without.name}: the page plays online${without.warning ? ', and the console says why it is not kept' : ''}`, async () => {
      const { page, context, problems } = await harness.open({ init: without.init, answers: without.answers ?? {} });
      try {
        await waitForScreen(page, { accept: kSetUp });
        await typeKeys(page, 'c');
        await waitForScreen(page, { accept: (lines) => lines.some((line) => line.includes('(Y/N)?')) });
        if (without.warning) {
          await until(() => problems.some((p) => without.warning.test(p)), () => `the console says why: ${problems.join('\n')}`);
        } else {
          assert.deepEqual(problems, []);
        }
        const registered = await page.evaluate(() => navigator.serviceWorker?.getRegistration().then(Boolean) ?? false);
        assert.equal(registered, false, 'no worker registered');
      } finally {
        await context.close();
      }
    });
  }
});
