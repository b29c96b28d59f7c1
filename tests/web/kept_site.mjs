// SPDX-License-Identifier: GPL-2.0-or-later
// The site as the service worker keeps it: the build's list that the build
// writes (site_build.js), the caches in the browser, and the worker's state.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { projectFile } from './paths.mjs';

const kPollMs = 40;
const kGiveUpMs = 20000;

// { name, files: { file: SHA-256 } } of the site in folder.
export function siteBuild(folder) {
  const text = readFileSync(join(folder, 'site_build.js'), 'utf8');
  return JSON.parse(text.slice(text.indexOf('{'), text.lastIndexOf('}') + 1));
}

// Writes folder's site_build.js afresh, as the build does.
export function renameBuild(folder) {
  execFileSync('cmake', [`-DSITE=${folder}`, '-P', projectFile('web/site_build.cmake')]);
}

// Resolves once the page's folder has an activated worker.
export async function workerActivated(page) {
  for (const deadline = Date.now() + kGiveUpMs; ;) {
    const state = await page.evaluate(() => navigator.serviceWorker.getRegistration()
      .then((registration) => registration?.active?.state ?? 'none'));
    if (state === 'activated') return;
    if (Date.now() > deadline) throw new Error(`no worker was activated (its state: ${state})`);
    await sleep(kPollMs);
  }
}

// Every cache of the origin: { cacheName: { file: SHA-256 of the kept body } }.
export function keptCaches(page) {
  return page.evaluate(async () => {
    const hex = (bytes) => Array.from(new Uint8Array(bytes), (b) => b.toString(16).padStart(2, '0')).join('');
    const kept = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      kept[name] = {};
      for (const request of await cache.keys()) {
        const body = await (await cache.match(request)).arrayBuffer();
        kept[name][new URL(request.url).pathname.slice(1)] = hex(await crypto.subtle.digest('SHA-256', body));
      }
    }
    return kept;
  });
}

// Asks the browser to look for a new worker now, as it does on a visit;
// resolves to the new worker's state once it has installed or failed to
// ('installed', 'redundant'), or 'none' when the worker is the same.
export function lookForUpdate(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    const worker = registration.installing ?? registration.waiting;
    if (!worker) return 'none';
    if (worker.state === 'installing') {
      await new Promise((resolve) => worker.addEventListener('statechange', () => {
        if (worker.state !== 'installing') resolve();
      }));
    }
    return worker.state;
  });
}
