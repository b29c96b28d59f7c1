// SPDX-License-Identifier: GPL-2.0-or-later
// The browser page in headless Chromium: time from navigation to the first
// screen (the set-up screen's text present and drawn), and CPU while a screen
// waits for a key. Reports numbers; asserts nothing.
//
//   node bench/web_bench.mjs [SITE_DIR] [IDLE_SECONDS] [LOADS]
// (playwright-core from tests/web: run `npm ci` there first, or
// tests/web/run.sh once.) Defaults: build/web, 10 s, 5 loads.
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { chromium } from '../tests/web/node_modules/playwright-core/index.mjs';
import { kChromiumArgs, kDesktop } from '../tests/web/browser.mjs';
import { serveSite } from '../tests/web/site_server.mjs';

const site = resolve(process.argv[2] ?? 'build/web');
const idleSeconds = Number(process.argv[3] ?? 10);
const loads = Number(process.argv[4] ?? 5);

// In the page, before its scripts: the moment the set-up screen's text first
// shows, and how many frames the canvas had by then.
function watchFirstScreen() {
  new MutationObserver((_, observer) => {
    const text = document.getElementById('screen-text')?.textContent ?? '';
    if (!text.includes('(C/M)?')) return;
    window.firstScreen = { ms: performance.now(), frames: window.lexibravo?.frames ?? 0 };
    observer.disconnect();
  }).observe(document, { subtree: true, childList: true, characterData: true });
}

// A process's time on a CPU: its threads' run times in nanoseconds
// (schedstat), exact where the tick-sampled utime misses short bursts.
function runSeconds(pid) {
  let ns = 0;
  for (const task of readdirSync(`/proc/${pid}/task`)) {
    try {
      ns += Number(readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8').split(' ')[0]);
    } catch {
      // the thread ended meanwhile
    }
  }
  return ns / 1e9;
}

// The browser's processes: the one started with our profile and all below it.
function processes(profile) {
  const all = readdirSync('/proc').filter((name) => /^\d+$/.test(name)).flatMap((pid) => {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const parent = stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1];
      // Chromium's child processes rewrite their title: words, not one a NUL.
      const cmdline = readFileSync(`/proc/${pid}/cmdline`, 'utf8').split(/[\0 ]/);
      return [{ pid, parent, seconds: runSeconds(pid), cmdline }];
    } catch {
      return [];  // ended meanwhile
    }
  });
  const ours = new Set(all.filter((p) => p.cmdline.includes(`--user-data-dir=${profile}`)).map((p) => p.pid));
  for (let grew = true; grew;) {
    grew = false;
    for (const p of all) {
      if (!ours.has(p.pid) && ours.has(p.parent)) { ours.add(p.pid); grew = true; }
    }
  }
  return all.filter((p) => ours.has(p.pid));
}

function cpuSeconds(profile) {
  const list = processes(profile);
  const renderer = list.filter((p) => p.cmdline.includes('--type=renderer'));
  const sum = (ps) => ps.reduce((n, p) => n + p.seconds, 0);
  return { renderer: sum(renderer), all: sum(list) };
}

async function metrics(session) {
  const { metrics: list } = await session.send('Performance.getMetrics');
  return Object.fromEntries(list.map((m) => [m.name, m.value]));
}

// CPU of one core, in percent, while the page sits for idleSeconds.
async function idleCpu(page, session, profile) {
  await sleep(1000);  // let the screen settle
  const m0 = await metrics(session), t0 = cpuSeconds(profile), w0 = performance.now();
  const f0 = await page.evaluate(() => lexibravo.frames);
  await sleep(idleSeconds * 1000);
  const m1 = await metrics(session), t1 = cpuSeconds(profile), w1 = performance.now();
  const f1 = await page.evaluate(() => lexibravo.frames);
  const seconds = (w1 - w0) / 1000;
  const percent = (x) => (100 * x / seconds).toFixed(2);
  return {
    'renderer processes (/proc)': `${percent(t1.renderer - t0.renderer)} %`,
    'all browser processes (/proc)': `${percent(t1.all - t0.all)} %`,
    'page tasks (TaskDuration)': `${percent(m1.TaskDuration - m0.TaskDuration)} %`,
    'page script (ScriptDuration)': `${percent(m1.ScriptDuration - m0.ScriptDuration)} %`,
    'frames drawn a second': ((f1 - f0) / seconds).toFixed(1),
  };
}

const profile = mkdtempSync(join(tmpdir(), 'lexi-bench-profile-'));
const server = await serveSite(site);
const context = await chromium.launchPersistentContext(profile, {
  executablePath: '/usr/bin/chromium', args: kChromiumArgs, ...kDesktop,
});
try {
  await context.addInitScript(watchFirstScreen);
  const page = context.pages()[0] ?? await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send('Performance.enable', { timeDomain: 'threadTicks' });

  // Loads the page `loads` times and reports the times to its first screen.
  const timeLoads = async (what) => {
    const times = [];
    for (let i = 0; i < loads; ++i) {
      await page.goto(`${server.origin}/index.html?pixels=square`);
      await page.waitForFunction(() => window.firstScreen, null, { timeout: 30000 });
      const first = await page.evaluate(() => window.firstScreen);
      times.push(first.ms);
      if (first.frames === 0) console.log(`load ${i + 1}: the text showed before the canvas was drawn`);
    }
    const sorted = [...times].sort((a, b) => a - b);
    console.log(`Navigation to the set-up screen, ${what}, ${loads} loads (ms): first ${times[0].toFixed(0)}, ` +
                `median ${sorted[Math.floor(loads / 2)].toFixed(0)}, min ${sorted[0].toFixed(0)}, ` +
                `max ${sorted[loads - 1].toFixed(0)}`);
  };
  await timeLoads('online');
  // As a player away from any network meets it: the worker's copy, offline.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await timeLoads('offline, from the kept site');
  await context.setOffline(false);

  console.log(`\nThe set-up prompt waiting, no key pressed yet (${idleSeconds} s):`);
  console.table(await idleCpu(page, session, profile));
  // A key starts the audio (a gesture): the sound question then waits with
  // Web Audio running.
  await page.keyboard.press('c');
  await page.waitForFunction(() => lexibravo.screenText.includes('(Y/N)?'));
  console.log(`\nThe sound question waiting, after a key started the audio (${idleSeconds} s):`);
  console.table(await idleCpu(page, session, profile));
} finally {
  await context.close();
  await server.close();
  rmSync(profile, { recursive: true, force: true });
}
