// SPDX-License-Identifier: GPL-2.0-or-later
// The canvas's pixels against the reference pictures: compared as SHA-256
// digests of the same bytes on both sides, whole or on chosen text rows (the
// pixels inside the border on each of the row's scan lines).
import { createHash } from 'node:crypto';
import { writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

const kGiveUpMs = 20000;

// The picture's geometry, from the program (page_constants.h): width and
// height, borderWidth and borderHeight, cellHeight and activeWidth.
async function geometryOf(page) {
  const geometry = await page.evaluate(() => lexibravo.constants?.picture);
  const fields = ['width', 'height', 'borderWidth', 'borderHeight', 'cellHeight', 'activeWidth'];
  if (!fields.every((field) => Number.isInteger(geometry?.[field]) && geometry[field] > 0)) {
    throw new Error(`the page gives no picture geometry: ${JSON.stringify(geometry)}`);
  }
  return geometry;
}

// [start, end) byte ranges of an RGBA picture.
function ranges(geometry, rows) {
  const { width, height, borderWidth, borderHeight, cellHeight, activeWidth } = geometry;
  if (!rows) return [[0, width * height * 4]];
  const out = [];
  for (const row of rows) {
    for (let y = 0; y < cellHeight; ++y) {
      const start = ((borderHeight + (row - 1) * cellHeight + y) * width + borderWidth) * 4;
      out.push([start, start + activeWidth * 4]);
    }
  }
  return out;
}

function digestOf(rgba, spans) {
  const hash = createHash('sha256');
  for (const [start, end] of spans) hash.update(rgba.subarray(start, end));
  return hash.digest('hex');
}

// Puts readCanvas(canvas) in the page: the canvas's RGBA bytes, read from a
// copy made for reading, so the page's own canvas is not slowed down (and
// Chromium has nothing to warn about).
async function ensureReader(page) {
  await page.evaluate(() => {
    window.readCanvas ??= (canvas) => {
      const copy = new OffscreenCanvas(canvas.width, canvas.height);
      const context = copy.getContext('2d', { willReadFrequently: true });
      context.drawImage(canvas, 0, 0);
      return context.getImageData(0, 0, canvas.width, canvas.height).data;
    };
  });
}

// The canvas's size and the digest of its pixels in those ranges.
function canvasDigest(page, spans) {
  return page.evaluate(async (spans) => {
    const canvas = document.getElementById('screen');
    if (canvas.width === 0 || canvas.height === 0) return { width: canvas.width, height: canvas.height };
    const data = readCanvas(canvas);
    const slices = spans.map(([start, end]) => data.subarray(start, end));
    const bytes = new Uint8Array(slices.reduce((n, p) => n + p.length, 0));
    let at = 0;
    for (const p of slices) { bytes.set(p, at); at += p.length; }
    const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return { width: canvas.width, height: canvas.height,
             digest: [...hash].map((b) => b.toString(16).padStart(2, '0')).join('') };
  }, spans);
}

async function canvasPixels(page) {
  const base64 = await page.evaluate(() => {
    const data = readCanvas(document.getElementById('screen'));
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return btoa(text);
  });
  return Buffer.from(base64, 'base64');
}

function writePpm(path, rgba, { width, height }) {
  const rgb = Buffer.alloc(width * height * 3);
  for (let p = 0; p < width * height; ++p) rgba.copy(rgb, p * 3, p * 4, p * 4 + 3);
  writeFileSync(path, Buffer.concat([Buffer.from(`P6\n${width} ${height}\n255\n`), rgb]));
}

// Waits until the canvas shows one of the pictures (the blink phases), whole
// or on the given rows; throws, leaving the two pictures in the temporary
// folder, when it never does.
export async function expectPicture(page, pictures, what, rows) {
  const geometry = await geometryOf(page);
  const spans = ranges(geometry, rows);
  const wanted = new Set(pictures.map((p) => digestOf(p, spans)));
  const deadline = Date.now() + kGiveUpMs;
  await ensureReader(page);
  let shown;
  const wholePicture = () => shown.width === geometry.width && shown.height === geometry.height;
  do {
    shown = await canvasDigest(page, spans);
    if (wholePicture() && wanted.has(shown.digest)) return;
    await sleep(40);
  } while (Date.now() < deadline);
  let detail = '';
  if (wholePicture()) {
    const pixels = await canvasPixels(page);
    const base = join(tmpdir(), `lexi-web-${what.replace(/[^a-z0-9]+/gi, '-')}-`);
    writePpm(`${base}shown.ppm`, pixels, geometry);
    writePpm(`${base}expected.ppm`, pictures[0], geometry);
    let differ = 0;
    for (const [start, end] of spans) {
      for (let i = start; i < end; i += 4) differ += pixels.readUInt32BE(i) !== pictures[0].readUInt32BE(i) ? 1 : 0;
    }
    detail = `; ${differ} pixels differ from the first phase; see ${base}*.ppm`;
  }
  throw new Error(`${what}: the canvas (${shown.width} x ${shown.height}) never showed the reference picture` +
                  `${rows ? ` on rows ${rows}` : ''}${detail}`);
}
