// The canvas's pixels against the reference pictures: compared as SHA-256
// digests of the same bytes on both sides, whole or on chosen text rows (the
// 720 pixels inside the border of each of the row's 16 lines).
import { createHash } from 'node:crypto';
import { writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

export const kWidth = 752, kHeight = 418;
const kBorderWidth = 16, kBorderHeight = 9, kCellHeight = 16, kActiveWidth = 720;
const kGiveUpMs = 20000;

// [start, end) byte ranges of an RGBA picture.
function ranges(rows) {
  if (!rows) return [[0, kWidth * kHeight * 4]];
  const out = [];
  for (const row of rows) {
    for (let y = 0; y < kCellHeight; ++y) {
      const start = ((kBorderHeight + (row - 1) * kCellHeight + y) * kWidth + kBorderWidth) * 4;
      out.push([start, start + kActiveWidth * 4]);
    }
  }
  return out;
}

function digestOf(rgba, rows) {
  const hash = createHash('sha256');
  for (const [start, end] of ranges(rows)) hash.update(rgba.subarray(start, end));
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
function canvasDigest(page, rows) {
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
  }, ranges(rows));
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

function writePpm(path, rgba) {
  const rgb = Buffer.alloc(kWidth * kHeight * 3);
  for (let p = 0; p < kWidth * kHeight; ++p) rgba.copy(rgb, p * 3, p * 4, p * 4 + 3);
  writeFileSync(path, Buffer.concat([Buffer.from(`P6\n${kWidth} ${kHeight}\n255\n`), rgb]));
}

// Waits until the canvas shows one of the pictures (the blink phases), whole
// or on the given rows; throws, leaving the two pictures in the temporary
// folder, when it never does.
export async function expectPicture(page, pictures, what, rows) {
  const wanted = new Set(pictures.map((p) => digestOf(p, rows)));
  const deadline = Date.now() + kGiveUpMs;
  await ensureReader(page);
  let shown;
  do {
    shown = await canvasDigest(page, rows);
    if (shown.width === kWidth && shown.height === kHeight && wanted.has(shown.digest)) return;
    await sleep(40);
  } while (Date.now() < deadline);
  let detail = '';
  if (shown.width === kWidth && shown.height === kHeight) {
    const pixels = await canvasPixels(page);
    const base = join(tmpdir(), `lexi-web-${what.replace(/[^a-z0-9]+/gi, '-')}-`);
    writePpm(`${base}shown.ppm`, pixels);
    writePpm(`${base}expected.ppm`, pictures[0]);
    let differ = 0;
    for (const [start, end] of ranges(rows)) {
      for (let i = start; i < end; i += 4) differ += pixels.readUInt32BE(i) !== pictures[0].readUInt32BE(i) ? 1 : 0;
    }
    detail = `; ${differ} pixels differ from the first phase; see ${base}*.ppm`;
  }
  throw new Error(`${what}: the canvas (${shown.width} x ${shown.height}) never showed the reference picture` +
                  `${rows ? ` on rows ${rows}` : ''}${detail}`);
}
