// How the page gets its WebAssembly module: served, it compiles tarnvik.wasm
// as it streams in; opened from disk, where it may not fetch() the file, it
// reads the same bytes from tarnvik.wasm.js. Whichever way, the window shows
// the same first results, and a module that cannot be had is said on the
// page instead of leaving it waiting.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { launchBrowser, openPage, serveSite, siteDir } from './lib/browser.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

// The window's output boxes as the page shows them once it is ready.
const outputs = (page) =>
  page.$$eval('.window input[readonly]', (boxes) => boxes.map((b) => `${b.dataset.id}=${b.value}`));

const fileName = (url) => url.slice(url.lastIndexOf('/') + 1);

describe('the module reaches the page', () => {
  // name, how the site is served (null: opened from disk), and every file
  // the page asks for: itself and its module's file, nothing else (its
  // scripts and styles are inside it).
  const cases = [
    { name: 'served as application/wasm', serve: {}, files: ['', 'tarnvik.wasm'] },
    {
      name: 'served by a server that does not know the type',
      serve: { types: { '.wasm': 'application/octet-stream' } },
      files: ['', 'tarnvik.wasm'],
    },
    { name: 'opened from disk', serve: null, files: ['index.html', 'tarnvik.wasm.js'] },
  ];

  let reference;
  before(async () => {
    const server = await serveSite();
    try {
      const { context, page } = await openPage(browser, server.url);
      reference = await outputs(page);
      await context.close();
    } finally {
      await server.close();
    }
    assert.ok(reference.length > 0 && reference.every((r) => !r.endsWith('=')), `no results: ${reference}`);
  });

  for (const c of cases) {
    test(c.name, async () => {
      const server = c.serve ? await serveSite({}, siteDir, c.serve) : null;
      const url = server ? server.url : pathToFileURL(join(siteDir, 'index.html')).href;
      const { context, page, log } = await openPage(browser, url);
      try {
        const files = log.requests.filter((r) => !r.startsWith('data:')).map(fileName);
        assert.deepEqual(files.sort(), c.files);
        assert.deepEqual(log.errors, []);
        assert.deepEqual(await outputs(page), reference);
      } finally {
        await context.close();
        await server?.close();
      }
    });
  }
});

// A copy of the site on disk with one file replaced (text) or left out (null).
function siteCopy(file, text) {
  const dir = mkdtempSync(join(tmpdir(), 'tarnvik-site-'));
  cpSync(siteDir, dir, { recursive: true });
  if (text === null) rmSync(join(dir, file));
  else writeFileSync(join(dir, file), text);
  return dir;
}

describe('a module the page cannot have is said on the page', () => {
  // Served: the server leaves tarnvik.wasm out or answers with a text. From
  // disk: a copy of the site without tarnvik.wasm.js or with another script.
  const cases = [
    { name: 'served: tarnvik.wasm missing', serve: { missing: ['/tarnvik.wasm'] }, says: /tarnvik\.wasm: 404/ },
    { name: 'served: tarnvik.wasm not a module', serve: { text: 'not a module' }, says: /WebAssembly|compile|magic/i },
    { name: 'from disk: tarnvik.wasm.js missing', disk: null, says: /tarnvik\.wasm\.js could not be loaded/ },
    { name: 'from disk: tarnvik.wasm.js without the module', disk: 'let nothing;', says: /tarnvik\.wasm\.js holds no module/ },
  ];
  for (const c of cases) {
    test(c.name, async () => {
      const server = c.serve
        ? await serveSite(c.serve.text ? { '/tarnvik.wasm': c.serve.text } : {}, siteDir, c.serve)
        : null;
      const dir = server ? null : siteCopy('tarnvik.wasm.js', c.disk);
      const context = await browser.newContext();
      try {
        const page = await context.newPage();
        await page.goto(server ? server.url : pathToFileURL(join(dir, 'index.html')).href);
        const note = page.locator('#load-error');
        await note.waitFor({ state: 'visible', timeout: 10000 });
        assert.match(await note.textContent(), /^The calculator could not start: /);
        assert.match(await note.textContent(), c.says);
      } finally {
        await context.close();
        await server?.close();
        if (dir) rmSync(dir, { recursive: true, force: true });
      }
    });
  }
});

// Everything the window shows and says of itself, element by element: what
// each element is, its attributes, its geometry and its state.
const windowState = (page) =>
  page.$eval('#window', (root) => ({
    root: { style: root.style.cssText, label: root.getAttribute('aria-label') },
    elements: [...root.querySelectorAll('*')]
      .filter((e) => !e.classList.contains('logo'))
      .map((e) => ({
        tag: e.tagName,
        attributes: Object.fromEntries(
          [...e.attributes]
            .filter((a) => !['style', 'value', 'checked', 'selected'].includes(a.name))
            .map((a) => [a.name, a.value]),
        ),
        style: e.style.cssText,
        text: e.children.length === 0 ? e.textContent : null,
        value: e.value,
        checked: e.checked,
        selectedIndex: e.selectedIndex,
        disabled: e.disabled,
        readOnly: e.readOnly,
      })),
  }));

// Opens the page counting the elements taken out of the window while it
// starts: none where the live window takes the page's own over.
async function openCountingRemovals(url) {
  const context = await browser.newContext();
  await context.addInitScript(() => {
    window.removedFromWindow = 0;
    document.addEventListener('DOMContentLoaded', () => {
      new MutationObserver((records) => {
        for (const record of records) window.removedFromWindow += record.removedNodes.length;
      }).observe(document.getElementById('window'), { childList: true, subtree: true });
    });
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(url);
  await page.waitForSelector('html[data-ready="true"]', { state: 'attached' });
  return { context, page, errors, removed: await page.evaluate(() => window.removedFromWindow) };
}

describe("the window's first results are in the page", () => {
  test('shown before the module is ready, busy and refusing input until the live window, built alike, takes over', async () => {
    const built = readFileSync(join(siteDir, 'index.html'), 'utf8');
    const fingerprint = /data-first-window="([0-9a-f-]+)"/.exec(built);
    assert.ok(fingerprint, 'index.html holds no window of its own');
    // The page as if its module came from another build: the live window is
    // then built afresh, which is what the page's own window must equal.
    const otherBuild = built.replace(fingerprint[0], 'data-first-window="0-0"');
    const server = await serveSite({ '/other-build.html': otherBuild });
    const withoutModule = await serveSite({}, siteDir, { missing: ['/tarnvik.wasm'] });
    try {
      const before = await browser.newContext();
      const page = await before.newPage();
      await page.goto(withoutModule.url);
      await page.locator('#load-error').waitFor({ state: 'visible' });
      const first = await windowState(page);
      assert.ok(first.elements.length > 100, `${first.elements.length} elements`);
      assert.equal(await page.$eval('#window', (root) => root.getAttribute('aria-busy')), 'true');
      // Chosen by keys, typed or clicked, nothing changes (the window starts
      // with every box it reads disabled); Tab still moves on.
      const list = page.locator('#window select:not([disabled])').first();
      await list.focus();
      await page.keyboard.press('ArrowDown');
      await page.keyboard.type('QA7');
      await page.keyboard.press('Tab');
      assert.notEqual(await page.evaluate(() => document.activeElement.id), await list.getAttribute('id'));
      await list.click();
      await page.locator('#window input[type=radio]:not(:checked):not([disabled])').first().click();
      assert.deepEqual(await windowState(page), first);
      await before.close();

      const rebuilt = await openCountingRemovals(`${server.url}other-build.html`);
      assert.ok(rebuilt.removed > 0, "the page's own window was kept for a window it does not show");
      assert.deepEqual(await windowState(rebuilt.page), first);
      const ids = await rebuilt.page.$$eval('[id]', (elements) => elements.map((e) => e.id));
      assert.equal(new Set(ids).size, ids.length, 'an element id is there twice');
      await rebuilt.context.close();

      const live = await openCountingRemovals(server.url);
      assert.equal(live.removed, 0, "the live window did not take the page's own over");
      assert.deepEqual(await windowState(live.page), first);
      assert.equal(await live.page.$eval('#window', (root) => root.getAttribute('aria-busy')), null);
      assert.deepEqual([...rebuilt.errors, ...live.errors], []);
      await live.context.close();
    } finally {
      await server.close();
      await withoutModule.close();
    }
  });
});
