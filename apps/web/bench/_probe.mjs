import { launchBrowser, openPage, serveSite } from '/work/wt-speedweb/apps/web/tests/lib/browser.mjs';
import { pathToFileURL } from 'node:url';
import { join } from 'node:path';
import { siteDir } from '/work/wt-speedweb/apps/web/tests/lib/browser.mjs';
const browser = await launchBrowser();
const servers = {}; for (const d of process.argv.slice(3)) servers[d] = await serveSite({}, d);
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const rows = {};
for (let i = 0; i < Number(process.argv[2] || 9); i++) {
  for (const [d, srv] of Object.entries(servers)) for (const url of [srv.url, pathToFileURL(join(d, 'index.html')).href]) {
    const { page, context } = await openPage(browser, url);
    const t = await page.evaluate(() => {
      const n = performance.getEntriesByType('navigation')[0];
      const m = (name) => performance.getEntriesByName(name)[0]?.startTime;
      return { responseEnd: n.responseEnd, domInteractive: n.domInteractive, dcl: n.domContentLoadedEventStart, scripts: m('tarnvik:scripts'), module: m('tarnvik:module'), first: m('tarnvik:first-result'), window: m('t:window'), info: m('t:info'), view: m('t:view') };
    });
    const k = (url.startsWith('file') ? 'file ' : 'http ') + d;
    rows[k] ??= {};
    for (const [name, v] of Object.entries(t)) (rows[k][name] ??= []).push(v);
    await context.close();
  }
}
for (const [k, r] of Object.entries(rows)) console.log(k, Object.entries(r).map(([n, v]) => `${n}=${median(v)?.toFixed(1)}`).join(' '));
await browser.close();
