// SPDX-License-Identifier: GPL-2.0-or-later
// The page kept for playing offline: registers the service worker
// (service_worker.js), whose scope is the page's folder. Where browsers
// offer no service workers (a file:// page, an origin that is not secure)
// the page plays as before, online only.

// Called once the program has loaded, so that the worker's first fetch of
// the whole site does not hold up the page's own.
export function keepForOffline() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register(new URL('service_worker.js', import.meta.url), { updateViaCache: 'none' })
    .catch((error) => console.warn(`The page could not be kept for offline play: ${error}`));
}
