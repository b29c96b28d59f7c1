// SPDX-License-Identifier: GPL-2.0-or-later
// A whole game played from the live region alone, as a screen-reader user
// plays it: each question and its four answers are learnt from what is
// announced, the right one is found in the bank, and every verdict must be
// told; the canvas is one labelled image, the screen's text a region apart.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import { axeViolations } from './accessibility.mjs';
import { Harness } from './browser.mjs';
import { rightAnswers } from './reference.mjs';

const kPollMs = 20;
const kGiveUpMs = 20000;
const kRightRounds = 3;  // then wrong answers until the game is lost

const words = (text) => text.replace(/\s+/g, ' ').trim();

// The announcements after the first `seen`, once the next has come, with the
// live region's own text checked against the last of them.
async function told(page, seen) {
  const deadline = Date.now() + kGiveUpMs;
  for (;;) {
    const state = await page.evaluate(() => ({
      announcements: window.lexibravo.announcements,
      region: [...document.querySelectorAll('#announcements p')].map((p) => p.textContent),
    }));
    if (state.announcements.length > seen) {
      // Another may be on its way: the program settles once per screen.
      await sleep(kPollMs * 5);
      const all = await page.evaluate(() => window.lexibravo.announcements);
      const region = await page.evaluate(() => [...document.querySelectorAll('#announcements p')].map((p) => p.textContent));
      assert.deepEqual(region, all.at(-1).split('\n'), 'the live region holds the latest announcement');
      return all.slice(seen);
    }
    if (Date.now() > deadline) throw new Error(`nothing announced after ${seen} announcements`);
    await sleep(kPollMs);
  }
}

const linesOf = (announcements) => announcements.flatMap((a) => a.split('\n'));

// The question as told: the lines before "Which answer do you choose:",
// after the status line. The answers are the numbered lines heard so far
// (heard: by number), as a row is told again only when its words change.
function questionTold(lines, heard) {
  const prompt = lines.indexOf('Which answer do you choose:');
  assert.ok(prompt > 0, `no prompt told in:\n${lines.join('\n')}`);
  let start = prompt;
  while (start > 0 && !lines[start - 1].startsWith('Question:')) start -= 1;
  for (const line of lines.slice(prompt + 1)) {
    if (/^[1-4] /.test(line)) heard[Number(line[0]) - 1] = line;
  }
  return { question: words(lines.slice(start, prompt).join(' ')), answers: heard.filter(Boolean) };
}

describe('the page told aloud', () => {
  const harness = new Harness();
  before(() => harness.start());
  after(() => harness.stop());

  test('a whole game played from the live region alone', async () => {
    const bank = new Map([...rightAnswers()].map(([question, key]) => [words(question), key]));
    const { page, context, problems } = await harness.open();
    try {
      let seen = 0;
      const step = async (key, expected) => {
        if (key) await page.keyboard.press(key);
        const said = await told(page, seen);
        seen += said.length;
        const lines = linesOf(said);
        for (const line of expected ?? []) assert.ok(lines.includes(line), `"${line}" not told in:\n${lines.join('\n')}`);
        return lines;
      };
      await step('', ['Color or Monochrome (C/M)? C']);
      await step('c', ['Do you want sound ON (Y/N)? Y']);
      await step('n', ['Written by Corin Ashdale, Version 1']);
      await step('Space', ['< Press any key. >']);
      await step('Space', ['► PRESS ANY KEY. ◄']);
      let lines = await step('Space');
      const heard = [];
      for (let round = 1; !lines.includes('< Press any key to end game. >'); round += 1) {
        assert.ok(round < 40, 'the game goes on for ever');
        const { question, answers } = questionTold(lines, heard);
        assert.equal(answers.length, 4, `four answers told for: ${question}`);
        const right = bank.get(question);
        assert.ok(right, `a question the bank does not hold: ${question}`);
        const key = round <= kRightRounds ? right : String(right % 4 + 1);
        if (round === 1) assert.deepEqual(await axeViolations(page), [], 'on a question');
        const verdict = await step(key);
        if (round === 1) assert.deepEqual(await axeViolations(page), [], 'on a verdict');
        if (round <= kRightRounds) {
          assert.ok(verdict.some((line) => line.startsWith('You got it right')), verdict.join('\n'));
        } else {
          // A wrong answer stays beside the prompt.
          assert.ok(verdict.includes(`Which answer do you choose: ${key}`), verdict.join('\n'));
          assert.ok(verdict.some((line) => line.startsWith('Wrong, you lost a BONUS MISS')), verdict.join('\n'));
        }
        for (const answer of answers) assert.ok(!verdict.includes(answer), `an unchanged answer told again: ${answer}`);
        lines = verdict.includes('< Press any key to continue. >') && !verdict.includes('< Press any key to end game. >')
          ? await step('Space') : verdict;
      }
      await step('Space', ['If you enjoyed playing LEXIBRAVO, please send $5.00 to register your copy.']);
      await step('Space', ['-- The Orvelas, Orvela Software']);
      assert.deepEqual(await axeViolations(page), [], 'at the end');
      const all = await page.evaluate(() => window.lexibravo.announcements);
      for (let i = 1; i < all.length; i += 1) assert.notEqual(all[i], all[i - 1], `told twice: ${all[i]}`);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

  test('the canvas is one labelled image and the whole screen a region of its own', async () => {
    const { page, context, problems } = await harness.open();
    try {
      await told(page, 0);
      const canvas = page.getByRole('img', { name: "The game's text screen" });
      assert.equal(await canvas.getAttribute('aria-describedby'), null, 'the canvas does not read the screen again');
      const region = page.getByRole('region', { name: 'The whole screen' });
      assert.match(await region.textContent(), /Color or Monochrome \(C\/M\)\?/);
      assert.equal(await page.locator('#announcements').getAttribute('aria-live'), 'polite');
      assert.deepEqual(await axeViolations(page), []);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
});
