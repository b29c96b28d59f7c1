// SPDX-License-Identifier: GPL-2.0-or-later
// Debian's Chromium under Playwright, and the page opened in it with every
// request outside the test's own server refused and every console error or
// warning kept, for the test to assert there were none.
import { chromium } from 'playwright-core';
import { serveSite } from './site_server.mjs';
import { siteFolder } from './paths.mjs';

export const kChromiumArgs = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

export function launchChromium() {
  return chromium.launch({ executablePath: '/usr/bin/chromium', args: kChromiumArgs });
}

// A browser with a profile in folder, as a user's is: some of Chromium's
// checks (whether a page can be installed) refuse a passing context.
export function launchChromiumProfile(folder, device) {
  return chromium.launchPersistentContext(folder, { executablePath: '/usr/bin/chromium', args: kChromiumArgs, ...device });
}

// Desktop: square pixels at a whole scale of 1 fit here, so the canvas holds
// the picture pixel for pixel (752 x 418).
export const kDesktop = { viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1 };
export const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// One browser and one server for a test file (of the built page, or of
// another folder); a fresh context per page.
export class Harness {
  constructor(folder = siteFolder()) {
    this.folder = folder;
  }

  async start() {
    this.site = await serveSite(this.folder);
    this.browser = await launchChromium();
  }

  async stop() {
    await this.browser?.close();
    await this.site?.close();
  }

  // Opens the page with the given query ("pixels=square&phosphor=green");
  // init runs in the page before its own scripts; answers: a Playwright
  // route handler by the site's file name, in place of the server's file.
  async open({ query = '', device = kDesktop, init, answers = {} } = {}) {
    const context = await this.browser.newContext(device);
    const problems = [];
    const origin = this.site.origin;
    await context.route('**/*', (route) => {
      const url = route.request().url();
      if (new URL(url).origin === origin) return route.continue();
      problems.push(`request to ${url}`);
      return route.abort('blockedbyclient');
    });
    // The last route registered is the first asked. The answers stand in
    // for what the page and the service worker's scripts receive; what the
    // worker fetches to keep the site goes to the server.
    const keeping = (request) => request.serviceWorker() !== null && request.resourceType() === 'fetch';
    for (const [file, answer] of Object.entries(answers)) {
      await context.route(`${origin}/${file}`, (route) => (keeping(route.request()) ? route.fallback() : answer(route)));
    }
    if (init) await context.addInitScript(init);
    const page = await this.openPage(context, problems, query);
    return { page, context, problems };
  }

  // Another page in context, opened with query, its troubles kept in problems.
  async openPage(context, problems, query = '') {
    const page = await context.newPage();
    page.on('console', (message) => {
      if (message.type() === 'error' || message.type() === 'warning') {
        problems.push(`console ${message.type()}: ${message.text()}`);
      }
    });
    page.on('response', (response) => {
      if (response.status() >= 400) problems.push(`${response.status()} for ${response.url()}`);
    });
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('crash', () => problems.push('the page crashed'));
    await page.goto(`${this.site.origin}/index.html${query ? '?' + query : ''}`);
    return page;
  }
}
