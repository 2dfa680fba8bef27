// The picture of the page for the README: the built site in headless
// Chromium, QA40 in m3/h, so that the finder's flow range is hatched on
// the chart of its ranges.
//
//   node tools/screenshot.mjs [OUT.png]            (default: docs/web.png)
//   node tools/screenshot.mjs --marked [OUT.png]   (default: docs/web-marked-box.png)
//     QA70 with "100 psig" in the process pressure box: the box's mark and
//     the conversion offered under the window
//
// TARNVIK_SITE points at another built site folder, as for the tests.
import { mkdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchBrowser, openPage, serveSite, siteDir } from '../tests/lib/browser.mjs';

const repository = resolve(fileURLToPath(new URL('.', import.meta.url)), '../../..');
const marked = process.argv[2] === '--marked';
const args = process.argv.slice(marked ? 3 : 2);
const out = resolve(args[0] || join(repository, marked ? 'docs/web-marked-box.png' : 'docs/web.png'));
const require = createRequire(import.meta.url);
const ids = (await require(join(siteDir, 'tarnvik.js'))()).controlIds();
const box = (id) => `[data-id="${id}"]`;

const browser = await launchBrowser();
const server = await serveSite();
try {
  const { context, page, log } = await openPage(browser, server.url, { width: 1280, height: 720 });
  mkdirSync(dirname(out), { recursive: true });
  if (marked) {
    await page.selectOption(box(ids.sensorType), 'QA70');
    await page.click(box(ids.processPressure));
    await page.keyboard.press('Control+A');
    await page.keyboard.type('100 psig');
    await page.locator('#box-marks .convert-unit').waitFor();
    if (log.errors.length) throw new Error(`the page logged errors: ${log.errors.join('; ')}`);
    // The window and the marks under it.
    const frame = await page.locator('.window-frame').boundingBox();
    const marks = await page.locator('#box-marks').boundingBox();
    await page.screenshot({
      path: out,
      clip: { x: frame.x - 8, y: frame.y - 8, width: frame.width + 16, height: marks.y + marks.height - frame.y + 16 },
    });
  } else {
    await page.selectOption(box(ids.sensorType), 'QA40');
    await page.click(box(ids.unitM3h));
    await page.locator('#ranges-chart .required-band').waitFor();
    if (log.errors.length) throw new Error(`the page logged errors: ${log.errors.join('; ')}`);
    await page.screenshot({ path: out, fullPage: true });
  }
  await context.close();
  console.error(`saved ${out}`);
} finally {
  await browser.close();
  await server.close();
}
