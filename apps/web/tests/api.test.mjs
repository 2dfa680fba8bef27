// The page's JavaScript API under node: what it reports of the window, how
// it takes the user's actions, and what the library adds beside the window
// (the sheet, the current ranges, the finder, the results in words).
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { siteDir } from './lib/browser.mjs';

const require = createRequire(import.meta.url);
const createTarnvik = require(join(siteDir, 'tarnvik.js'));
const module = await createTarnvik();
// Controls by the library's names for them, never by their numbers.
const ids = module.controlIds();

function withWindow(body) {
  const w = new module.Window();
  try {
    return body(w);
  } finally {
    w.delete();
  }
}

describe('Window', () => {
  test('reports every template row with its geometry, state and accessible texts', () =>
    withWindow((w) => {
      assert.deepEqual(w.info(), { caption: 'Tarnvik Calculator V3.3', width: 707, height: 564 });
      const controls = w.controls();
      assert.equal(controls.length, 74);
      assert.deepEqual(
        controls.map((c) => c.row),
        controls.map((_, i) => i + 1),
      );
      const byId = (id) => controls.find((c) => c.id === id);
      assert.deepEqual(
        { ...byId(ids.sensorType), items: byId(ids.sensorType).items.slice(0, 3) },
        {
          row: 11, id: ids.sensorType, kind: 'combo', caption: '', tab: true,
          x: 38, y: 49, width: 110, height: 150,
          text: '', enabled: true, checked: false, items: ['QA10', 'QA20', 'QA30'], selection: 0,
          font: 'dialog', name: 'Sensor type', description: '', group: '',
        },
      );
      assert.equal(byId(ids.maxFlow).font, 'resultBold');
      assert.equal(byId(ids.maxVelocity).font, 'result');
      assert.equal(byId(ids.maxFlow).name, 'Max. flow');
      assert.equal(byId(ids.maxFlow).description, 'sl/min');
      assert.equal(byId(ids.unitKgh).group, 'Flow unit');
      assert.equal(byId(ids.gasConstant).enabled, false);
      // Rows without an identifier: frames, rules and most labels.
      assert.equal(controls[15].id, null);
      assert.equal(controls[15].text, 'Pipe inner diameter (mm)');
      assert.deepEqual(w.control(ids.maxFlow), byId(ids.maxFlow));
      assert.equal(w.control(999), null);
    }));

  test('how each row is drawn: its name and role, the wider unit boxes, the red status line, one bordered result', () =>
    withWindow((w) => {
      const controls = w.controls();
      const drawn = w.presentation();
      assert.deepEqual(
        drawn.map((d) => [d.row, d.id]),
        controls.map((c) => [c.row, c.id]),
      );
      const of = (id) => drawn.find((d) => d.id === id);
      assert.deepEqual(of(ids.sensorType), {
        row: 11, id: ids.sensorType, key: 'sensorType', role: 'list', drawnWidth: 110, bordered: false, red: false,
        names: null, frame: 66,
      });
      // "Pipe inner diameter (mm)" names the diameter box, inside the
      // "Sensor selection" frame (row 66).
      assert.deepEqual(drawn[15], {
        row: 16, id: null, key: '', role: 'decoration', drawnWidth: 116, bordered: false, red: false,
        names: ids.diameter, frame: 66,
      });
      assert.equal(controls[65].caption, 'Sensor selection');
      assert.equal(of(ids.statusLine).names, null);
      assert.equal(drawn[65].frame, null, 'a frame is in no frame');
      assert.deepEqual(
        drawn.filter((d, i) => d.drawnWidth !== controls[i].width).map((d, i) => [d.key, d.drawnWidth]),
        [['maxFlowUnit', 90], ['minFlowUnit', 90]],
      );
      assert.deepEqual(drawn.filter((d) => d.red).map((d) => [d.key, d.role]), [['statusLine', 'statusLine']]);
      assert.deepEqual(
        drawn.filter((d, i) => d.bordered && controls[i].kind !== 'input').map((d) => d.key),
        ['profileFactor'],
      );
      assert.equal(of(ids.maxFlowUnit).role, 'resultUnit');
      assert.equal(of(ids.maxFlow).role, 'result');
    }));

  test('user actions change the model and its revision; ignored ones change nothing', () =>
    withWindow((w) => {
      const cases = [
        { name: 'type into a disabled box', act: () => w.type(ids.processPressure, '7'), accepted: false },
        { name: 'choose beyond the list', act: () => w.choose(ids.sensorType, 10), accepted: false },
        { name: 'click a disabled radio', act: () => w.click(ids.unitTh), accepted: false },
        { name: 'type into an output box', act: () => w.type(ids.maxFlow, '1'), accepted: false },
        { name: 'click a label', act: () => w.click(ids.maxFlowLabel), accepted: false },
        { name: 'choose QA70', act: () => w.choose(ids.sensorType, 6), accepted: true },
        { name: 'type a process pressure', act: () => w.type(ids.processPressure, '7'), accepted: true },
        { name: 'click t/h', act: () => w.click(ids.unitTh), accepted: true },
      ];
      for (const c of cases) {
        const before = w.revision();
        const shown = JSON.stringify(w.controls());
        assert.equal(c.act(), c.accepted, c.name);
        if (c.accepted) assert.ok(w.revision() > before, `${c.name}: revision grows`);
        else assert.equal(JSON.stringify(w.controls()), shown, `${c.name}: nothing changes`);
      }
      assert.equal(w.control(ids.maxFlowUnit).text, 't/h');
      assert.equal(w.control(ids.unitTh).checked, true);
      assert.equal(w.control(ids.unitLmin).checked, false);
    }));

  test('the message box reaches the callback, and the window goes on afterwards', () =>
    withWindow((w) => {
      const shown = [];
      w.onMessageBox((text, caption) => shown.push([text, caption]));
      w.choose(ids.sensorType, 6);
      w.type(ids.processPressure, '-1.5');
      assert.deepEqual(shown, [['Pressure is not correct!', 'tarnvik']]);
      assert.equal(w.control(ids.processPressure).text, '-1.5');
      w.type(ids.processPressure, '3');
      assert.equal(shown.length, 1);
      w.onMessageBox(null);
      assert.equal(w.type(ids.processPressure, '-4'), true, 'without a callback the box is not shown');
    }));

  test('texts are UTF-8 both ways', () =>
    withWindow((w) => {
      assert.equal(w.controls()[35].text, 'Process temperature (°C)');
      w.choose(ids.sensorType, 2); // QA30: the diameter is free
      w.type(ids.diameter, '12,5 µm');
      assert.equal(w.control(ids.diameter).text, '12.5 µm');
    }));

  test('windows are independent', () =>
    withWindow((a) =>
      withWindow((b) => {
        a.choose(ids.sensorType, 6);
        assert.equal(b.control(ids.sensorType).selection, 0);
      }),
    ));
});

describe('sizing', () => {
  test('the context names the inputs as the command line takes them', () =>
    withWindow((w) => {
      w.choose(ids.sensorType, 6); // QA70
      w.type(ids.processPressure, '7');
      const inputs = Object.fromEntries(w.context().inputs.map((i) => [i.key, i]));
      assert.equal(inputs['process-pressure'].value, '7');
      assert.equal(inputs['process-pressure'].derived, false);
      assert.equal(inputs.reference.value, 'standard');
      assert.equal(inputs.reference.shown, 'Standard reference conditions');
      assert.equal(inputs['gas-constant'].derived, true);
      assert.deepEqual(
        w.context().results.find((r) => r.key === 'maxFlow'),
        { key: 'maxFlow', label: 'Max. flow', value: w.control(ids.maxFlow).text, unit: w.control(ids.maxFlowUnit).text },
      );
    }));

  test('the context says how the window read each box, as the command line context does', () =>
    withWindow((w) => {
      w.choose(ids.sensorType, 6); // QA70, with the process boxes
      const cases = [
        { name: 'read whole', text: '7', readAs: '', shownInFull: '7' },
        { name: 'read in part', text: '7,5', readAs: '7', shownInFull: 'typed "7,5", read as 7' },
        { name: 'not a number', text: 'abc', readAs: '0', shownInFull: 'typed "abc", read as 0' },
      ];
      for (const c of cases) {
        w.type(ids.processPressure, c.text);
        const pressure = w.context().inputs.find((i) => i.key === 'process-pressure');
        assert.deepEqual(
          { value: pressure.value, readAs: pressure.readAs, shownInFull: pressure.shownInFull },
          { value: c.text, readAs: c.readAs, shownInFull: c.shownInFull },
          c.name,
        );
      }
    }));

  test('the chart draws the table it is given; a required range that is no number is left out', () => {
    const table = module.rangeTable({ options: { sensor: 'QA60', unit: 'kg/h' } });
    assert.equal(table.error, '');
    const chart = (required) =>
      module.rangeChart({ sensor: 'QA60', rows: table.rows, current: { section: 'DN25', range: 'M' }, required });
    const plain = chart(undefined);
    assert.match(plain, /<svg[^>]*>/);
    assert.equal(plain.match(/class="bar( highlighted)?"/g).length, table.rows.length);
    assert.equal(plain.match(/class="bar highlighted"/g).length, 1);
    assert.doesNotMatch(plain, /required-band/);
    assert.match(chart({ low: '10', high: '900' }), /required-band/);
    assert.equal(chart({ low: 'ten', high: '900' }), plain);
  });

  test("pipes by name: the library's table and lookup; rows name the pipe they came from", () => {
    const table = module.pipes();
    assert.deepEqual(
      table.find((p) => p.name === 'NPS 2 Sch 40'),
      { name: 'NPS 2 Sch 40', standard: 'ASME B36.10M', size: 'NPS 2', designation: 'Sch 40 / STD', outside: '60.3', wall: '3.91', inner: '52.48' },
    );
    const cases = [
      { name: 'inch mark and schedule', text: '2" sch 40', pipe: 'NPS 2 Sch 40' },
      { name: 'DN and series', text: 'dn50 m', pipe: 'EN 10255-M DN50' },
      { name: 'stainless schedule', text: 'NPS2 40S', pipe: 'NPS 2 Sch 40S' },
      { name: 'ambiguous', text: '2in', candidates: ['EN 10255-M DN50', 'NPS 2 Sch 40'] },
      { name: 'unknown', text: 'NPS 99 Sch 40', candidates: [] },
    ];
    for (const c of cases) {
      const found = module.findPipe(c.text);
      if (c.pipe) {
        assert.equal(found.pipe?.name, c.pipe, c.name);
        assert.equal(found.error, '', c.name);
      } else {
        assert.equal(found.pipe, null, c.name);
        assert.ok(found.error.length > 0, c.name);
        for (const name of c.candidates) assert.ok(found.candidates.includes(name), `${c.name}: ${name}`);
      }
    }
    const rows = module.rangeTable({ options: { sensor: 'QA30' }, diameters: ['52.48'], pipes: ['NPS 2 Sch 40'] }).rows;
    assert.ok(rows.length > 0 && rows.every((r) => r.pipe === 'NPS 2 Sch 40' && r.diameter === '52.48'));
  });

  test("a window's pipe is named while the box shows its diameter, and forgotten for good after", () =>
    withWindow((w) => {
      assert.equal(w.choose(ids.sensorType, 2), true); // QA30: the diameter is free
      const typed = w.typePipe('dn50 h');
      assert.deepEqual([typed.error, typed.pipe.name, w.control(ids.diameter).text], ['', 'EN 10255-H DN50', typed.pipe.inner]);
      w.click(ids.unitKgh); // kg/h: the diameter stays
      assert.equal(w.pipe(), 'EN 10255-H DN50');
      assert.deepEqual(
        w.context().inputs.filter((i) => ['pipe', 'diameter'].includes(i.key)).map((i) => [i.key, i.value, i.derived]),
        [['pipe', 'EN 10255-H DN50', false], ['diameter', typed.pipe.inner, true]],
      );
      assert.match(w.resultsText(), /^Pipe\tEN 10255-H DN50\t$/m);
      w.type(ids.diameter, '1');
      w.type(ids.diameter, typed.pipe.inner); // the same number, typed: no pipe
      assert.equal(w.pipe(), '');
      assert.match(w.typePipe('NPS 2').error, /ambiguous/);
      assert.equal(w.control(ids.diameter).text, typed.pipe.inner, 'a name that fits several types nothing');
      const sheet = w.sizingSheet({ project: ' A <b> ', date: { year: 2026, month: 1, day: 2 } });
      assert.equal(sheet.chartError, '');
      assert.equal(sheet.fileName, 'QA30 sizing sheet 2026-01-02.html');
      assert.match(sheet.html, /<dd>A &lt;b&gt;<\/dd>/);
      assert.match(sheet.html, /2026-01-02/);
    }));

  test('after a rejected pressure there is no sheet, only the reason; a day that does not exist is left off', () =>
    withWindow((w) => {
      w.onMessageBox(() => {});
      w.choose(ids.sensorType, w.control(ids.sensorType).items.indexOf('QA70'));
      w.type(ids.processPressure, '-2'); // refused, and kept in the box
      const refused = w.sizingSheet({ date: { year: 2026, month: 2, day: 30 } });
      assert.match(refused.refused, /holds -2 bar\(g\).*Pressure is not correct!/);
      assert.equal(refused.refused, w.whyNoDocuments());
      assert.equal(refused.html, '');
      w.type(ids.processPressure, '7');
      const sheet = w.sizingSheet({ date: { year: 2026, month: 2, day: 30 } });
      assert.equal(sheet.refused, '');
      assert.equal(w.whyNoDocuments(), '');
      assert.equal(sheet.fileName, 'QA70 sizing sheet.html');
    }));

  test('marks: how each box was read, and the conversions on offer', () =>
    withWindow((w) => {
      w.choose(ids.sensorType, w.control(ids.sensorType).items.indexOf('QA70'));
      assert.deepEqual(w.boxMarks(), []);
      w.type(ids.processPressure, '100 psia');
      w.type(ids.processHumidity, '150');
      const marks = w.boxMarks();
      assert.deepEqual(marks.map((m) => [m.id, m.description]), [
        [ids.processPressure, 'read as 100'],
        [ids.processHumidity, 'humidity above 100 %'],
      ]);
      assert.equal(marks[0].offer.converted, '5.8815073');
      assert.match(marks[0].offer.sentence, /standard atmosphere 1.01325 bar/);
      assert.equal(marks[1].offer, null);
      assert.equal(w.convertUnit(ids.processPressure), true);
      assert.equal(w.control(ids.processPressure).text, '5.8815073');
      assert.equal(w.convertUnit(ids.processHumidity), false);
      assert.deepEqual(w.boxMarks().map((m) => m.id), [ids.processHumidity]);
    }));

  test('the current ranges: the window\'s own row as on the chart, the required range in its unit', () =>
    withWindow((w) => {
      w.choose(ids.sensorType, w.control(ids.sensorType).items.indexOf('QA40'));
      w.click(ids.unitM3h);
      const ranges = w.currentRanges(null);
      assert.equal(ranges.title, 'Ranges of QA40');
      assert.equal(ranges.table.caption, 'Measuring sections and ranges of QA40');
      const current = ranges.table.rows.filter((r) => r.current);
      assert.equal(current.length, 1);
      assert.deepEqual(current[0].cells.slice(4), [w.control(ids.minFlow).text, w.control(ids.maxFlow).text, 'sm3/h']);
      assert.equal(ranges.chart.match(/class="bar highlighted"/g).length, 1);
      assert.doesNotMatch(ranges.chart, /required-band/);
      assert.match(w.currentRanges({ low: '5', high: '400', unit: 'm3/h' }).chart, /required-band/);
      assert.doesNotMatch(w.currentRanges({ low: '5', high: '400', unit: 'kg/h' }).chart, /required-band/);

      // No section and no diameter chosen: no row is the window's.
      w.choose(ids.sensorType, w.control(ids.sensorType).items.indexOf('QA30'));
      w.type(ids.diameter, '');
      assert.equal(w.currentRanges(null).table.rows.filter((r) => r.current).length, 0);
    }));

  test('which sensor fits, at the conditions set in the window', () =>
    withWindow((w) => {
      assert.deepEqual(w.finderUnits().slice(0, 3), [
        { text: 'sm3/h', label: 'sm3/h' }, { text: 'Nm3/h', label: 'Nm3/h' }, { text: 'sm3/min', label: 'sm3/min' },
      ]);
      const before = w.finderConditions();
      const answer = w.whichSensorFits({ minFlow: ' 1.2', maxFlow: '250 ', unit: 'sm3/h', diameters: '50; nps2 sch40' });
      assert.equal(answer.error, '');
      assert.equal(answer.conditionsKey, before.key);
      assert.equal(answer.conditions, before.text);
      assert.equal(answer.reference, 'Flows at standard reference conditions (20 °C, 1000 hPa), as sm3/h says.');
      assert.match(answer.table.caption, /^\d+ measure 1.2 to 250 sm3\/h, best fit first; less than 10 % headroom is tight and comes last:$/);
      const direct = module.findSensors({
        minFlow: '1.2', maxFlow: '250', options: { unit: 'm3/h', reference: 'standard' },
        diameters: ['50', '52.48'], pipes: ['', 'NPS 2 Sch 40'],
      });
      assert.deepEqual(answer.table.rows.map((r) => r.cells[0]), direct.fits.map((r) => r.sensor));
      assert.deepEqual(answer.required, { low: '1.2', high: '250', unit: 'm3/h', reference: 'standard' });

      w.choose(ids.gasType, w.control(ids.gasType).items.indexOf('N2'));
      assert.notEqual(w.finderConditions().key, before.key);
      assert.match(w.finderConditions().text, /^With the window's Gas type N2/);

      const refused = w.whichSensorFits({ minFlow: 'five', maxFlow: '90', unit: 'kg/h', diameters: '' });
      assert.match(refused.error, /min-flow "five"/);
      assert.equal(refused.table, null);
      assert.equal(refused.required, null);
    }));

  test("the finder's custom unit is the window's custom reference, offered and searched only while it has one", () =>
    withWindow((w) => {
      const custom = (units) => units.filter((u) => u.text === 'm3/h');
      assert.deepEqual(custom(w.finderUnits()), []);
      w.click(ids.customReference);
      w.type(ids.referenceTemperature, '15');
      w.type(ids.referencePressure, '1013.25');
      assert.deepEqual(custom(w.finderUnits()), [{ text: 'm3/h', label: 'm3/h (custom reference: 15 °C, 1013.25 hPa)' }]);
      const form = { minFlow: '5', maxFlow: '400', unit: 'm3/h', diameters: '50' };
      const atCustom = w.whichSensorFits(form);
      assert.equal(atCustom.error, '');
      assert.equal(atCustom.reference, "Flows at the window's custom reference conditions (15 °C, 1013.25 hPa), as m3/h says.");
      assert.deepEqual(atCustom.required, { low: '5', high: '400', unit: 'm3/h', reference: 'custom' });
      const direct = module.findSensors({
        minFlow: '5', maxFlow: '400', diameters: ['50'],
        options: { unit: 'm3/h', reference: 'custom', 'reference-temperature': '15', 'reference-pressure': '1013.25' },
      });
      assert.deepEqual(atCustom.table.rows.map((r) => r.cells[5]), direct.fits.map((r) => r.results.maxFlow));

      // Another reference in the window: a search due again, and refused
      // rather than made at the window's new reference.
      const key = w.finderConditions().key;
      w.click(ids.normReference);
      assert.notEqual(w.finderConditions().key, key);
      assert.deepEqual(custom(w.finderUnits()), []);
      const refused = w.whichSensorFits(form);
      assert.match(refused.error, /^m3\/h is the unit at the window's custom reference conditions, but the window is not at custom reference conditions now: choose sm3\/h or Nm3\/h/);
      assert.equal(refused.table, null);
      assert.equal(refused.required, null);
    }));

  test('the results and the status line in words', () =>
    withWindow((w) => {
      assert.equal(
        w.resultsInWords(),
        `Profile factor ${w.control(ids.profileFactor).text}; Max. flow ${w.control(ids.maxFlow).text} sl/min; ` +
          `Min. flow ${w.control(ids.minFlow).text} sl/min; Max. velocity ${w.control(ids.maxVelocity).text} sm/s; ` +
          'Cut-off velocity not available.',
      );
      assert.equal(w.statusInWords(), '');
    }));

  test('a request the library refuses comes back as an error, never a throw', () => {
    assert.match(module.findSensors({ minFlow: '1', maxFlow: '2', options: {} }).error, /unit/);
    assert.match(module.findSensors({ minFlow: '1', maxFlow: '2', options: { unit: 'm3/h', colour: 'red' } }).error, /colour/);
    assert.match(module.rangeTable({ options: { sensor: 'QA99' } }).error, /QA99/);
    assert.match(module.rangeTable({}).error, /sensor/);
  });
});

describe('the library beside the page', () => {
  test('controls are named once, in the library', () => {
    withWindow((w) => {
      const named = w.presentation().filter((d) => d.id !== null);
      for (const d of named) assert.equal(ids[d.key], d.id, d.key);
      assert.equal(Object.keys(ids).length, named.length);
    });
  });

  // The caret rule itself is tested in the library; here only that its
  // positions cross into JavaScript as UTF-16 code units, as the input
  // element counts them.
  test('the caret after a rewrite counts UTF-16 code units', () => {
    assert.equal(module.caretAfterRewrite('\u{1F600},5', '\u{1F600}.5', 3), 3);
  });
});
