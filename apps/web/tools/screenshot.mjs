// The picture of the page for the README: the built site in headless
// Chromium, QA40 in m3/h, so that the finder's flow range is hatched on
// the chart of its ranges.
//
//   node tools/screenshot.mjs [OUT.png]            (default: docs/web.png)
//   node tools/screenshot.mjs --marked [OUT.png]   (default: docs/web-marked-box.png)
//     QA70 with "100 psig" in the process pressure box: the box's mark and
//     the conversion offered under the window
//   node tools/screenshot.mjs --project [OUT.png]  (default: docs/project-panel.png)
//     the project panel with the guide's points imported from a CSV list,
//     one of them loaded back into the window
//
// TARNVIK_SITE points at another built site folder, as for the tests.
import { mkdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchBrowser, openPage, serveSite, siteDir } from '../tests/lib/browser.mjs';

const repository = resolve(fileURLToPath(new URL('.', import.meta.url)), '../../..');
const marked = process.argv[2] === '--marked';
const project = process.argv[2] === '--project';
const args = process.argv.slice(marked || project ? 3 : 2);
const defaultOut = marked ? 'docs/web-marked-box.png' : project ? 'docs/project-panel.png' : 'docs/web.png';
const out = resolve(args[0] || join(repository, defaultOut));

// Points of the guide's plant example.
const PLANT_POINTS = [
  'tag,note,sensor,section,range,pipe,gas,unit,process-pressure,required-min,required-max',
  'FT-101,Compressor 1 outlet,QA70,,S,NPS 4 Sch 40,,kg/h,7,700,5000',
  'FT-102,Compressor 2 outlet,QA70,,S,NPS 4 Sch 40,,kg/h,7,150,2600',
  'FT-103,Dryer outlet,QA40,DN50,S,,,m3/h,,5,800',
  'FT-106,Paint shop,QA60,DN25,L,,,Nm3/h,,5,60',
  'FT-108,CO2 for the packaging line,QA30,,S,NPS 2 Sch 40,CO2,kg/h,,,150',
  'FT-112,Old header,QA70,,S,,,kg/h,-1.5,,100',
].join('\n');
const require = createRequire(import.meta.url);
const ids = (await require(join(siteDir, 'tarnvik.js'))()).controlIds();
const box = (id) => `[data-id="${id}"]`;

const browser = await launchBrowser();
const server = await serveSite();
try {
  const { context, page, log } = await openPage(browser, server.url, { width: 1280, height: 720 });
  mkdirSync(dirname(out), { recursive: true });
  if (project) {
    await page.setViewportSize({ width: 1280, height: 1400 });
    await page.locator('#project-new-title-box').fill('Hall B extension');
    await page.locator('#project-new-customer').fill('Nordvik Tryckluft AB');
    await page.getByRole('button', { name: 'New project' }).click();
    await page.evaluate((csv) => window.tarnvik.project.importPoints({ name: 'hall-b-points.csv', text: csv }), PLANT_POINTS);
    await page.getByRole('button', { name: 'Load FT-106 into the window' }).click();
    await page.locator('#project-add').getByLabel('Required max. flow', { exact: true }).focus();
    if (log.errors.length) throw new Error(`the page logged errors: ${log.errors.join('; ')}`);
    await page.locator('#project').screenshot({ path: out });
  } else if (marked) {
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
