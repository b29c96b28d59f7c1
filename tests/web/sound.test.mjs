// SPDX-License-Identifier: GPL-2.0-or-later
// The speaker: every tone change the program makes reaches the samples handed
// to Web Audio, in order, each tone as long as the program let it sound.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import { Harness } from './browser.mjs';
import { questionShown, rightAnswers } from './reference.mjs';
import { kAllRows, typeKeys, waitForScreen } from './screen.mjs';
import { playSteps, referenceOf, wholeRunSteps } from './whole_run.mjs';

const harness = new Harness();
before(() => harness.start());
after(() => harness.stop());

// The speaker's numbers come from the program (page_constants.h):
// sampleRate; minChangeGapMs, by which a change follows the one before it at
// least (what a change cost the original machine), so changes made with no
// pause become a sweep; maxSlewMs and smallestBlockMs: the stream follows the
// player's reported queue by at most maxSlewMs at each block it renders, and
// renders no block shorter than smallestBlockMs; queueAheadMs and
// pumpEveryMs, what the queue holds and how often it is topped up.
async function speakerConstants(page) {
  const speaker = await page.evaluate(() => lexibravo.constants?.speaker);
  const fields = ['sampleRate', 'minChangeGapMs', 'maxSlewMs', 'smallestBlockMs', 'queueAheadMs', 'pumpEveryMs'];
  assert.ok(fields.every((field) => Number.isFinite(speaker?.[field]) && speaker[field] > 0),
            `the page gives the speaker's numbers: ${JSON.stringify(speaker)}`);
  return speaker;
}

// How far a tone's length in samples may be off: each of its two changes
// lands on a whole sample (one sample), and each block rendered during the
// tone may have moved the stream by a slew step to follow the player, whose
// reports come in render quanta and late.
const toleranceFrames = (ms, speaker) =>
  1 + (Math.floor(ms / speaker.smallestBlockMs) + 1) * speaker.maxSlewMs * speaker.sampleRate / 1000;
// A page that stalls longer than the queue holds beyond the next top-up lets
// it run dry, and the changes made meanwhile are played late, together: a
// try that stalled and got tones wrong says nothing of the sound, and is made
// again, a few times at most.
const stallMs = (speaker) => speaker.queueAheadMs - speaker.pumpEveryMs;
const kTries = 3;

// In the page: the moments its main thread did not run for longer than that.
function watchStalls(stallMs) {
  window.stalls = [];
  let last = performance.now();
  setInterval(() => {
    const now = performance.now();
    if (now - last > 10 + stallMs) stalls.push(Math.round(now - last));
    last = now;
  }, 10);
}

// When each change is heard, from when the program made it: a sounding tone
// lasts as long as the program let it, at least the gap; a silence can be
// shortened to catch up with the program, never below the gap.
function heardTimes(made, minChangeGapMs) {
  const times = [];
  for (const [i, change] of made.entries()) {
    if (i === 0) {
      times.push(change.ms);
    } else if (made[i - 1].hz !== 0) {
      times.push(times[i - 1] + Math.max(change.ms - made[i - 1].ms, minChangeGapMs));
    } else {
      times.push(Math.max(change.ms, times[i - 1] + minChangeGapMs));
    }
  }
  return times;
}

const atContinuePrompt = (lines) => lines[21].includes('< Press any key to continue. >');
const kRowsButTheMark = kAllRows.filter((row) => row !== 10);  // the mark beside the prompt flickers

// Plays a wrong answer (falling runs, many changes with no pause between
// them) and a right one (rising steps) in a fresh page; returns the tones
// made and played, the page's stalls meanwhile, its speaker's numbers and its
// problems.
async function answerTwice(reference, answers) {
  const steps = wholeRunSteps('c', 'y').slice(0, 6);
  const { page, context, problems } = await harness.open({
    init: () => { window.lexibravo = { recordTones: true }; },
  });
  try {
    await playSteps(page, steps, reference, typeKeys);
    assert.equal(await page.evaluate(() => lexibravo.recordTones), true, 'the page kept recordTones');
    const speaker = await speakerConstants(page);
    await page.evaluate(watchStalls, stallMs(speaker));

    let question = questionShown((await waitForScreen(page, { rows: kRowsButTheMark })).lines);
    // Silent a while, the page has put its audio to rest: the answers'
    // sounds must wake it whole.
    await page.waitForFunction(() => lexibravo.audio.state === 'suspended', null, { timeout: 20000 });
    const right = answers.get(question);
    assert.ok(right, `the question on the screen is in the bank: ${question}`);
    await typeKeys(page, String((Number(right) % 4) + 1));
    await waitForScreen(page, { accept: atContinuePrompt });
    await typeKeys(page, ' ');
    const next = await waitForScreen(page, {
      rows: kRowsButTheMark,
      accept: (lines) => !atContinuePrompt(lines) && questionShown(lines) !== question,
    });
    question = questionShown(next.lines);
    await typeKeys(page, answers.get(question));
    await waitForScreen(page, { accept: atContinuePrompt });

    // The audio side renders ahead of the clock: wait until it has caught up.
    let tones;
    const deadline = Date.now() + 20000;
    for (let settled = 0, lastCount = -1; settled < 4 && Date.now() < deadline;) {
      tones = await page.evaluate(() => ({ made: lexibravo.tonesMade, played: lexibravo.tonesPlayed }));
      const count = tones.played.length;
      settled = count === lastCount && count >= tones.made.length ? settled + 1 : 0;
      lastCount = count;
      await sleep(50);
    }
    return { ...tones, stalls: await page.evaluate(() => window.stalls), speaker, problems };
  } finally {
    await context.close();
  }
}

// The tones whose length in samples is off by more than the tolerance.
function wrongLengths(made, played, speaker) {
  const heard = heardTimes(made, speaker.minChangeGapMs);
  const wrong = [];
  for (let i = 0; i + 1 < made.length && i + 1 < played.length; ++i) {
    // A silence is left out: the stream rests in it and starts afresh after.
    if (made[i].hz === 0) continue;
    const ms = heard[i + 1] - heard[i];
    const frames = played[i + 1].frame - played[i].frame;
    if (Math.abs(frames - ms * speaker.sampleRate / 1000) > toleranceFrames(ms, speaker)) {
      wrong.push({ change: i, hz: made[i].hz, ms, frames });
    }
  }
  return wrong;
}

test('a wrong and a right answer: the tones played are the tones made, in order and length', async (t) => {
  const reference = referenceOf(wholeRunSteps('c', 'y').slice(0, 6));  // to the first question, sound on
  const answers = rightAnswers();
  // Only a try whose page stalled while it had tones wrong is made again.
  const tries = [];
  let last;
  do {
    last = await answerTwice(reference, answers);
    last.wrong = wrongLengths(last.made, last.played, last.speaker);
    tries.push(last);
  } while (last.wrong.length > 0 && last.stalls.length > 0 && tries.length < kTries);
  if (tries.length > 1) t.diagnostic(`the page stalled (ms), try by try: ${JSON.stringify(tries.map((x) => x.stalls))}`);

  const { made, played, wrong } = last;
  // The wrong answer's falling runs alone change the tone 442 times.
  assert.ok(made.length > 442, `the answers' sounds were made (${made.length} changes)`);
  assert.deepEqual(played.map((tone) => tone.hz), made.map((tone) => tone.hz), 'the same changes in the same order');
  assert.deepEqual(wrong.slice(0, 10), [], `${wrong.length} of ${made.length} tones have the wrong length` +
                   (last.stalls.length ? ` (the page stalled for ${last.stalls} ms)` : ''));
  assert.deepEqual(tries.flatMap((x) => x.problems), []);
});
