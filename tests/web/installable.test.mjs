// SPDX-License-Identifier: GPL-2.0-or-later
// The page as an app: index.html links its manifest and iOS's home screen
// icon, the manifest says what an installed page is, every icon is a PNG of
// its stated size drawn from the logo's letter, and Chromium finds nothing
// missing to install it.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Harness, kDesktop, launchChromiumProfile } from './browser.mjs';
import { decodePng } from './png.mjs';
import { waitForScreen } from './screen.mjs';

const harness = new Harness();
before(() => harness.start());
after(() => harness.stop());

const kManifestFields = {
  name: 'LEXIBRAVO - VOLUME I',
  short_name: 'Lexibravo',
  start_url: './',
  scope: './',
  display: 'fullscreen',
  display_override: ['fullscreen', 'standalone'],
  orientation: 'any',
  background_color: '#000000',
  theme_color: '#000000',
};

// A maskable icon's mask may leave only a centred circle of this diameter
// (a share of the side).
const kSafeZone = 0.8;
const kBlack = [0, 0, 0, 255];

// url: where the page's head points; resolves to { type, body }.
async function fetchFile(page, url) {
  const response = await page.request.get(url);
  assert.equal(response.status(), 200, `${url} answers`);
  return { type: response.headers()['content-type'].split(';')[0], body: await response.body() };
}

// The icon at url, checked to be a PNG of size x size; its pixels.
async function fetchIcon(page, url, size) {
  const { type, body } = await fetchFile(page, url);
  assert.equal(type, 'image/png', url);
  const icon = decodePng(body, url);
  assert.deepEqual([icon.width, icon.height], [size, size], `${url} is ${size} x ${size}`);
  return icon;
}

const pixelAt = (icon, x, y) => [...icon.rgba.subarray((y * icon.width + x) * 4, (y * icon.width + x) * 4 + 4)];

// How far from the centre the farthest pixel that is not black lies, as a
// share of the side.
function reach(icon) {
  let farthest = 0;
  for (let y = 0; y < icon.height; ++y) {
    for (let x = 0; x < icon.width; ++x) {
      if (pixelAt(icon, x, y).join() === kBlack.join()) continue;
      const dx = Math.abs(x + 0.5 - icon.width / 2) + 0.5, dy = Math.abs(y + 0.5 - icon.height / 2) + 0.5;
      farthest = Math.max(farthest, Math.hypot(dx, dy) / icon.width);
    }
  }
  return farthest;
}

describe('the page as an app', () => {
  let page, context, problems;
  before(async () => {
    ({ page, context, problems } = await harness.open());
    await waitForScreen(page, { accept: (lines) => lines.some((line) => line.includes('(C/M)?')) });
  });
  after(async () => {
    assert.deepEqual(problems, []);
    await context.close();
  });

  const headLink = (rel) => page.evaluate((r) => document.querySelector(`head link[rel="${r}"]`)?.href ?? null, rel);

  test('the manifest: the game\'s name, the page\'s description, full screen on black, from the page\'s folder', async () => {
    const href = await headLink('manifest');
    assert.ok(href, 'index.html links a manifest');
    const { type, body } = await fetchFile(page, href);
    assert.equal(type, 'application/manifest+json');
    const manifest = JSON.parse(body.toString('utf8'));
    for (const [field, value] of Object.entries(kManifestFields)) assert.deepEqual(manifest[field], value, field);
    const description = await page.evaluate(() => document.querySelector('meta[name="description"]').content);
    assert.equal(manifest.description, description);
    const relative = ['start_url', 'scope', 'id', ...manifest.icons.map((_, i) => `icons[${i}]`)];
    const urls = [manifest.start_url, manifest.scope, manifest.id, ...manifest.icons.map((icon) => icon.src)];
    urls.forEach((url, i) => assert.doesNotMatch(url, /^\/|:/, `${relative[i]} is relative: the site may be in any folder`));
  });

  test('the manifest\'s icons: PNGs of their stated sizes, 192 and 512 for any use, one maskable inside the safe zone', async () => {
    const href = await headLink('manifest');
    const manifest = JSON.parse((await fetchFile(page, href)).body.toString('utf8'));
    const sizes = { any: [], maskable: [] };
    for (const entry of manifest.icons) {
      const [width, height] = entry.sizes.split('x').map(Number);
      assert.equal(width, height, `${entry.src} is square`);
      assert.equal(entry.type, 'image/png');
      const icon = await fetchIcon(page, new URL(entry.src, href).href, width);
      sizes[entry.purpose].push(width);
      if (entry.purpose === 'maskable') {
        assert.deepEqual([pixelAt(icon, 0, 0), pixelAt(icon, width - 1, width - 1)], [kBlack, kBlack], 'black to the edges');
        assert.ok(reach(icon) <= kSafeZone / 2, `${entry.src}: the letter reaches ${reach(icon).toFixed(3)} of the side from the centre`);
        assert.ok(reach(icon) > kSafeZone / 2 - 0.1, `${entry.src}: the letter fills the safe zone`);
      }
    }
    assert.deepEqual(sizes.any.sort((a, b) => a - b), [192, 512]);
    assert.equal(sizes.maskable.length, 1);
  });

  test('iOS\'s home screen icon: a 180-pixel PNG, opaque', async () => {
    const href = await headLink('apple-touch-icon');
    assert.ok(href, 'index.html links an apple-touch-icon');
    const icon = await fetchIcon(page, href, 180);
    for (let alpha = 3; alpha < icon.rgba.length; alpha += 4) assert.equal(icon.rgba[alpha], 255);
  });

});

test('Chromium finds nothing missing to install the page as an app', async () => {
  const profile = mkdtempSync(join(tmpdir(), 'lexi-profile-'));
  const context = await launchChromiumProfile(profile, kDesktop);
  try {
    const page = context.pages()[0] ?? await context.newPage();
    await page.goto(`${harness.site.origin}/index.html`);
    await waitForScreen(page, { accept: (lines) => lines.some((line) => line.includes('(C/M)?')) });
    const session = await context.newCDPSession(page);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
});
