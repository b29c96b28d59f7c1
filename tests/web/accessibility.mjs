// SPDX-License-Identifier: GPL-2.0-or-later
// axe-core's checks of the page as it stands: the rules it breaks, each with
// the elements that break it.
import { createRequire } from 'node:module';

const kAxe = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

export async function axeViolations(page) {
  await page.addScriptTag({ path: kAxe });
  return page.evaluate(async () => {
    const { violations } = await window.axe.run(document);
    return violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
  });
}
