// SPDX-License-Identifier: GPL-2.0-or-later
// Keeps the site so the page loads and plays with no network after its
// first visit. Each build of the site is kept whole, in a cache named after
// the build (site_build.js, written by the build from the files' content):
// installing fetches every file of the build past the HTTP cache and checks
// it against the build's digest, so a cache never holds two builds' files
// (lexibravo.js of one with lexibravo.wasm of another). A new build's worker
// takes over once no page of the old build is open, and then deletes the
// caches of the builds before it. Only the site's own files are answered;
// any other request goes its way untouched.
importScripts('site_build.js');

const kScope = new URL(self.registration.scope);
// Caches are shared by the origin's sites: a copy of the game in another
// folder keeps caches of its own.
const kCachePrefix = `lexibravo ${kScope.pathname} `;
const kCache = kCachePrefix + self.siteBuild.name;
const kFiles = self.siteBuild.files;

const hex = (bytes) => Array.from(new Uint8Array(bytes), (b) => b.toString(16).padStart(2, '0')).join('');

async function fetchChecked(file) {
  const response = await fetch(file, { cache: 'reload', credentials: 'same-origin' });
  if (!response.ok) throw new Error(`${file}: ${response.status} ${response.statusText}`);
  const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  if (digest !== kFiles[file]) throw new Error(`${file} is not of this build (the site changed while it was fetched)`);
  return response;
}

// Every file, or none: a failed install leaves the previous build in charge,
// and the next visit tries again.
async function keepBuild() {
  const names = Object.keys(kFiles);
  const responses = await Promise.all(names.map(fetchChecked));
  const cache = await caches.open(kCache);
  try {
    await Promise.all(names.map((file, i) => cache.put(file, responses[i])));
  } catch (error) {
    await caches.delete(kCache);
    throw error;
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil(keepBuild().catch((error) => {
    console.warn(`The site's build ${self.siteBuild.name} was not kept for offline play: ${error}`);
    throw error;
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith(kCachePrefix) && name !== kCache)
    .map((name) => caches.delete(name)))));
});

// The site's file a request asks for, or null: the folder itself is the
// page, and a query (?pixels=square) does not change the file.
function siteFile(url) {
  if (url.origin !== kScope.origin || !url.pathname.startsWith(kScope.pathname)) return null;
  const file = url.pathname.slice(kScope.pathname.length) || 'index.html';
  return Object.hasOwn(kFiles, file) ? file : null;
}

async function answer(file, request) {
  const kept = await caches.match(file, { cacheName: kCache });
  return kept ?? fetch(request);
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const file = siteFile(new URL(event.request.url));
  if (file !== null) event.respondWith(answer(file, event.request));
});
