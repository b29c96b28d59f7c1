// SPDX-License-Identifier: GPL-2.0-or-later
// "Read aloud": off at first, nothing is handed to the browser's speech
// synthesis; on, each announcement is, a new one cutting the last short.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { Harness } from './browser.mjs';

// In the page, before its scripts: what the page asks of speechSynthesis.
function recordSpeech() {
  window.speechCalls = [];
  const voice = window.speechSynthesis;
  voice.speak = (utterance) => window.speechCalls.push(`speak: ${utterance.text}`);
  voice.cancel = () => window.speechCalls.push('cancel');
}

const spoken = (page) => page.evaluate(() => window.speechCalls.filter((c) => c.startsWith('speak: ')).map((c) => c.slice(7)));
const announced = (page) => page.evaluate(() => window.lexibravo.announcements);

// Presses key and waits for the announcement it brings.
async function pressAndWait(page, key) {
  const before = (await announced(page)).length;
  await page.keyboard.press(key);
  await page.waitForFunction((n) => window.lexibravo.announcements.length > n, before);
}

describe('read aloud', () => {
  const harness = new Harness();
  before(() => harness.start());
  after(() => harness.stop());

  test('the switch hands the announcements to speech synthesis only while it is on', async () => {
    const { page, context, problems } = await harness.open({ init: recordSpeech });
    try {
      await page.waitForFunction(() => window.lexibravo.announcements.length > 0);
      const button = page.getByRole('button', { name: 'Read aloud' });
      assert.equal(await button.getAttribute('aria-pressed'), 'false', 'off at first');
      await pressAndWait(page, 'c');
      assert.deepEqual(await spoken(page), [], 'nothing spoken while off');

      await button.click();
      assert.equal(await button.getAttribute('aria-pressed'), 'true');
      const standing = (await announced(page)).length;
      await pressAndWait(page, 'y');
      await pressAndWait(page, 'Space');
      const all = await announced(page);
      // The screen as it stood when switched on, then each new announcement.
      assert.deepEqual(await spoken(page), all.slice(standing - 1));
      const calls = await page.evaluate(() => window.speechCalls);
      for (let i = 0; i < calls.length; i += 2) assert.equal(calls[i], 'cancel', `a cut before each: ${calls}`);

      await button.click();
      const before = (await spoken(page)).length;
      await pressAndWait(page, 'Space');
      assert.equal((await spoken(page)).length, before, 'nothing spoken once off again');
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
});
