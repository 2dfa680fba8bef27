// The page for keyboard and screen-reader users, in headless Chromium: the
// results read out once per change, each label read once with its own
// control, the window's frames as named groups (as Chromium's own
// accessibility tree has them), and the page at 200 % zoom and 320 CSS px.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launchBrowser, openPage, serveSite, siteDir } from './lib/browser.mjs';

const require = createRequire(import.meta.url);
const ids = (await require(join(siteDir, 'tarnvik.js'))()).controlIds();

let browser;
let server;
before(async () => {
  browser = await launchBrowser();
  server = await serveSite();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

async function withPage(body, viewport, options) {
  const opened = await openPage(browser, server.url, viewport, options);
  try {
    await body(opened.page);
  } finally {
    await opened.context.close();
  }
}

const box = (id) => `[data-id="${id}"]`;

// Types as a hurried user does: one burst of keys, 40 ms apart.
async function typeBurst(page, id, text) {
  await page.click(box(id));
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text, { delay: 40 });
}

describe('the results read out', () => {
  test('once per change, after the burst of keys, and never for a change back', () =>
    withPage(async (page) => {
      const region = page.locator('#results-announcement');
      assert.equal(await region.getAttribute('role'), 'status');
      assert.equal(await region.getAttribute('aria-live'), 'polite');
      assert.equal(await region.textContent(), '', 'the start-up results are no change');
      await page.evaluate(() => {
        window.announced = [];
        const region = document.getElementById('results-announcement');
        new MutationObserver(() => window.announced.push(region.textContent)).observe(region, {
          childList: true,
          characterData: true,
          subtree: true,
        });
      });
      const announced = () => page.evaluate(() => window.announced);
      const settle = () => page.waitForTimeout(1500);
      const words = () => page.evaluate(() => window.tarnvik.api.resultsInWords());

      await page.selectOption(box(ids.sensorType), 'QA70');
      await settle();
      const first = await words();
      assert.match(first, /^Profile factor .*; Max\. flow /);
      assert.deepEqual(await announced(), [first], 'a chosen sensor type is a change');

      await typeBurst(page, ids.processPressure, '9.75');
      await settle();
      const second = await words();
      assert.notEqual(second, first);
      assert.deepEqual(await announced(), [first, second], 'one announcement for the burst "9.75"');

      // Typed again: results that differ on the way, the same at the end.
      await typeBurst(page, ids.processPressure, '9.75');
      await settle();
      assert.deepEqual(await announced(), [first, second], 'the same results are not read again');
    }));
});

// Chromium's accessibility tree of the window, as a screen reader gets it.
async function windowTree(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const role = (n) => n.role?.value;
  const name = (n) => n.name?.value ?? '';
  const root = nodes.find((n) => role(n) === 'group' && name(n).startsWith('Tarnvik Calculator'));
  assert.ok(root, 'the window is a group named by its caption');
  // Ignored nodes are left out, their children kept: what is read.
  function shown(n) {
    const out = [];
    for (const childId of n.childIds || []) {
      const child = byId.get(childId);
      if (!child) continue;
      if (child.ignored) out.push(...shown(child));
      else out.push({ role: role(child), name: name(child), children: shown(child) });
    }
    return out;
  }
  return { role: role(root), name: name(root), children: shown(root) };
}

function flatten(node, out = []) {
  for (const child of node.children) {
    out.push(child);
    flatten(child, out);
  }
  return out;
}

// The texts read in a run between the controls: not a box's own value.
function loneTexts(node, out = []) {
  for (const child of node.children) {
    if (child.role === 'StaticText' && child.name.trim() !== '') out.push(child.name.trim());
    else if (!['textbox', 'combobox', 'radio'].includes(child.role)) loneTexts(child, out);
  }
  return out;
}

describe("the window's labels and frames for a screen reader", () => {
  test('each label is read once, as the name of its own control, and nothing else is read as text', () =>
    withPage(async (page) => {
      await page.selectOption(box(ids.sensorType), 'QA70');
      const tree = await windowTree(page);
      const all = flatten(tree);
      const statusLine = await page.$eval(box(ids.statusLine), (e) => e.textContent.trim());
      // Text read in a run: only what the status line says.
      assert.deepEqual(loneTexts(tree), statusLine ? [statusLine] : []);
      // Every control's name once: "Max. flow" names the result, its unit
      // box is "Max. flow unit".
      const named = [
        ['textbox', 'Pipe inner diameter (mm)'],
        ['textbox', 'Reference temperature (°C)'],
        ['textbox', 'Max. flow'],
        ['textbox', 'Max. flow unit'],
        ['combobox', 'Cut-off velocity (sm/s)'],
        ['radio', 'kg/h'],
        ['radio', 'Norm reference conditions'],
      ];
      for (const [role, name] of named) {
        assert.equal(all.filter((n) => n.role === role && n.name === name).length, 1, `${role} "${name}"`);
      }
    }));

  test('each frame is a group named by its caption, holding the controls inside it', () =>
    withPage(async (page) => {
      const all = flatten(await windowTree(page));
      const groups = [
        ['group', 'Sensor selection', [['combobox', 'Sensor type'], ['textbox', 'Pipe inner diameter (mm)']]],
        ['group', 'Calculator output', [['textbox', 'Max. flow'], ['textbox', 'Cut-off velocity unit']]],
        ['radiogroup', 'Flow unit', [['radio', 'kg/h'], ['radio', 't/h']]],
        ['radiogroup', 'Flow type', [['radio', 'FAD']]],
        ['group', 'Medium and Reference', [['combobox', 'Gas type'], ['radio', 'Custom reference conditions'],
          ['textbox', 'Reference pressure (hPa)']]],
        ['group', 'Process conditions', [['textbox', 'Process pressure (bar(g))'], ['textbox', 'Inlet humidity (%)']]],
      ];
      for (const [role, name, members] of groups) {
        const found = all.filter((n) => n.role === role && n.name === name);
        assert.equal(found.length, 1, `${role} "${name}"`);
        const inside = flatten(found[0]);
        for (const [memberRole, memberName] of members) {
          assert.ok(
            inside.some((n) => n.role === memberRole && n.name === memberName),
            `${role} "${name}" holds ${memberRole} "${memberName}"`,
          );
        }
      }
      // The tab order is still the window's: the document keeps template order.
      const order = await page.$$eval('.window [data-row]', (all) => all.map((e) => Number(e.dataset.row)));
      assert.deepEqual(order, [...order].sort((a, b) => a - b));
    }));
});

// What must hold at any size: nothing sticks out of the page sideways,
// every control of the window and of the panel is on the page, and no two
// of the window's controls overlap that the template does not overlap.
async function layoutFaults(page) {
  return page.evaluate(() => {
    const faults = [];
    const width = document.documentElement.clientWidth;
    if (document.documentElement.scrollWidth > width) {
      faults.push(`the page scrolls sideways: ${document.documentElement.scrollWidth} > ${width}`);
    }
    const scrolls = (e) => {
      for (let p = e.parentElement; p; p = p.parentElement) {
        const overflow = getComputedStyle(p).overflowX;
        if (p !== document.documentElement && p !== document.body && (overflow === 'auto' || overflow === 'scroll')) return true;
      }
      return false;
    };
    const name = (e) => e.dataset.id || e.id || e.textContent.trim().slice(0, 30) || e.tagName;
    const items = [
      ...document.querySelectorAll(
        '.window .control, .box-marks button, .box-marks span, #sizing input, #sizing select, #sizing button, #sizing label, #sizing h2, #sizing p',
      ),
    ];
    for (const e of items) {
      const r = e.getBoundingClientRect();
      if (r.width === 0 || scrolls(e)) continue;
      if (r.left < -0.5 || r.right > width + 0.5) faults.push(`${name(e)} outside: ${r.left}..${r.right} of ${width}`);
    }
    // Overlaps, drawn against the template's: the template's geometry with
    // a closed list's height and the width the library draws.
    const api = window.tarnvik.api;
    const drawn = api.presentation();
    const controls = api.controls();
    const overlap = (a, b) =>
      Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
    const templateRect = (c) => {
      const height = c.kind === 'combo' ? 21 : c.height;
      return { left: c.x, top: c.y, right: c.x + drawn[c.row - 1].drawnWidth, bottom: c.y + height };
    };
    const skip = (c) => c.kind === 'groupbox' || c.kind === 'line';
    for (let i = 0; i < controls.length; i++) {
      for (let j = i + 1; j < controls.length; j++) {
        if (skip(controls[i]) || skip(controls[j])) continue;
        const ours = (c) => document.querySelector(`.window [data-row="${c.row}"]`).getBoundingClientRect();
        if (overlap(ours(controls[i]), ours(controls[j])) && !overlap(templateRect(controls[i]), templateRect(controls[j]))) {
          faults.push(`rows ${controls[i].row} and ${controls[j].row} overlap`);
        }
      }
    }
    return faults;
  });
}

describe('the page at 200 % zoom and at 320 CSS px', () => {
  // 200 % zoom of a 1280 × 800 window is a 640 × 400 CSS px page at two
  // device pixels per CSS pixel; 320 px is the narrowest a page must serve.
  const sizes = [
    ['200 % zoom', { width: 640, height: 400 }, { deviceScaleFactor: 2 }],
    ['320 CSS px', { width: 320, height: 640 }, {}],
  ];
  for (const [size, viewport, options] of sizes) {
    test(`${size}: nothing cut off and no controls overlap, with a marked box and the fits shown`, () =>
      withPage(
        async (page) => {
          assert.deepEqual(await layoutFaults(page), [], 'at start');
          await page.selectOption(box(ids.sensorType), 'QA70');
          await typeBurst(page, ids.processPressure, '100 psig');
          await page.locator('#box-marks button').waitFor();
          await page.click('#finder button[type="submit"]');
          await page.waitForTimeout(100);
          assert.deepEqual(await layoutFaults(page), [], 'with a marked box and the fits');
          // Still usable by keyboard: the offer is reached and taken.
          await page.locator('#box-marks button').focus();
          await page.keyboard.press('Enter');
          assert.equal(await page.$eval(box(ids.processPressure), (e) => e.value), '6.8947573');
        },
        viewport,
        options,
      ));
  }
});
