// SPDX-License-Identifier: GPL-2.0-or-later
// The headless console's run of the same keys (reference_picture, built with
// the native tests): at each checkpoint, the screen's lines and its picture in
// the four blink phases, as RGBA bytes.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { readPng } from './png.mjs';
import { referenceTool } from './paths.mjs';
import { screenLines } from './screen.mjs';

const kPhases = ['onon', 'onoff', 'offon', 'offoff'];

// steps: the tool's words ('c', ' ', 'key:Escape', 'break', '@name').
// Returns { result: exit code or 'running', checkpoints: { name: { lines, pictures } } }.
export function referenceRun(phosphor, steps) {
  const folder = mkdtempSync(join(tmpdir(), 'lexi-reference-'));
  try {
    const output = execFileSync(referenceTool(), [folder, phosphor, ...steps], { encoding: 'utf8' }).trim();
    const checkpoints = {};
    for (const step of steps.filter((s) => s.startsWith('@'))) {
      const name = step.slice(1);
      checkpoints[name] = {
        lines: screenLines(readFileSync(join(folder, `${name}.txt`), 'utf8')),
        pictures: kPhases.map((phase) => readPng(join(folder, `${name}-${phase}.png`)).rgba),
      };
    }
    return { result: output === 'running' ? output : Number(output), checkpoints };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The right key of every question, by the question as the screen shows it.
export function rightAnswers() {
  const folder = mkdtempSync(join(tmpdir(), 'lexi-answers-'));
  try {
    execFileSync(referenceTool(), ['--answers', join(folder, 'answers.tsv')]);
    const answers = new Map();
    for (const line of readFileSync(join(folder, 'answers.tsv'), 'utf8').split('\n').filter(Boolean)) {
      const [key, question] = line.split('\t');
      answers.set(question, key);
    }
    return answers;
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The question on a game screen: rows 6 and 7 inside the frame, trimmed.
export function questionShown(lines) {
  return [lines[5], lines[6]].map((line) => line.slice(1, 79).trim()).filter(Boolean).join(' ');
}
