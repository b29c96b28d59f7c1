// SPDX-License-Identifier: GPL-2.0-or-later
// A whole run from the set-up screen to the catalogue, quitting at the first
// question, played on the page and on the reference alike: after each step's
// keys, the page's screen must settle to the reference's, and (when asked)
// its canvas must show the reference's picture.
import { referenceRun } from './reference.mjs';
import { expectPicture } from './pixels.mjs';
import { kAllRows, waitForScreen } from './screen.mjs';

// The question and its answers are random and the mark beside the prompt
// (row 10) flickers: the game screen is compared on the other rows.
const kGameTextRows = kAllRows.filter((row) => ![6, 7, 10, 12, 14, 16, 18].includes(row));
const kGamePictureRows = [1, 2, 3, 23, 24, 25];
const kQuitRows = [1, 2, 3, 10, 21, 23, 24, 25];

// keys: what the step types; textRows / pictureRows: where the screen is
// the same in every run.
export function wholeRunSteps(displayKey, soundKey) {
  return [
    { name: 'set-up', keys: '' },
    { name: 'sound-question', keys: displayKey },
    { name: 'logo', keys: soundKey, pictureRows: [2] },  // the logo's colours are random
    { name: 'rules', keys: ' ' },
    { name: 'ordering-notice', keys: ' ' },
    { name: 'game', keys: ' ', textRows: kGameTextRows, pictureRows: kGamePictureRows },
    { name: 'quit-question', keys: 'q', textRows: kQuitRows, pictureRows: kQuitRows },
    { name: 'results', keys: 'y' },
    { name: 'closing-notice', keys: ' ' },
    { name: 'catalogue', keys: ' ', state: 'ended' },
  ];
}

// The reference's run of the same steps.
export function referenceOf(steps, phosphor = 'white') {
  return referenceRun(phosphor, steps.flatMap((s) => (s.keys ? [s.keys, `@${s.name}`] : [`@${s.name}`])));
}

// Plays the steps with press(page, key) for each key; pictures: compare the
// canvas too (square pixels at scale 1 only).
export async function playSteps(page, steps, reference, press, { pictures = false } = {}) {
  for (const step of steps) {
    for (const key of step.keys) await press(page, key);
    const wanted = reference.checkpoints[step.name];
    try {
      await waitForScreen(page, { state: step.state ?? 'running', expected: wanted.lines, rows: step.textRows });
    } catch (error) {
      error.message = `${step.name}: ${error.message}`;
      throw error;
    }
    if (pictures) await expectPicture(page, wanted.pictures, step.name, step.pictureRows ?? step.textRows);
  }
}
