// The picture of the page for the README: the built site in headless
// Chromium, QA40 in m3/h, so that the finder's flow range is hatched on
// the chart of its ranges.
//
//   node tools/screenshot.mjs [OUT.png]   (default: docs/web.png)
//
// TARNVIK_SITE points at another built site folder, as for the tests.
import { mkdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchBrowser, openPage, serveSite, siteDir } from '../tests/lib/browser.mjs';

const repository = resolve(fileURLToPath(new URL('.', import.meta.url)), '../../..');
const out = resolve(process.argv[2] || join(repository, 'docs/web.png'));
const require = createRequire(import.meta.url);
const ids = (await require(join(siteDir, 'tarnvik.js'))()).controlIds();
const box = (id) => `[data-id="${id}"]`;

const browser = await launchBrowser();
const server = await serveSite();
try {
  const { context, page, log } = await openPage(browser, server.url, { width: 1280, height: 720 });
  await page.selectOption(box(ids.sensorType), 'QA40');
  await page.click(box(ids.unitM3h));
  await page.locator('#ranges-chart .required-band').waitFor();
  if (log.errors.length) throw new Error(`the page logged errors: ${log.errors.join('; ')}`);
  mkdirSync(dirname(out), { recursive: true });
  await page.screenshot({ path: out, fullPage: true });
  await context.close();
  console.error(`saved ${out}`);
} finally {
  await browser.close();
  await server.close();
}
