// SPDX-License-Identifier: GPL-2.0-or-later
// Reading the page's text screen: a screen counts once it has settled (the
// same over several polls in a row), so no test reads one half drawn.
import { setTimeout as sleep } from 'node:timers/promises';

const kSettledPolls = 4;
const kPollMs = 40;
const kGiveUpMs = 20000;

// The 25 lines without trailing blanks.
export function screenLines(text) {
  const lines = text.split('\n').slice(0, 25).map((line) => line.trimEnd());
  while (lines.length < 25) lines.push('');
  return lines;
}

export const kAllRows = Array.from({ length: 25 }, (_, i) => i + 1);
const pick = (lines, rows) => rows.map((row) => lines[row - 1]).join('\n');

// Waits until the page is in `state` and its screen has settled, on `rows`
// (1-based; all by default), to `expected` (lines) when given and to a screen
// `accept(lines)` takes when given. Returns { state, exitCode, lines }.
export async function waitForScreen(page, { state = 'running', expected, rows = kAllRows, accept } = {}) {
  const deadline = Date.now() + kGiveUpMs;
  let previous, settled = 0, seen;
  for (;;) {
    seen = await page.evaluate(() => {
      const l = window.lexibravo;
      return l ? { state: l.state, exitCode: l.exitCode, text: l.screenText ?? '' } : { state: 'absent', text: '' };
    });
    seen.lines = screenLines(seen.text);
    const now = pick(seen.lines, rows);
    settled = now === previous ? settled + 1 : 0;
    previous = now;
    if (settled >= kSettledPolls - 1 && seen.state === state &&
        (!expected || now === pick(expected, rows)) && (!accept || accept(seen.lines))) {
      return seen;
    }
    if (Date.now() > deadline) break;
    await sleep(kPollMs);
  }
  const wanted = expected ? `\nwanted on rows ${rows}:\n${pick(expected, rows)}` : '';
  throw new Error(`the screen did not settle as expected (state '${seen.state}', wanted '${state}'); ` +
                  `it shows:\n${seen.lines.join('\n')}${wanted}`);
}

// Typed characters, one key at a time, as a keyboard sends them.
export async function typeKeys(page, keys) {
  for (const key of keys) await page.keyboard.press(key === ' ' ? 'Space' : key);
}

// The lexibravo object's fields the tests read.
export const pageState = (page) =>
  page.evaluate(() => ({ state: lexibravo.state, exitCode: lexibravo.exitCode, runs: lexibravo.runs }));
