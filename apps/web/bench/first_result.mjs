// The page in headless Chromium: the first result after navigation (the
// window's results in the page) and the live window (its module ready, the
// window taking input), medians of several loads, served over HTTP and
// opened from disk (file://), against the floor of a page with one inline
// script loaded from the same server in the same run; then the cost of one
// user event in the page (typing into a box: the recalculation in
// WebAssembly, then the mirror into the page).
// While a page starts nothing of the bench runs in it: it is left alone for
// a while after navigation before its marks are read. (Waiting for it with
// Playwright's selector polling put the harness's own scripts on the page's
// main thread while it started, 6-10 ms of it.)
// Given another built site folder, its loads and events alternate with the
// page's, so that both see the same machine load, and the ratios between
// them are shown.
//
//   node bench/first_result.mjs [loads=15] [other site folder]
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchBrowser, openPage, serveSite, siteDir } from '../tests/lib/browser.mjs';

// Longer than the page takes to start on a loaded machine.
const LEFT_ALONE_MS = 700;

const loads = Number(process.argv[2] || 15);
const otherDir = process.argv[3] ? resolve(process.argv[3]) : null;
const floorPage = '<!doctype html><title>floor</title><script>window.shown = performance.now();</script>';
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const browser = await launchBrowser();
const server = await serveSite({ '/floor.html': floorPage });
const other = otherDir ? await serveSite({}, otherDir) : null;
const first = [];
const otherFirst = [];
const firstFromDisk = [];
const otherFirstFromDisk = [];
const floor = [];
const fromDisk = (dir) => pathToFileURL(join(dir, 'index.html')).href;
const viewport = { width: 1280, height: 800 };
// {first, live}: a page built before the window's first results were part
// of it has the one figure for both.
const firstResult = async (url) => {
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  await page.goto(url, { waitUntil: 'commit' });
  await page.waitForTimeout(LEFT_ALONE_MS);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', null, { polling: 100 });
  const ms = await page.evaluate(() => ({
    first: window.tarnvik.firstResultMs,
    live: window.tarnvik.liveMs ?? window.tarnvik.firstResultMs,
  }));
  await context.close();
  return ms;
};
try {
  for (let i = 0; i < loads; i++) {
    first.push(await firstResult(server.url));
    if (other) otherFirst.push(await firstResult(other.url));
    firstFromDisk.push(await firstResult(fromDisk(siteDir)));
    if (other) otherFirstFromDisk.push(await firstResult(fromDisk(otherDir)));

    const context = await browser.newContext({ viewport });
    const page = await context.newPage();
    await page.goto(`${server.url}floor.html`);
    floor.push(await page.evaluate(() => window.shown));
    await context.close();
  }

  // The page's clock is coarse (0.1 ms): each figure is a block of calls.
  // Controls are found by the names a screen reader reads, which every
  // build of the page gives them.
  const eventCost = async (url) => {
    const opened = await openPage(browser, url);
    const times = await opened.page.evaluate(() => {
      const { api, view } = window.tarnvik;
      const named = (name) => api.controls().find((c) => c.name === name).id;
      const sensorType = named('Sensor type');
      api.choose(sensorType, api.control(sensorType).items.indexOf('QA70')); // the longest recalculation
      view.mirror();
      const processPressure = named('Process pressure (bar(g))');
      const times = { type: [], mirror: [] };
      const calls = 100;
      for (let block = 0; block < 9; block++) {
        let typing = 0;
        let mirroring = 0;
        for (let i = 0; i < calls; i++) {
          const t0 = performance.now();
          api.type(processPressure, String((block * calls + i) % 40));
          const t1 = performance.now();
          view.mirror();
          typing += t1 - t0;
          mirroring += performance.now() - t1;
        }
        times.type.push(typing / calls);
        times.mirror.push(mirroring / calls);
      }
      return times;
    });
    await opened.context.close();
    return times;
  };
  const events = [];
  const otherEvents = [];
  for (let round = 0; round < 3; round++) {
    events.push(await eventCost(server.url));
    if (other) otherEvents.push(await eventCost(other.url));
  }
  const eventMedian = (runs, what) => median(runs.flatMap((run) => run[what]));

  console.log(`${loads} loads, median after navigation; floor (one inline script) ${median(floor).toFixed(1)} ms:`);
  const ratio = (value) => `${(value / median(floor)).toFixed(2)}x floor`;
  const report = (what, times, otherTimes) => {
    for (const key of ['first', 'live']) {
      const ms = median(times.map((t) => t[key]));
      let line = `  ${what}: ${key === 'first' ? 'first result' : 'live window '} ${ms.toFixed(1)} ms (${ratio(ms)})`;
      if (otherTimes) {
        const otherMs = median(otherTimes.map((t) => t[key]));
        line += `   ${otherDir}: ${otherMs.toFixed(1)} ms (${ratio(otherMs)}); this page / that ${(ms / otherMs).toFixed(2)}`;
      }
      console.log(line);
    }
  };
  report('served   ', first, other && otherFirst);
  report('from disk', firstFromDisk, other && otherFirstFromDisk);
  const us = (ms) => `${(ms * 1e3).toFixed(0)} us`;
  console.log('one typed character in the page, median of 3 x 9 blocks of 100:');
  console.log(
    `  recalculation in WebAssembly ${us(eventMedian(events, 'type'))}   mirror into the page ${us(eventMedian(events, 'mirror'))}`,
  );
  if (other) {
    console.log(
      `  ${otherDir}: recalculation ${us(eventMedian(otherEvents, 'type'))}   mirror ${us(eventMedian(otherEvents, 'mirror'))}; mirror this page / that: ${(eventMedian(events, 'mirror') / eventMedian(otherEvents, 'mirror')).toFixed(2)}`,
    );
  }
} finally {
  await browser.close();
  await server.close();
  if (other) await other.close();
}
