// SPDX-License-Identifier: GPL-2.0-or-later
// When the program cannot start (a file missing, refused, cut short or lost
// on the way, or a browser without WebAssembly), the page says so and what to
// try, and shows no game keys; a normal load shows no such message.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { axeViolations } from './accessibility.mjs';
import { Harness } from './browser.mjs';
import { siteFolder } from './paths.mjs';
import { waitForScreen } from './screen.mjs';

const harness = new Harness();
before(() => harness.start());
after(() => harness.stop());

const siteFile = (name) => readFileSync(join(siteFolder(), name));
const half = (bytes) => bytes.subarray(0, bytes.length >> 1);
const serve = (body, contentType) => (route) => route.fulfill({ status: 200, contentType, body });
const kWasmType = 'application/wasm';
const kJsType = 'text/javascript';

const kNotLoaded = /could not be loaded.*Reload the page.*WebAssembly/s;
const kNoWebAssembly = /cannot run the game.*WebAssembly.*reload/s;

// answers: what the server sends instead of the file. Every failure is the
// page's to handle: none is left uncaught.
const kFailures = [
  { name: 'lexibravo.wasm answers 404',
    answers: { 'lexibravo.wasm': (route) => route.fulfill({ status: 404, contentType: 'text/plain', body: 'not found\n' }) } },
  { name: 'lexibravo.js answers 500',
    answers: { 'lexibravo.js': (route) => route.fulfill({ status: 500, contentType: 'text/plain', body: 'server error\n' }) } },
  { name: 'the connection fails on lexibravo.wasm',
    answers: { 'lexibravo.wasm': (route) => route.abort('connectionreset') } },
  { name: 'the connection fails on lexibravo.js',
    answers: { 'lexibravo.js': (route) => route.abort('failed') } },
  { name: 'lexibravo.wasm cut to half',
    answers: { 'lexibravo.wasm': serve(half(siteFile('lexibravo.wasm')), kWasmType) } },
  { name: 'lexibravo.wasm cut to half, from a server that does not know its type',
    answers: { 'lexibravo.wasm': serve(half(siteFile('lexibravo.wasm')), 'application/octet-stream') } },
  { name: 'lexibravo.wasm empty',
    answers: { 'lexibravo.wasm': serve(Buffer.alloc(0), kWasmType) } },
  { name: 'lexibravo.js cut to half',
    answers: { 'lexibravo.js': serve(half(siteFile('lexibravo.js')), kJsType) } },
  { name: 'a browser without WebAssembly',
    init: () => { delete window.WebAssembly; }, message: kNoWebAssembly },
];

const pageErrors = (problems) => problems.filter((p) => p.startsWith('page error'));

describe('the game cannot start', () => {
  for (const failure of kFailures) {
    test(`${failure.name}: the page says so and what to try, and shows no game keys`, async () => {
      const { page, context, problems } = await harness.open({ query: 'touch=1', ...failure });
      try {
        const alert = page.getByRole('alert');
        await alert.waitFor();
        assert.match(await alert.innerText(), failure.message ?? kNotLoaded);
        assert.equal(await page.evaluate(() => lexibravo.state), 'failed');
        for (const hidden of ['#touch-keys', '#again', '#sound', '#screen']) {
          assert.ok(await page.locator(hidden).isHidden(), `${hidden} is hidden`);
        }
        assert.ok(await page.getByRole('button', { name: 'Reload the page' }).isVisible());
        assert.deepEqual(pageErrors(problems), []);
        assert.ok(problems.some((p) => p.startsWith('console error: The game could not start: ')),
                  `the console says why: ${problems.join('\n')}`);
        assert.deepEqual(await axeViolations(page), []);
      } finally {
        await context.close();
      }
    });
  }
});

const kLoads = [
  { name: 'as the site serves it' },
  { name: 'lexibravo.wasm from a server that does not know its type',
    answers: { 'lexibravo.wasm': serve(siteFile('lexibravo.wasm'), 'application/octet-stream') } },
];

for (const load of kLoads) {
  test(`a normal load, ${load.name}: the game with its keys, no message`, async () => {
    const { page, context, problems } = await harness.open({ query: 'touch=1', ...load });
    try {
      await waitForScreen(page, { accept: (lines) => lines.some((line) => line.includes('(C/M)?')) });
      assert.equal(await page.getByRole('alert').count(), 0);
      assert.ok(await page.locator('#load-failure').isHidden());
      assert.ok(await page.locator('#touch-keys').isVisible());
      assert.deepEqual(await axeViolations(page), []);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
}

test('while the program is on its way, no game keys; they come with the game', async () => {
  let release, asked;
  const held = new Promise((resolve) => { release = resolve; });
  const waiting = new Promise((resolve) => { asked = resolve; });
  const holdBack = async (route) => {
    asked();
    await held;
    await route.continue();
  };
  const { page, context, problems } = await harness.open({ query: 'touch=1', answers: { 'lexibravo.wasm': holdBack } });
  try {
    await waiting;
    assert.equal(await page.evaluate(() => lexibravo.state), 'loading');
    assert.ok(await page.locator('#touch-keys').isHidden());
    release();
    await waitForScreen(page, { accept: (lines) => lines.some((line) => line.includes('(C/M)?')) });
    assert.ok(await page.locator('#touch-keys').isVisible());
    assert.deepEqual(problems, []);
  } finally {
    release();
    await context.close();
  }
});

test('"Reload the page" after a failed load starts the game once the file arrives', async () => {
  let asked = 0;
  const missingOnce = (route) => (asked++ === 0 ? route.fulfill({ status: 404, body: 'not found\n' }) : route.continue());
  const { page, context, problems } = await harness.open({ query: 'touch=1', answers: { 'lexibravo.wasm': missingOnce } });
  try {
    await page.getByRole('alert').waitFor();
    await page.getByRole('button', { name: 'Reload the page' }).click();
    await waitForScreen(page, { accept: (lines) => lines.some((line) => line.includes('(C/M)?')) });
    assert.equal(await page.getByRole('alert').count(), 0);
    assert.ok(await page.locator('#touch-keys').isVisible());
    assert.equal(asked, 2);
    assert.deepEqual(pageErrors(problems), []);
  } finally {
    await context.close();
  }
});
