// SPDX-License-Identifier: GPL-2.0-or-later
// Both ways of serving the built page, tools/serve_site.py (tools/web.sh's)
// and the tests' own server, give every file of the site the type browsers
// want: a wasm stream, a module and the app's manifest are refused or
// ignored under another.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { readdirSync } from 'node:fs';
import { extname } from 'node:path';
import { createInterface } from 'node:readline';
import { projectFile, siteFolder } from './paths.mjs';
import { serveSite } from './site_server.mjs';

const kTypes = {
  '.html': 'text/html',
  '.css': 'text/css',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// tools/serve_site.py on a port the system picks: { origin, close() }.
async function servePython(folder) {
  const child = spawn('python3', [projectFile('tools/serve_site.py'), folder, '0'], { stdio: ['ignore', 'pipe', 'pipe'] });
  let log = '';
  child.stderr.on('data', (data) => { log += data; });
  const first = once(createInterface({ input: child.stdout }), 'line').then(([line]) => line);
  const line = await Promise.race([first, once(child, 'exit').then(() => '')]);
  const origin = line.match(/http:\/\/127\.0\.0\.1:\d+/)?.[0];
  if (!origin) {
    child.kill();
    assert.fail(`serve_site.py did not say where it serves: ${line}${log}`);
  }
  return { origin, close: async () => { child.kill(); await once(child, 'exit'); } };
}

const kServers = [
  { name: 'tools/serve_site.py', serve: servePython },
  { name: 'the tests\' server', serve: serveSite },
];

const siteFiles = readdirSync(siteFolder(), { recursive: true, withFileTypes: true })
  .filter((entry) => entry.isFile())
  .map((entry) => `${entry.parentPath ?? entry.path}/${entry.name}`.slice(siteFolder().length + 1));

for (const server of kServers) {
  test(`${server.name} serves every file of the site with its type`, async () => {
    const site = await server.serve(siteFolder());
    try {
      for (const file of siteFiles) {
        const wanted = kTypes[extname(file)];
        assert.ok(wanted, `a type is wanted for ${file}`);
        const response = await fetch(`${site.origin}/${file}`);
        await response.arrayBuffer();
        assert.equal(response.status, 200, file);
        assert.equal(response.headers.get('content-type').split(';')[0], wanted, file);
      }
      const folder = await fetch(`${site.origin}/`);
      assert.equal(folder.headers.get('content-type').split(';')[0], 'text/html', 'the folder is the page');
      await folder.arrayBuffer();
    } finally {
      await site.close();
    }
  });
}
