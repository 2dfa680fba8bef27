// The page's project panel in headless Chromium, driven as a user drives
// it, against the native command line: what the page saves tarnvik-calc
// reads with the same results, what tarnvik-calc writes the page shows the
// same, and a chosen point is back in the window as the command line
// computes it.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launchBrowser, openPage, serveSite, siteDir } from './lib/browser.mjs';
import { nativeCalc } from './lib/tools.mjs';

const require = createRequire(import.meta.url);
const ids = (await require(join(siteDir, 'tarnvik.js'))()).controlIds();
const scratch = mkdtempSync(join(tmpdir(), 'tarnvik-panel-'));

let browser;
let server;
before(async () => {
  browser = await launchBrowser();
  server = await serveSite();
});
after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(scratch, { recursive: true, force: true });
});

// A fresh browser profile per test: its own storage.
async function withPage(body, viewport, options) {
  const opened = await openPage(browser, server.url, viewport, options);
  try {
    await body(opened.page, opened.log);
    assert.deepEqual(opened.log.errors, [], 'the page logged errors');
  } finally {
    await opened.context.close();
  }
}

const box = (id) => `[data-id="${id}"]`;
const valueOf = (page, id) => page.$eval(box(id), (element) => element.value);
const panel = (page) => page.locator('#project');
const text = (page, selector) => page.$eval(selector, (e) => e.textContent.trim());

function native(args, input = '') {
  const r = spawnSync(nativeCalc, args, { input, encoding: 'utf8' });
  assert.notEqual(r.status, 2, `tarnvik-calc ${args.join(' ')}: ${r.stderr}`);
  return r;
}

// `project list --json` as the page's table shows it: {tag: {min, max,
// headroom, verdict}}; the verdict as its first words.
function nativeList(file) {
  const byTag = {};
  for (const line of native(['project', 'list', file, '--json']).stdout.trim().split('\n')) {
    const o = JSON.parse(line);
    byTag[o.tag] = {
      min: o.minFlow ?? '-',
      max: o.maxFlow ?? '-',
      headroom: o.headroom === undefined ? '-' : `${o.headroom.toFixed(1)} %`,
      verdict: o.error ? 'rejected' : o.fits === undefined ? 'no required range' : o.fits ? 'fits' : 'does not fit',
    };
  }
  return byTag;
}

// The panel's list in the same shape, read off the table by its headings.
async function shownList(page) {
  return page.evaluate(() => {
    const table = document.querySelector('#project-points table');
    if (!table) return {};
    const headings = [...table.querySelectorAll('thead th')].map((th) => th.textContent);
    const at = (name) => headings.indexOf(name);
    const byTag = {};
    for (const row of table.querySelectorAll('tbody tr')) {
      const cells = [...row.children].map((c) => c.textContent);
      byTag[cells[at('Tag')]] = {
        min: cells[at('Min. flow')],
        max: cells[at('Max. flow')],
        headroom: cells[at('Headroom')],
        verdict: cells[at('Verdict')].split(':')[0],
      };
    }
    return byTag;
  });
}

async function addPoint(page, fields) {
  const form = page.locator('#project-add');
  for (const label of ['Tag', 'Note', 'Required min. flow', 'Required max. flow']) {
    await form.getByLabel(label, { exact: true }).fill(fields[label] ?? '');
  }
  await form.getByRole('button', { name: 'Add to project' }).press('Enter');
}

async function downloaded(page, action) {
  const [download] = await Promise.all([page.waitForEvent('download'), action()]);
  const bytes = await download.createReadStream().then((stream) => stream.toArray()).then(Buffer.concat);
  return { name: download.suggestedFilename(), text: bytes.toString('utf8') };
}

async function chooseFile(page, button, name, contents) {
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), panel(page).getByRole('button', { name: button }).click()]);
  await chooser.setFiles({ name, mimeType: 'application/octet-stream', buffer: Buffer.from(contents) });
}

// Two points in the page: QA60 DN25 L in Nm3/h, which ends at 45.3 Nm3/h:
// fits 5 to 40, not 5 to 60 (the hurried pick).
async function twoPoints(page) {
  await page.selectOption(box(ids.sensorType), 'QA60');
  await page.selectOption(box(ids.section), 'DN25');
  await page.selectOption(box(ids.range), 'L');
  await page.click(box(ids.normReference));
  await page.click(box(ids.unitM3h));
  assert.equal(await valueOf(page, ids.maxFlow), '45.3');
  await addPoint(page, { Tag: 'FT-105', Note: 'Spray booth', 'Required min. flow': '5', 'Required max. flow': '40' });
  await addPoint(page, { Tag: 'FT-106', Note: 'Paint shop', 'Required min. flow': '5', 'Required max. flow': '60' });
}

// The result boxes, named as `tarnvik-calc --json` keys what they show.
const RESULT_BOXES = ['profileFactor', 'maxFlow', 'maxFlowUnit', 'minFlow', 'minFlowUnit', 'maxVelocity', 'velocityUnit',
  'cutoffVelocity', 'cutoffVelocityUnit'];
async function shownResults(page) {
  const shown = {};
  for (const key of RESULT_BOXES) shown[key] = await valueOf(page, ids[key]);
  return shown;
}

const storedProject = (page) => page.evaluate(() => localStorage.getItem('tarnvik.project'));

describe('the project panel', () => {
  test('two points added show their verdicts, and a reload keeps them byte for byte', () =>
    withPage(async (page) => {
      await twoPoints(page);
      const list = await shownList(page);
      assert.deepEqual(Object.keys(list), ['FT-105', 'FT-106']);
      assert.equal(list['FT-105'].verdict, 'fits');
      assert.equal(list['FT-106'].verdict, 'does not fit');
      assert.match(await text(page, '#project-points tbody tr:nth-child(2) td.verdict'), /^does not fit: required maximum 60 /);
      assert.match(await text(page, '#project-status'), /^Added FT-106: does not fit: /);
      assert.match(await text(page, '#project-summary'), /2 points: 1 fit, 1 do not fit, 0 rejected, 0 without a required range/);

      const kept = await storedProject(page);
      assert.equal(kept, await page.evaluate(() => window.tarnvik.project.text()));
      await page.reload();
      await page.waitForSelector('html[data-ready="true"]', { state: 'attached' });
      assert.deepEqual(await shownList(page), list);
      assert.equal(await storedProject(page), kept, 'reading it back changed nothing');
    }));

  test('an existing tag asks to replace it; errors are in the library\'s words beside the form', () =>
    withPage(async (page) => {
      await twoPoints(page);
      const problem = page.locator('#project-add-error');
      const cases = [
        ['no tag', { Tag: '' }, /^a measuring point needs a tag$/],
        ['a tag of spaces', { Tag: '  ' }, /^a measuring point needs a tag$/],
        ['a flow that is no number', { Tag: 'FT-107', 'Required max. flow': 'sixty' }, /^required-max "sixty" is not a plain decimal number/],
        ['a tag in use', { Tag: 'FT-106', 'Required max. flow': '40' }, /^the tag "FT-106" is in the project already$/],
      ];
      const before = await storedProject(page);
      for (const [name, fields, expected] of cases) {
        await addPoint(page, fields);
        assert.equal(await problem.getAttribute('role'), 'alert', name);
        assert.match(await text(page, '#project-add-error p'), expected, name);
        assert.equal(await storedProject(page), before, `${name}: the project changed`);
      }
      // Asked, by a button that has the focus: Enter replaces the point.
      const replace = problem.getByRole('button', { name: 'Replace FT-106' });
      assert.equal(await replace.evaluate((e) => e === document.activeElement), true);
      await page.keyboard.press('Enter');
      assert.equal(await problem.isHidden(), true);
      const list = await shownList(page);
      assert.deepEqual(Object.keys(list), ['FT-105', 'FT-106'], 'replaced in its place');
      assert.equal(list['FT-106'].verdict, 'fits');
      assert.match(await text(page, '#project-status'), /^Replaced FT-106: fits\.$/);
    }));

  test('a point is edited: loaded, changed in the window, added again under its tag and replaced', () =>
    withPage(async (page) => {
      await twoPoints(page);
      await page.selectOption(box(ids.sensorType), 'QA40'); // the window moves on
      await page.getByRole('button', { name: 'Load FT-106 into the window' }).press('Enter');
      assert.equal(await page.$eval(box(ids.range), (e) => e.value), 'L');
      // Range S covers 60 Nm3/h; the form still holds the point.
      await page.selectOption(box(ids.range), 'S');
      const form = page.locator('#project-add');
      assert.equal(await form.getByLabel('Note', { exact: true }).inputValue(), 'Paint shop');
      await form.getByRole('button', { name: 'Add to project' }).press('Enter');
      await page.locator('#project-add-error').getByRole('button', { name: 'Replace FT-106' }).press('Enter');
      const list = await shownList(page);
      assert.deepEqual(Object.keys(list), ['FT-105', 'FT-106']);
      assert.equal(list['FT-106'].verdict, 'fits');
      const file = join(scratch, 'edited.json');
      writeFileSync(file, await storedProject(page));
      assert.deepEqual(list, nativeList(file));
      assert.match(readFileSync(file, 'utf8'), /"note": "Paint shop",\n\s*"inputs": \{[^}]*"range": "S"/);
    }));

  test('a saved project is read by tarnvik-calc with the same results the page shows', () =>
    withPage(async (page) => {
      await page.locator('#project-new').getByLabel('Title', { exact: true }).fill('Hall B: paint/shop');
      await page.locator('#project-new').getByLabel('Customer', { exact: true }).fill('Nordvik Tryckluft AB');
      await page.locator('#project-new').getByRole('button', { name: 'New project' }).click();
      await twoPoints(page);
      // A pipe by name, and a point the window refuses.
      await page.selectOption(box(ids.sensorType), 'QA30');
      await page.getByLabel('Pipe', { exact: true }).fill('NPS 3 Sch 40');
      await page.getByRole('button', { name: 'Type into the window' }).click();
      await addPoint(page, { Tag: 'FT-104', 'Required max. flow': '700' });
      await addPoint(page, { Tag: 'FT-108' });

      const saved = await downloaded(page, () => panel(page).getByRole('button', { name: 'Save project' }).click());
      assert.equal(saved.name, 'Hall B- paint-shop.json');
      assert.equal(saved.text, await storedProject(page), 'the file is the text the page keeps');
      const file = join(scratch, 'saved-by-page.json');
      writeFileSync(file, saved.text);
      assert.match(readFileSync(file, 'utf8'), /"pipe": "NPS 3 Sch 40"/);
      const shown = await shownList(page);
      assert.equal(shown['FT-108'].verdict, 'no required range');
      assert.deepEqual(shown, nativeList(file));

      // The summary and the report are the command line's too.
      const csv = await downloaded(page, () => panel(page).getByRole('button', { name: 'Export CSV' }).click());
      assert.equal(csv.name, 'Hall B- paint-shop.csv');
      assert.equal(csv.text, native(['project', 'export', file, '--csv']).stdout);
      const report = await downloaded(page, () => panel(page).getByRole('button', { name: 'Report' }).click());
      assert.equal(report.name, 'Hall B- paint-shop report.html');
      // Dated by the browser's calendar, as the command line by its own.
      assert.equal(report.text, native(['project', 'report', file, '-o', '-']).stdout);
    }));

  test('a project made by tarnvik-calc opens with the same results; a chosen point is back in the window', () =>
    withPage(async (page) => {
      const file = join(scratch, 'made-by-cli.json');
      native(['project', 'new', file, '--title', 'Hall B extension', '--customer', 'Nordvik Tryckluft AB']);
      native(['project', 'add', file, '--tag', 'FT-101', '--sensor', 'QA70', '--pipe', 'NPS 4 Sch 40', '--range', 'S',
        '--unit', 'kg/h', '--process-pressure', '7', '--required-min', '700', '--required-max', '5000']);
      native(['project', 'add', file, '--tag', 'FT-109', '--note', 'Workshop drop', '--sensor', 'QA10', '--section', 'DN15',
        '--unit', 'l/min', '--required-min', '10', '--required-max', '900']);
      // add refuses inputs the window refuses; a list brings them in.
      native(['project', 'import', file], 'tag,sensor,unit,process-pressure,required-max\nFT-112,QA70,kg/h,-1.5,100\n');
      const made = readFileSync(file, 'utf8');
      // A pipe typed into the window before: its note goes with it.
      await page.selectOption(box(ids.sensorType), 'QA30');
      await page.getByLabel('Pipe', { exact: true }).fill('NPS 2 Sch 40');
      await page.getByRole('button', { name: 'Type into the window' }).click();
      assert.match(await text(page, '#pipe-status'), /^NPS 2 Sch 40: /);

      await chooseFile(page, 'Open project', 'hall-b.json', made);
      await page.waitForFunction(() => /^Opened/.test(document.getElementById('project-status').textContent));
      assert.deepEqual(await shownList(page), nativeList(file));
      assert.equal(await storedProject(page), made, 'kept as the very bytes opened');
      assert.match(await text(page, '#project-summary'), /^Hall B extension, customer Nordvik Tryckluft AB: 3 points/);

      // Chosen by keyboard: the boxes show its inputs, the results are the
      // command line's for the same options.
      const { inputs, ...cli } = JSON.parse(
        native(['--sensor', 'QA70', '--pipe', 'NPS 4 Sch 40', '--range', 'S', '--unit', 'kg/h', '--process-pressure', '7',
          '--json']).stdout,
      );
      assert.equal(typeof inputs, 'object');
      await page.getByRole('button', { name: 'Load FT-101 into the window' }).press('Enter');
      assert.equal(await page.$eval(box(ids.sensorType), (e) => e.value), 'QA70');
      assert.equal(await valueOf(page, ids.diameter), '102.26');
      assert.equal(await valueOf(page, ids.processPressure), '7');
      assert.deepEqual(await shownResults(page), cli);
      assert.match(await text(page, '#project-status'), /^Loaded FT-101 into the window, pipe NPS 4 Sch 40\.$/);
      assert.equal(await text(page, '#pipe-status'), '', 'the note of the pipe typed before');
      // Ready to edit: the form holds the point's tag and range.
      const form = page.locator('#project-add');
      assert.equal(await form.getByLabel('Tag', { exact: true }).inputValue(), 'FT-101');
      assert.equal(await form.getByLabel('Required max. flow', { exact: true }).inputValue(), '5000');
      // The sizing sheet names the pipe, as after typing it.
      assert.match(await page.evaluate(() => window.tarnvik.api.resultsText()), /^Pipe\tNPS 4 Sch 40\t/m);

      // A point the window refuses leaves it as it was, and says why.
      await page.getByRole('button', { name: 'Load FT-112 into the window' }).click();
      assert.match(await text(page, '#project-add-error'), /^FT-112: .*Pressure is not correct!/);
      assert.equal(await valueOf(page, ids.processPressure), '7');
      assert.equal(await valueOf(page, ids.maxFlow), cli.maxFlow);

      // Removed by keyboard; the focus stays on the list.
      await page.getByRole('button', { name: 'Remove FT-112' }).press('Enter');
      assert.deepEqual(Object.keys(await shownList(page)), ['FT-101', 'FT-109']);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'project-points');
    }));

  test('a file that cannot be opened changes nothing and says why in the library\'s words', () =>
    withPage(async (page) => {
      await twoPoints(page);
      const before = await storedProject(page);
      const list = await shownList(page);
      const newer = before.replace('"version": 1', '"version": 2');
      const badPoint = before.replace('"sensor": "QA60"', '"colour": "QA60"');
      const cases = [
        ['not JSON', 'tag,sensor\nFT-1,QA40\n', /^a\.json: line 1, column 2: /],
        ['cut off', before.slice(0, 200), /^a\.json: the document is cut off: /],
        ['a newer version', newer, /^a\.json: version 2 is newer than this calculator reads/],
        ['a bad point', badPoint, /^a\.json: point "FT-105": unknown input "colour"/],
      ];
      for (const [name, contents, expected] of cases) {
        await chooseFile(page, 'Open project', 'a.json', contents);
        await page.waitForFunction(() => !document.getElementById('project-file-error').hidden);
        assert.match(await text(page, '#project-file-error'), expected, name);
        assert.equal(await storedProject(page), before, `${name}: the kept project changed`);
        assert.deepEqual(await shownList(page), list, `${name}: the list changed`);
        await page.evaluate(() => (document.getElementById('project-file-error').hidden = true));
      }
    }));

  test('opening a file or starting anew over points not saved to a file asks first', () =>
    withPage(async (page) => {
      await twoPoints(page);
      const before = await storedProject(page);
      const other = before.replaceAll('FT-10', 'FT-20');
      const asked = [];
      const answerNext = (accept) =>
        page.once('dialog', (dialog) => {
          asked.push(dialog.message());
          return accept ? dialog.accept() : dialog.dismiss();
        });
      const askedFor = async (n) => {
        for (let i = 0; i < 200 && asked.length < n; i++) await page.waitForTimeout(25);
        assert.equal(asked.length, n, 'asked');
      };

      answerNext(false);
      await chooseFile(page, 'Open project', 'other.json', other);
      await askedFor(1);
      assert.match(asked[0], /changes not saved to a file/);
      assert.equal(await storedProject(page), before, 'kept when the user says no');

      answerNext(true);
      await chooseFile(page, 'Open project', 'other.json', other);
      await askedFor(2);
      await page.waitForFunction(() => /^Opened/.test(document.getElementById('project-status').textContent));
      assert.deepEqual(Object.keys(await shownList(page)), ['FT-205', 'FT-206']);

      // Just opened, so nothing is lost: no question.
      await page.locator('#project-new').getByRole('button', { name: 'New project' }).click();
      assert.equal(asked.length, 2);
      assert.deepEqual(await shownList(page), {});
      assert.match(await text(page, '#project-summary'), /^0 points: /);
    }));

  test('a CSV list is imported: rows that cannot be read are listed, the others kept', () =>
    withPage(async (page) => {
      const csv = [
        'tag,note,sensor,section,range,unit,required-min,required-max',
        'FT-103,Dryer outlet,QA40,DN50,S,m3/h,5,800',
        'FT-110,"Blow-off nozzles, hall A",QA60,DN40,M,m3/min,0.5,10',
        'FT-111,,QA40,DN50,S,m3/h,five,800',
      ].join('\r\n');
      await chooseFile(page, 'Import points (CSV)', 'points.csv', csv);
      await page.waitForFunction(() => /^Imported/.test(document.getElementById('project-status').textContent));
      assert.match(await text(page, '#project-status'), /^Imported 2 points from "points\.csv"; 1 row not imported\.$/);
      assert.match(await text(page, '#project-file-error'), /^points\.csv: line 4.*five/);
      assert.deepEqual(Object.keys(await shownList(page)), ['FT-103', 'FT-110']);
      const file = join(scratch, 'imported.json');
      writeFileSync(file, await storedProject(page));
      assert.deepEqual(await shownList(page), nativeList(file));
    }));

  // Storage that fails is said at once; the project on the page is still
  // whole and can be saved to a file.
  const storageCases = [
    {
      name: 'a full storage refuses to keep it',
      before: () => {
        Storage.prototype.setItem = () => {
          throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        };
      },
      where: '#project-storage',
      expected: /^The browser did not keep the project \(The quota has been exceeded\.\): a reload would lose it/,
    },
    {
      name: 'a blocked storage cannot be read at start',
      before: () => {
        Storage.prototype.getItem = () => {
          throw new DOMException('Access is denied for this document.', 'SecurityError');
        };
      },
      where: '#project-storage',
      expected: /^The browser's storage cannot be read \(Access is denied for this document\.\)/,
    },
    {
      name: 'the kept text is no project',
      before: () => localStorage.setItem('tarnvik.project', '{"format": "tarnvik-project", "version": 7}'),
      where: '#project-file-error',
      expected: /^The project kept in this browser could not be read; the next change replaces it:version 7 is newer/,
    },
  ];
  for (const { name, before: prepare, where, expected } of storageCases) {
    test(`browser storage: ${name}: said at once, the project still whole`, () =>
      withPage(async (page) => {
        await page.addInitScript(prepare);
        await page.reload();
        await page.waitForSelector('html[data-ready="true"]', { state: 'attached' });
        await twoPoints(page);
        assert.equal(await page.getAttribute(where, 'role'), 'alert');
        assert.match(await text(page, where), expected);
        assert.deepEqual(Object.keys(await shownList(page)), ['FT-105', 'FT-106']);
        const saved = await downloaded(page, () => panel(page).getByRole('button', { name: 'Save project' }).click());
        assert.match(saved.text, /"tag": "FT-106"/);
      }));
  }

  test('browser storage: the kept text that is no project can still be downloaded as it is', () =>
    withPage(async (page) => {
      const kept = '{"format": "tarnvik-project", "version": 1, "points": [';
      await page.evaluate((text) => localStorage.setItem('tarnvik.project', text), kept);
      await page.reload();
      await page.waitForSelector('html[data-ready="true"]', { state: 'attached' });
      assert.match(await text(page, '#project-file-error'), /could not be read; the next change replaces it:the document is cut off/);
      const rescued = await downloaded(page, () => page.getByRole('button', { name: 'Download the kept text' }).click());
      assert.equal(rescued.text, kept);
      assert.equal(await storedProject(page), kept, 'kept until the project changes');
    }));

  test('axe-core finds no serious or critical violation in the panel, with points and errors shown', () =>
    withPage(async (page) => {
      await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
      const serious = async (state) => {
        const result = await page.evaluate(() => window.axe.run('#project'));
        return result.violations
          .filter((v) => v.impact === 'serious' || v.impact === 'critical')
          .map((v) => `${state}: ${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
      };
      const found = await serious('empty');
      await twoPoints(page);
      await addPoint(page, { Tag: 'FT-106' });
      found.push(...(await serious('points and a tag in use')));
      assert.deepEqual(found, []);
      // Every control of the panel has a name.
      const unnamed = await page.$$eval('#project button, #project input:not([type=file])', (all) =>
        all.filter((e) => !(e.labels?.length || e.getAttribute('aria-label') || e.textContent.trim())).map((e) => e.outerHTML));
      assert.deepEqual(unnamed, []);
      assert.equal(await page.$eval('#project-points table caption', (e) => e.textContent), 'Points of the project');
      assert.equal(await page.getAttribute('#project-status', 'role'), 'status');
    }));
});

// Nothing of the panel sticks out of the page sideways; the table scrolls
// inside its own region.
async function panelFaults(page) {
  return page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const faults = [];
    if (document.documentElement.scrollWidth > width) faults.push(`the page scrolls sideways: ${document.documentElement.scrollWidth} > ${width}`);
    const region = document.getElementById('project-points');
    for (const e of document.querySelectorAll('#project input, #project button, #project label, #project h2, #project h3, #project p')) {
      const r = e.getBoundingClientRect();
      if (r.width === 0 || region.contains(e)) continue;
      if (r.left < -0.5 || r.right > width + 0.5) faults.push(`${e.id || e.textContent.trim().slice(0, 30)} outside: ${r.left}..${r.right} of ${width}`);
    }
    const r = region.getBoundingClientRect();
    if (r.right > width + 0.5) faults.push(`the list outside: ${r.right} of ${width}`);
    return faults;
  });
}

describe('the project panel at 200 % zoom and at 320 CSS px', () => {
  const sizes = [
    ['200 % zoom', { width: 640, height: 400 }, { deviceScaleFactor: 2 }],
    ['320 CSS px', { width: 320, height: 640 }, {}],
  ];
  for (const [size, viewport, options] of sizes) {
    test(`${size}: nothing cut off, the list reachable by keyboard`, () =>
      withPage(
        async (page) => {
          await twoPoints(page);
          await addPoint(page, { Tag: 'FT-106' });
          assert.deepEqual(await panelFaults(page), []);
          await page.getByRole('button', { name: 'Load FT-105 into the window' }).focus();
          await page.keyboard.press('Enter');
          assert.match(await text(page, '#project-status'), /^Loaded FT-105/);
        },
        viewport,
        options,
      ));
  }
});
