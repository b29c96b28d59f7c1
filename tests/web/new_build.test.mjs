// SPDX-License-Identifier: GPL-2.0-or-later
// A new build of the site replaces the one the worker keeps, whole: served
// from a copy of the site changed between visits, the browser keeps the new
// build under its own name once the old one's page is closed, and deletes
// the old; a site caught half copied (the new build's list, an old file) is
// not kept, and the old build stays in charge. No cache ever holds two
// builds' files.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Harness } from './browser.mjs';
import { keptCaches, lookForUpdate, renameBuild, siteBuild, workerActivated } from './kept_site.mjs';
import { siteFolder } from './paths.mjs';
import { waitForScreen } from './screen.mjs';

const kMark = '\n/* another build */\n';
const kSetUp = (lines) => lines.some((line) => line.includes('(C/M)?'));

// change(folder) makes the site's next state; worker: the new worker's state
// once the browser has looked for it; taken: whether the new build is kept;
// warnings: what the console says.
const kChanges = [
  { name: 'a new build (page.css changed, the build renamed)',
    change(folder) {
      appendFileSync(join(folder, 'page.css'), kMark);
      renameBuild(folder);
    },
    worker: 'installed', taken: true, warnings: [] },
  { name: 'a site caught half copied (the new build\'s list, the old page.css)',
    change(folder) {
      const css = readFileSync(join(folder, 'page.css'));
      appendFileSync(join(folder, 'page.css'), kMark);
      renameBuild(folder);
      writeFileSync(join(folder, 'page.css'), css);
    },
    worker: 'redundant', taken: false,
    warnings: [/^console warning: The site's build \w+ was not kept for offline play: .*page\.css is not of this build/] },
];

for (const change of kChanges) {
  test(`${change.name}: ${change.taken ? 'the new build is kept and the old deleted' : 'the old build stays'}, never a mix`, async () => {
    const folder = mkdtempSync(join(tmpdir(), 'lexi-site-'));
    cpSync(siteFolder(), folder, { recursive: true });
    const harness = new Harness(folder);
    await harness.start();
    try {
      const { page, context, problems } = await harness.open();
      await waitForScreen(page, { accept: kSetUp });
      await workerActivated(page);
      const first = siteBuild(folder);
      change.change(folder);
      const second = siteBuild(folder);
      assert.notEqual(second.name, first.name, 'a changed file renames the build');
      assert.equal(await lookForUpdate(page), change.worker);

      // The next visit, once no page of the old build is open.
      await page.close();
      const next = await harness.openPage(context, problems);
      await waitForScreen(next, { accept: kSetUp });
      const expected = change.taken ? second : first;
      const kept = await keptCaches(next);
      assert.equal(Object.keys(kept).length, 1, `one cache: ${Object.keys(kept)}`);
      assert.ok(Object.keys(kept)[0].endsWith(expected.name), 'named after the build in charge');
      assert.deepEqual(Object.values(kept)[0], expected.files, 'every file of that build, none of another');
      const css = await next.evaluate(() => fetch('page.css').then((response) => response.text()));
      assert.equal(css.endsWith(kMark), change.taken, 'the page gets the build in charge');
      assert.equal(problems.length, change.warnings.length, problems.join('\n'));
      change.warnings.forEach((warning, i) => assert.match(problems[i], warning));
    } finally {
      await harness.stop();
      rmSync(folder, { recursive: true, force: true });
    }
  });
}
