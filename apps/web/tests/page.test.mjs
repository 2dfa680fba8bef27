// The built page in headless Chromium, driven as a user drives it: with
// the mouse and the keyboard, from a local web server and from file://.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { launchBrowser, openPage, serveSite, siteDir } from './lib/browser.mjs';
import { nativeCalc } from './lib/tools.mjs';

const require = createRequire(import.meta.url);

// Controls by the library's names for them, never by their numbers.
const ids = (await require(join(siteDir, 'tarnvik.js'))()).controlIds();

// The result boxes, which the library names as `tarnvik-calc --json` keys
// what they show.
const RESULT_BOXES = [
  'profileFactor',
  'maxFlow',
  'maxFlowUnit',
  'minFlow',
  'minFlowUnit',
  'maxVelocity',
  'velocityUnit',
  'cutoffVelocity',
  'cutoffVelocityUnit',
];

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

async function withPage(body, viewport) {
  const opened = await openPage(browser, server.url, viewport);
  try {
    await body(opened.page, opened.log);
  } finally {
    await opened.context.close();
  }
}

const box = (id) => `[data-id="${id}"]`;
const valueOf = (page, id) => page.$eval(box(id), (element) => element.value);

async function typeInto(page, id, text) {
  await page.click(box(id));
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
}

function nativeResults(args) {
  const run = spawnSync(nativeCalc, [...args, '--json'], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  // The page's boxes show the results; the inputs the command line repeats
  // beside them are its own record of what it calculated.
  const { inputs, ...results } = JSON.parse(run.stdout);
  assert.equal(typeof inputs, 'object');
  return results;
}

async function shownResults(page) {
  const shown = {};
  for (const key of RESULT_BOXES) shown[key] = await valueOf(page, ids[key]);
  return shown;
}

describe('the window', () => {
  test('QA70 with a typed process pressure in kg/h shows what the command line shows', () =>
    withPage(async (page) => {
      await page.selectOption(box(ids.sensorType), 'QA70');
      await typeInto(page, ids.processPressure, '6.5');
      await page.click(box(ids.unitKgh));
      assert.equal(await valueOf(page, ids.processPressure), '6.5');
      assert.equal(await page.isChecked(`${box(ids.unitKgh)} input`), true);
      assert.equal(await page.isChecked(`${box(ids.unitLmin)} input`), false);
      assert.deepEqual(
        await shownResults(page),
        nativeResults(['--sensor', 'QA70', '--unit', 'kg/h', '--process-pressure', '6.5']),
      );
    }));

  test('the diameter box keeps the caret where the user types while commas become points', () =>
    withPage(async (page) => {
      await page.selectOption(box(ids.sensorType), 'QA30');
      await typeInto(page, ids.diameter, '12,5');
      const caret = () => page.$eval(box(ids.diameter), (e) => [e.value, e.selectionStart, e.selectionEnd]);
      assert.deepEqual(await caret(), ['12.5', 4, 4]);
      await page.keyboard.press('ArrowLeft');
      await page.keyboard.press('ArrowLeft');
      await page.keyboard.type('0,');
      assert.deepEqual(await caret(), ['120..5', 4, 4]);
      await page.keyboard.press('Backspace');
      await page.keyboard.type('7');
      assert.deepEqual(await caret(), ['1207.5', 4, 4]);
      assert.deepEqual(
        await shownResults(page),
        nativeResults(['--sensor', 'QA30', '--diameter', '1207.5']),
      );
    }));

  test('"Pressure is not correct!" is a modal dialog, answered with OK', () =>
    withPage(async (page) => {
      await page.selectOption(box(ids.sensorType), 'QA90');
      await typeInto(page, ids.processPressure, '-');
      const before = await shownResults(page);
      await page.keyboard.type('2');
      const dialog = page.getByRole('alertdialog', { name: 'tarnvik' });
      assert.equal(await dialog.isVisible(), true);
      assert.equal(await page.$eval('#message-text', (e) => e.textContent), 'Pressure is not correct!');
      assert.equal(await page.$eval('#message-box', (e) => e.matches(':modal')), true);
      // The box has the focus, so Enter answers it; the rest of the page is inert.
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'OK');
      await page.keyboard.press('Enter');
      assert.equal(await dialog.isVisible(), false);
      // The window took no result from the rejected pressure, and goes on.
      assert.equal(await valueOf(page, ids.processPressure), '-2');
      assert.deepEqual(await shownResults(page), before);
      await typeInto(page, ids.processPressure, '4');
      assert.deepEqual(
        await shownResults(page),
        nativeResults(['--sensor', 'QA90', '--process-pressure', '4']),
      );
      // Answered with the mouse as well.
      await typeInto(page, ids.processPressure, '-3');
      await page.getByRole('button', { name: 'OK' }).click();
      assert.equal(await dialog.isVisible(), false);
    }));

  test('the keyboard alone drives the lists and the radio groups', () =>
    withPage(async (page) => {
      await page.focus(box(ids.sensorType));
      await page.keyboard.press('ArrowDown'); // QA20
      await page.focus(`${box(ids.unitLmin)} input`); // l/min, the checked unit
      await page.keyboard.press('ArrowDown'); // l/s
      assert.equal(await page.isChecked(`${box(ids.unitLs)} input`), true);
      assert.equal(await page.isChecked(`${box(ids.unitLmin)} input`), false);
      // Tab leaves the group: one tab stop per radio group.
      await page.keyboard.press('Tab');
      assert.notEqual(await page.evaluate(() => document.activeElement.type), 'radio');
      assert.deepEqual(await shownResults(page), nativeResults(['--sensor', 'QA20', '--unit', 'l/s']));
    }));

  test('Enter and Escape end nothing', () =>
    withPage(async (page) => {
      const before = await shownResults(page);
      await page.click(box(ids.sensorType));
      await page.keyboard.press('Escape');
      await page.focus(box(ids.referenceTemperature));
      for (const key of ['Enter', 'Escape', 'Enter']) await page.keyboard.press(key);
      assert.equal(await page.locator(box(ids.maxFlow)).isVisible(), true);
      assert.deepEqual(await shownResults(page), before);
      assert.equal(page.url(), server.url);
    }));

  test('every control is named by its label, and the results by their units too', () =>
    withPage(async (page) => {
      const named = [
        ['combobox', 'Sensor type', ids.sensorType],
        ['combobox', 'Measuring section', ids.section],
        ['textbox', 'Pipe inner diameter (mm)', ids.diameter],
        ['textbox', 'Profile factor', ids.profileFactor],
        ['combobox', 'Cut-off velocity (sm/s)', ids.cutoffList],
        ['textbox', 'Gas constant (J/kg*K)', ids.gasConstant],
        ['textbox', 'Reference temperature (°C)', ids.referenceTemperature],
        ['textbox', 'Process pressure (bar(g))', ids.processPressure],
        ['textbox', 'Inlet humidity (%)', ids.inletHumidity],
        ['textbox', 'Max. flow', ids.maxFlow],
        ['textbox', 'Max. flow unit', ids.maxFlowUnit],
        ['radio', 'kg/h', ids.unitKgh],
        ['radio', 'Norm reference conditions', ids.normReference],
        ['radio', 'Dry air flow', ids.flowTypeDryAir],
        ['radiogroup', 'Flow unit', null],
      ];
      for (const [role, name, id] of named) {
        const found = page.getByRole(role, { name, exact: true });
        assert.equal(await found.count(), 1, `${role} "${name}"`);
        if (id !== null) {
          assert.equal(await found.evaluate((e) => e.closest('[data-id]').dataset.id), String(id), name);
        }
      }
      assert.equal(await page.getAttribute(box(ids.maxFlow), 'aria-description'), 'sl/min');
      // The library's facts, drawn: the status line is read out and red,
      // the profile factor alone among the results has a border.
      assert.equal(await page.getAttribute(box(ids.statusLine), 'role'), 'status');
      assert.equal(await page.$eval(box(ids.statusLine), (e) => getComputedStyle(e).color), 'rgb(255, 0, 0)');
      const border = (id) => page.$eval(box(id), (e) => getComputedStyle(e).borderTopColor);
      assert.notEqual(await border(ids.profileFactor), await border(ids.maxFlow));
      assert.equal(await page.$eval(box(ids.maxFlowUnit), (e) => e.getBoundingClientRect().width), 90);
      // Every input, list and radio has a name of its own.
      const unnamed = await page.$$eval('.window input, .window select', (elements) =>
        elements.filter((e) => !(e.getAttribute('aria-label') || e.closest('label')?.textContent)).length,
      );
      assert.equal(unnamed, 0);
      // QA20-V renames the reference boxes' labels, and so the boxes.
      await page.selectOption(box(ids.sensorType), 'QA20-V');
      assert.equal(await page.getByRole('textbox', { name: 'Actual temperature (°C)' }).count(), 1);
    }));

  test('a box read differently from its text is marked, and a unit typed into it is offered converted', () =>
    withPage(async (page) => {
      await page.selectOption(box(ids.sensorType), 'QA70');
      const pressure = page.locator(box(ids.processPressure));
      await typeInto(page, ids.processPressure, '100 psig');
      assert.equal(await pressure.getAttribute('aria-invalid'), 'true');
      assert.equal(await pressure.evaluate((e) => e.classList.contains('marked')), true);
      // The description is the library's, read with the box.
      const describedBy = await pressure.getAttribute('aria-describedby');
      assert.match(await page.$eval(`#${describedBy}`, (e) => e.textContent), /Process pressure \(bar\(g\)\): read as 100\./);
      const offer = page.getByRole('button', { name: /^Type 6\.8947573 bar\(g\)/ });
      await offer.focus();
      await page.keyboard.press('Enter');
      assert.equal(await valueOf(page, ids.processPressure), '6.8947573');
      assert.equal(await pressure.getAttribute('aria-invalid'), null);
      assert.equal(await page.locator('#box-marks').isHidden(), true);
      // The window computed with what was typed, as the command line does.
      assert.deepEqual(await shownResults(page), nativeResults(['--sensor', 'QA70', '--process-pressure', '6.8947573']));

      await typeInto(page, ids.processHumidity, '150');
      assert.equal(await page.locator(box(ids.processHumidity)).getAttribute('aria-invalid'), 'true');
      assert.match(await page.locator('#box-marks').textContent(), /humidity above 100 %/);
      await typeInto(page, ids.processHumidity, '90');
      assert.equal(await page.locator(box(ids.processHumidity)).getAttribute('aria-invalid'), null);
    }));

  test('axe-core finds no serious or critical violation', () =>
    withPage(async (page) => {
      await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
      const serious = async (state) => {
        const result = await page.evaluate(() => window.axe.run());
        return result.violations
          .filter((v) => v.impact === 'serious' || v.impact === 'critical')
          .map((v) => `${state}: ${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
      };
      const found = await serious('at start');
      await page.selectOption(box(ids.sensorType), 'QA70');
      await page.selectOption(box(ids.gasType), 'CO2');
      found.push(...(await serious('QA70, CO2')));
      await typeInto(page, ids.processPressure, '7 psia');
      found.push(...(await serious('a marked box with an offer')));
      await typeInto(page, ids.processPressure, '-5');
      found.push(...(await serious('message box')));
      assert.deepEqual(found, []);
    }));

  test('captions and results fit their controls', () =>
    withPage(async (page) => {
      // The longest unit texts: "Nm3/min" in the bold result font.
      await page.click(box(ids.normReference));
      await page.click(box(ids.unitM3min));
      assert.equal(await valueOf(page, ids.maxFlowUnit), 'Nm3/min');
      const clipped = await page.$$eval(
        '.window .kind-label, .window .kind-radio, .window .kind-groupbox .caption, .window .kind-output',
        (all) =>
          all
            .filter((e) => e.scrollWidth > e.clientWidth + 1 && (e.textContent || e.value))
            .map((e) => e.textContent || e.value),
      );
      assert.deepEqual(clipped, []);
    }));
});

describe('the sizing panel', () => {
  const cliJson = (args) => {
    const run = spawnSync(nativeCalc, [...args, '--json'], { encoding: 'utf8' });
    assert.ok(run.status === 0 || run.status === 1, run.stderr);
    return JSON.parse(run.stdout);
  };
  // The first line of the command line's text answer: its heading.
  const cliHeading = (args) => {
    const run = spawnSync(nativeCalc, args, { encoding: 'utf8' });
    assert.ok(run.status === 0 || run.status === 1, run.stderr);
    return run.stdout.split('\n')[0];
  };
  const finderCaption = (page) => page.$eval('#finder-result caption', (e) => e.textContent);
  const finderReference = (page) => page.$eval('#finder-reference', (e) => e.textContent);
  // The cells of a table's rows, and what the command line says of them.
  const tableRows = (page, selector) =>
    page.$$eval(`${selector} tbody tr`, (rows) => rows.map((r) => [...r.children].map((c) => c.textContent)));
  const cliRow = (r, ...more) => [
    r.sensor, r.section || '-', r.diameter, r.range || '-', r.minFlow, r.maxFlow, r.maxFlowUnit, ...more,
  ];
  // A fit's row: its headroom, where the required maximum sits in its
  // range, and whether it is tight, as the command line gives them.
  const fitRow = (r) => cliRow(r, r.headroom, r.requiredShare, r.tight ? 'tight' : '');

  async function find(page, { min, max, unit, diameters }) {
    await page.getByLabel('Minimum flow').fill(min);
    await page.getByLabel('Maximum flow').fill(max);
    await page.getByLabel('Unit', { exact: true }).selectOption(unit);
    await page.getByLabel('Pipe inner diameters (mm) or pipes').fill(diameters);
    await page.getByRole('button', { name: 'Find' }).click();
  }

  test('"Which sensor fits?" lists the fits that tarnvik-calc find lists', () =>
    withPage(async (page) => {
      // The default unit is the standard reference's.
      assert.equal(await page.getByLabel('Unit', { exact: true }).inputValue(), 'sm3/h');
      await find(page, { min: '1.2', max: '250', unit: 'sm3/h', diameters: '50' });
      const args = ['find', '--unit', 'sm3/h', '--min-flow', '1.2', '--max-flow', '250', '--diameter', '50'];
      const cli = cliJson(args);
      assert.ok(cli.fits.length > 0);
      assert.deepEqual(await tableRows(page, '#finder-result'), cli.fits.map((r) => fitRow(r)));
      assert.equal(await finderCaption(page), cliHeading(args));
      assert.equal(
        await finderCaption(page),
        `${cli.fits.length} measure 1.2 to 250 sm3/h, best fit first; less than 10 % headroom is tight and comes last:`,
      );
    }));

  test('an Nm3/h search lists what tarnvik-calc find --unit Nm3/h lists, and says so in Nm3/h', () =>
    withPage(async (page) => {
      await find(page, { min: '50', max: '600', unit: 'Nm3/h', diameters: '53.1' });
      const args = ['find', '--unit', 'Nm3/h', '--min-flow', '50', '--max-flow', '600', '--diameter', '53.1'];
      const cli = cliJson(args);
      assert.ok(cli.fits.length > 0);
      assert.ok(cli.fits.every((r) => r.maxFlowUnit === 'Nm3/h'));
      assert.deepEqual(await tableRows(page, '#finder-result'), cli.fits.map((r) => fitRow(r)));
      assert.equal(await finderCaption(page), cliHeading(args));
      assert.match(await finderCaption(page), /^\d+ measure 50 to 600 Nm3\/h, /);
      assert.equal(
        await finderReference(page),
        'Flows at norm reference conditions (0 °C, 1013.25 hPa), as Nm3/h says. ' +
          'The window is at standard reference conditions: choose sm3/h for them.',
      );
    }));

  test("the window's reference never changes the finder's: the unit stays chosen and the finder says which it uses", () =>
    withPage(async (page) => {
      const unit = page.getByLabel('Unit', { exact: true });
      const referenceSays = (pattern) =>
        page.waitForFunction((source) => new RegExp(source).test(document.getElementById('finder-reference').textContent), pattern.source);
      assert.equal(await finderReference(page), 'Flows at standard reference conditions (20 °C, 1000 hPa), as sm3/h says.');

      // Norm in the window: still the standard flows, searched again and said so.
      await page.click(box(ids.normReference));
      await referenceSays(/ The window is at norm reference conditions: choose Nm3\/h for them\.$/);
      assert.equal(await unit.inputValue(), 'sm3/h');
      const cli = cliJson(['find', '--unit', 'sm3/h', '--min-flow', '5', '--max-flow', '400', '--diameter', '50']);
      assert.deepEqual(await tableRows(page, '#finder-result'), cli.fits.map((r) => fitRow(r)));

      // The window's custom reference is offered while it has one, named in the list.
      await page.click(box(ids.customReference));
      await typeInto(page, ids.referenceTemperature, '15');
      const custom = page.locator('#finder-unit option[value="m3/h"]');
      await page.waitForFunction(() => /\(custom reference: 15 °C, /.test(document.querySelector('#finder-unit option[value="m3/h"]')?.textContent));
      assert.equal(await custom.count(), 1);
      await unit.selectOption('m3/h');
      await page.getByRole('button', { name: 'Find' }).click();
      assert.match(await finderReference(page), /^Flows at the window's custom reference conditions \(15 °C, .* hPa\), as m3\/h says\.$/);
      assert.match(await finderCaption(page), /^\d+ measure 5 to 400 m3\/h, /);

      // The window leaves it: the choice stays, and the finder refuses rather than switch.
      await page.click(box(ids.standardReference));
      await referenceSays(/but the window is not at custom reference conditions now\.$/);
      assert.equal(await unit.inputValue(), 'm3/h');
      assert.match(await page.getByRole('alert').textContent(), /choose sm3\/h or Nm3\/h, or choose custom reference conditions in the window/);

      await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
      const result = await page.evaluate(() => window.axe.run());
      assert.deepEqual(
        result.violations
          .filter((v) => v.impact === 'serious' || v.impact === 'critical')
          .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`),
        [],
      );
    }));

  test('the diameters may be pipes by name, mixed with millimetres; a name that fits several is an error', () =>
    withPage(async (page) => {
      await find(page, { min: '5', max: '400', unit: 'sm3/h', diameters: 'nps2 sch40; 50 ; DN80 m' });
      const cli = cliJson([
        'find', '--unit', 'sm3/h', '--min-flow', '5', '--max-flow', '400',
        '--pipe', 'NPS 2 Sch 40', '--diameter', '50', '--pipe', 'EN 10255-M DN80',
      ]);
      assert.ok(cli.fits.some((r) => r.pipe === 'NPS 2 Sch 40' && r.diameter === '52.48'));
      const withPipe = (r) => [...fitRow(r).slice(0, 2), r.pipe || '-', ...fitRow(r).slice(2)];
      assert.deepEqual(await tableRows(page, '#finder-result'), cli.fits.map(withPipe));
      assert.equal(await page.locator('#pipe-names option').count(), (await page.evaluate(() => window.tarnvik.module.pipes().length)));
      await find(page, { min: '5', max: '400', unit: 'sm3/h', diameters: '2in' });
      assert.match(await page.getByRole('alert').textContent(), /"2in" is ambiguous.*NPS 2 Sch 40, /);
    }));

  test('when nothing fits it shows the nearest and what they miss; a bad flow is an error', () =>
    withPage(async (page) => {
      await find(page, { min: '1', max: '90000', unit: 'kg/h', diameters: '50 80' });
      const cli = cliJson([
        'find', '--unit', 'kg/h', '--min-flow', '1', '--max-flow', '90000', '--diameter', '50', '--diameter', '80',
      ]);
      assert.equal(cli.fits.length, 0);
      assert.deepEqual(await tableRows(page, '#finder-result'), cli.nearest.map((r) => cliRow(r, r.misses)));
      await find(page, { min: 'five', max: '90', unit: 'kg/h', diameters: '' });
      assert.match(await page.getByRole('alert').textContent(), /min-flow "five"/);
    }));

  test("the range table and chart follow the window's sensor type and settings", () =>
    withPage(async (page) => {
      await page.selectOption(box(ids.sensorType), 'QA70');
      await page.selectOption(box(ids.gasType), 'N2');
      await typeInto(page, ids.diameter, '80');
      await typeInto(page, ids.processPressure, '7');
      await page.click(box(ids.unitKgh)); // kg/h
      await page.waitForFunction(() => document.getElementById('ranges-title').textContent === 'Ranges of QA70');
      const options = ['--sensor', 'QA70', '--gas', 'N2', '--unit', 'kg/h', '--process-pressure', '7'];
      const cli = cliJson(['table', ...options, '--diameter', '80']);
      await page.waitForFunction(
        (unit) => document.querySelector('#ranges tbody tr td:last-child')?.textContent === unit,
        cli[0].maxFlowUnit,
      );
      assert.deepEqual(await tableRows(page, '#ranges'), cli.map((r) => cliRow(r)));
      // The window's own choice is the highlighted row, and it shows what the window shows.
      const shown = await shownResults(page);
      const row = await page.$$eval('#ranges tr[aria-current="true"] > *', (cells) => cells.map((c) => c.textContent));
      assert.deepEqual(row.slice(4), [shown.minFlow, shown.maxFlow, shown.maxFlowUnit]);

      // The chart: one bar per row, the current one highlighted, and the
      // finder's flow range marked once it is asked in the window's unit.
      const chart = page.getByRole('img', { name: 'Measuring ranges of QA70' });
      assert.equal(await chart.count(), 1);
      assert.equal(await page.locator('#ranges-chart .bar').count(), cli.length);
      assert.equal(await page.locator('#ranges-chart .bar.highlighted').count(), 1);
      assert.equal(await page.locator('#ranges-chart .required-band').count(), 0);
      await page.getByLabel('Unit', { exact: true }).selectOption('kg/h');
      await page.getByRole('button', { name: 'Find' }).click();
      assert.equal(await page.locator('#ranges-chart .required-band').count(), 1);
      assert.match(await chart.getAttribute('aria-description'), /Hatched: the required range, 5 – 400 kg\/h\./);
    }));

  test("the finder searches at the conditions set in the window", () =>
    withPage(async (page) => {
      await page.selectOption(box(ids.gasType), 'N2');
      await page.waitForFunction(() => /Gas type N2/.test(document.getElementById('finder-conditions').textContent));
      // N2 brings norm reference conditions to the window; the finder
      // keeps its unit's and says which the window is at.
      assert.match(await finderReference(page), /^Flows at standard reference conditions .* The window is at norm reference conditions/);
      const cli = cliJson(['find', '--unit', 'sm3/h', '--min-flow', '5', '--max-flow', '400', '--diameter', '50', '--gas', 'N2']);
      assert.deepEqual(await tableRows(page, '#finder-result'), cli.fits.map((r) => fitRow(r)));
      await find(page, { min: '5', max: '400', unit: 'Nm3/h', diameters: '50' });
      const norm = cliJson(['find', '--unit', 'Nm3/h', '--min-flow', '5', '--max-flow', '400', '--diameter', '50', '--gas', 'N2']);
      assert.deepEqual(await tableRows(page, '#finder-result'), norm.fits.map((r) => fitRow(r)));
    }));
});

describe('this calculation: a pipe, the sizing sheet and the results as text', () => {
  const status = (page, id) => page.$eval(`#${id}`, (e) => e.textContent);

  test("a pipe by name goes into the window's diameter box by keyboard; a type with sections refuses it", () =>
    withPage(async (page) => {
      const pipe = page.getByLabel('Pipe', { exact: true });
      const section = await valueOf(page, ids.diameter);
      await pipe.fill('NPS 2 Sch 40');
      await pipe.press('Enter');
      assert.match(await status(page, 'pipe-status'), /^QA10 is built into measuring sections/);
      assert.equal(await valueOf(page, ids.diameter), section);

      await page.selectOption(box(ids.sensorType), 'QA30');
      await pipe.fill('2" sch 40');
      await pipe.press('Enter');
      assert.equal(await valueOf(page, ids.diameter), '52.48');
      assert.match(await status(page, 'pipe-status'), /^NPS 2 Sch 40: inner diameter 52.48 mm/);
      assert.deepEqual(await shownResults(page), nativeResults(['--sensor', 'QA30', '--pipe', 'NPS 2 Sch 40']));
      await page.waitForFunction(() => document.querySelector('#ranges tbody td:nth-child(3)')?.textContent === 'NPS 2 Sch 40');
      // Typing another diameter leaves the pipe behind.
      await typeInto(page, ids.diameter, '50');
      await page.waitForFunction(() => !document.querySelector('#ranges thead')?.textContent.includes('Pipe'));
      assert.equal(await status(page, 'pipe-status'), '');
    }));

  test("the saved sheet is the command line's byte for byte, and the copied text is the library's", () =>
    withPage(async (page) => {
      await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
      await page.selectOption(box(ids.sensorType), 'QA70');
      await page.getByLabel('Pipe', { exact: true }).fill('DN80 m');
      await page.getByRole('button', { name: 'Type into the window' }).press('Enter');
      await typeInto(page, ids.processPressure, '7');
      await page.click(box(ids.unitKgh)); // kg/h
      const fields = { Project: 'Plant <3>', Tag: 'FT-101', Customer: 'Ørsted & Co' };
      for (const [label, text] of Object.entries(fields)) {
        await page.locator('#sheet-form').getByLabel(label, { exact: true }).fill(text);
      }

      const [download] = await Promise.all([
        page.waitForEvent('download'),
        page.getByRole('button', { name: 'Save sizing sheet' }).press('Enter'),
      ]);
      // The library names the file by the browser's date.
      const [, date] = download.suggestedFilename().match(/^QA70 sizing sheet (\d{4}-\d{2}-\d{2})\.html$/) || [];
      assert.ok(date, download.suggestedFilename());
      const saved = await download.createReadStream().then((stream) => stream.toArray()).then(Buffer.concat);
      const [y, m, d] = date.split('-').map(Number);
      const cli = spawnSync(
        nativeCalc,
        [
          'sheet', '--sensor', 'QA70', '--pipe', 'EN 10255-M DN80', '--process-pressure', '7', '--unit', 'kg/h',
          '--project', fields.Project, '--tag', fields.Tag, '--customer', fields.Customer, '-o', '-',
        ],
        { env: { ...process.env, SOURCE_DATE_EPOCH: String(Date.UTC(y, m - 1, d) / 1e3) } },
      );
      assert.equal(cli.status, 0, String(cli.stderr));
      assert.ok(cli.stdout.includes('EN 10255-M DN80'));
      assert.ok(saved.equals(cli.stdout), 'the same bytes as tarnvik-calc sheet');
      assert.match(await status(page, 'sheet-status'), /^Saved "QA70 sizing sheet/);

      await page.getByRole('button', { name: 'Copy results' }).press('Enter');
      await page.waitForFunction(() => /Copied/.test(document.getElementById('sheet-status').textContent));
      const copied = await page.evaluate(() => navigator.clipboard.readText());
      assert.equal(copied, await page.evaluate(() => window.tarnvik.api.resultsText()));
      const lines = copied.trimEnd().split('\n');
      assert.ok(lines.every((line) => line.split('\t').length === 3), 'three cells a line');
      assert.ok(lines.includes('Pipe\tEN 10255-M DN80\t'));
      assert.ok(lines.includes('Process pressure\t7\tbar(g)'));
      assert.ok(lines.includes(`Max. flow\t${await valueOf(page, ids.maxFlow)}\tkg/h`));
    }));
  test('a box read only in part is on the sheet as typed and as read, with its chart', () =>
    withPage(async (page) => {
      await page.selectOption(box(ids.sensorType), 'QA70');
      await typeInto(page, ids.processPressure, '7,5'); // read as 7
      const [download] = await Promise.all([
        page.waitForEvent('download'),
        page.getByRole('button', { name: 'Save sizing sheet' }).click(),
      ]);
      const saved = String(await download.createReadStream().then((stream) => stream.toArray()).then(Buffer.concat));
      assert.match(saved, /typed &quot;7,5&quot;, read as 7/);
      assert.match(saved, /<figure>/);
      assert.match(await status(page, 'sheet-status'), /^Saved "QA70 sizing sheet [\d-]+\.html": open it/);
    }));

  test('after a rejected pressure the sheet and the copy are refused, with the reason', () =>
    withPage(async (page) => {
      await page.selectOption(box(ids.sensorType), 'QA70');
      await typeInto(page, ids.processPressure, '-2'); // refused, and kept in the box
      await page.getByRole('button', { name: 'OK' }).click();
      let downloaded = false;
      page.on('download', () => (downloaded = true));
      await page.getByRole('button', { name: 'Save sizing sheet' }).click();
      assert.match(await status(page, 'sheet-status'), /^No sizing sheet: .*holds -2 bar\(g\)/);
      await page.getByRole('button', { name: 'Copy results' }).click();
      assert.match(await status(page, 'sheet-status'), /^Nothing copied: .*Pressure is not correct!/);
      assert.equal(downloaded, false);
    }));
});

describe('the page', () => {
  // A session: the start, then choosing, typing and clicking.
  async function useIt(page) {
    await page.selectOption(box(ids.sensorType), 'QA70');
    await typeInto(page, ids.processPressure, '9');
    await page.click(box(ids.unitCfm));
    await page.selectOption(box(ids.cutoffList), '30');
    await page.waitForTimeout(300);
  }

  for (const where of ['served', 'file://']) {
    test(`${where}: no console error and no network request after load`, async () => {
      const url = where === 'served' ? server.url : pathToFileURL(join(siteDir, 'index.html')).href;
      const { context, page, log } = await openPage(browser, url);
      try {
        const loaded = log.requests.length;
        await useIt(page);
        assert.deepEqual(log.requests.slice(loaded), []);
        assert.deepEqual(log.errors, []);
        assert.equal(await valueOf(page, ids.maxFlowUnit), 'scfm');
      } finally {
        await context.close();
      }
    });
  }

  test('on a phone-wide screen the window scales to the width and nothing is cut off', () =>
    withPage(
      async (page) => {
        const fit = await page.evaluate(() => {
          const outside = [...document.querySelectorAll('.window .control')].filter((e) => {
            const r = e.getBoundingClientRect();
            return r.left < 0 || r.right > window.innerWidth;
          });
          return {
            scrolls: document.documentElement.scrollWidth > window.innerWidth,
            width: document.querySelector('.window-frame').getBoundingClientRect().width,
            outside: outside.length,
          };
        });
        assert.deepEqual({ scrolls: fit.scrolls, outside: fit.outside }, { scrolls: false, outside: 0 });
        assert.ok(fit.width <= 390 && fit.width > 300, `window ${fit.width} px wide`);
        // Still usable: a tap on a scaled radio reaches it.
        await page.click(box(ids.unitM3h));
        assert.equal(await valueOf(page, ids.maxFlowUnit), 'sm3/h');
      },
      { width: 390, height: 844 },
    ));
});
