// Projects through the page's API under node, against the native command
// line: a file the page makes is read by tarnvik-calc with the same
// results, and a file tarnvik-calc makes is read by the page the same way.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';

import { siteDir } from './lib/browser.mjs';
import { nativeCalc } from './lib/tools.mjs';

const require = createRequire(import.meta.url);
const createTarnvik = require(join(siteDir, 'tarnvik.js'));
const calc = await createTarnvik();
const ids = calc.controlIds();
const scratch = mkdtempSync(join(tmpdir(), 'tarnvik-project-'));
after(() => rmSync(scratch, { recursive: true, force: true }));

function native(args, input = '') {
  return spawnSync(nativeCalc, args, { input, encoding: 'utf8' });
}

// The command line's list as {tag: {maxFlow, minFlow, fits, headroom}}.
function nativeList(file) {
  const r = native(['project', 'list', file, '--json']);
  const byTag = {};
  for (const line of r.stdout.trim().split('\n')) {
    const o = JSON.parse(line);
    byTag[o.tag] = { maxFlow: o.maxFlow ?? '', minFlow: o.minFlow ?? '', error: o.error ?? '' };
  }
  return { status: r.status, byTag };
}

function pageList(text) {
  const read = calc.readProject(text);
  assert.equal(read.error, '');
  const byTag = {};
  for (const p of read.points)
    byTag[p.tag] = {
      maxFlow: p.summary.maxFlow,
      minFlow: p.summary.minFlow,
      error: p.summary.verdict === 'rejected' ? p.summary.reason : '',
    };
  return byTag;
}

describe('projects', () => {
  test('a project the page makes is read by the command line with the same results', () => {
    const w = new calc.Window();
    try {
      let text = calc.newProject('Hall B extension', 'Nordvik Tryckluft AB');
      w.choose(ids.sensorType, w.control(ids.sensorType).items.indexOf('QA60'));
      const added = w.addToProject(text, { tag: 'FT-106', note: 'Paint shop', requiredMin: '5', requiredMax: '60' });
      assert.equal(added.error, '');
      text = added.text;
      w.choose(ids.sensorType, w.control(ids.sensorType).items.indexOf('QA30'));
      assert.equal(w.typePipe('NPS 3 Sch 40').error, '');
      assert.equal(w.addToProject(text, { tag: 'FT-106' }).error, 'the tag "FT-106" is in the project already');
      const second = w.addToProject(text, { tag: 'FT-104', requiredMax: '700' });
      assert.equal(second.error, '');
      text = second.text;
      assert.match(text, /"pipe": "NPS 3 Sch 40"/);

      const file = join(scratch, 'from-page.json');
      writeFileSync(file, text);
      const cli = nativeList(file);
      assert.deepEqual(cli.byTag, pageList(text));
      assert.equal(calc.readProject(text).points.length, 2);
    } finally {
      w.delete();
    }
  });

  test('a project the command line makes is read by the page with the same results and verdicts', () => {
    const file = join(scratch, 'from-cli.json');
    const csv = [
      'tag,note,sensor,section,range,pipe,unit,process-pressure,required-min,required-max',
      'FT-101,Compressor 1,QA40,DN25,S,,m3/h,,2,200',
      'FT-102,"Dryer, wet side",QA60,DN25,L,,Nm3/h,,5,60',
      'FT-103,Ring main,QA30,,M,NPS 3 Sch 40,m3/h,,20,700',
      'FT-104,Old header,QA70,,,,kg/h,-1.5,,100',
    ].join('\r\n');
    assert.equal(native(['project', 'import', file], csv).status, 0);
    const text = readFileSync(file, 'utf8');
    const cli = nativeList(file);
    assert.equal(cli.status, 1);
    assert.deepEqual(pageList(text), cli.byTag);
    const read = calc.readProject(text);
    assert.deepEqual(read.counts, { fits: 2, misses: 1, rejected: 1, unchecked: 0 });
    // The page's own CSV reading makes the same file, byte for byte.
    const imported = calc.importPointsCsv(calc.newProject('', ''), csv, false);
    assert.deepEqual(imported.rowErrors, []);
    assert.equal(imported.text, text);
    // And the same summary and report as the command line.
    assert.equal(calc.projectCsv(text, false).csv, native(['project', 'export', file, '--csv']).stdout);
    const report = native(['project', 'report', file, '-o', '-'], '');
    const day = new Date();
    assert.equal(
      calc.projectReport(text, { year: day.getFullYear(), month: day.getMonth() + 1, day: day.getDate() }).html,
      report.stdout,
    );
  });

  test('a chosen point is loaded into the window with the results the command line gives it', () => {
    const file = join(scratch, 'to-load.json');
    const csv = [
      'tag,sensor,section,range,pipe,unit,process-pressure,required-max',
      'FT-201,QA40,DN50,S,,m3/h,,800',
      'FT-202,QA70,,S,NPS 4 Sch 40,kg/h,7,5000',
      'FT-203,QA70,,,,kg/h,-1.5,100',
    ].join('\n');
    assert.notEqual(native(['project', 'import', file], csv).status, 2);
    const text = readFileSync(file, 'utf8');
    const cli = nativeList(file).byTag;
    const shown = (w) => Object.fromEntries(w.context().results.map((r) => [r.key, r.value]));
    const w = new calc.Window();
    try {
      w.choose(ids.sensorType, w.control(ids.sensorType).items.indexOf('QA30'));
      assert.equal(w.typePipe('NPS 2 Sch 40').error, '');
      // A point without a pipe: the pipe chosen before is forgotten.
      assert.deepEqual(w.loadPoint(text, 'FT-201'), { error: '', pipe: '' });
      assert.equal(w.pipe(), '');
      const sensor = w.control(ids.sensorType);
      assert.equal(sensor.items[sensor.selection], 'QA40');
      assert.equal(shown(w).maxFlow, cli['FT-201'].maxFlow);
      // A point with a pipe: it is the chosen pipe, its diameter in the box.
      assert.deepEqual(w.loadPoint(text, 'FT-202'), { error: '', pipe: 'NPS 4 Sch 40' });
      assert.equal(w.control(ids.diameter).text, '102.26');
      assert.equal(w.control(ids.processPressure).text, '7');
      assert.deepEqual(
        { maxFlow: shown(w).maxFlow, minFlow: shown(w).minFlow },
        { maxFlow: cli['FT-202'].maxFlow, minFlow: cli['FT-202'].minFlow },
      );

      // Refused: the window stays exactly as it was, pipe included.
      const refusals = [
        ['inputs the window refuses', text, 'FT-203', /Pressure is not correct!/],
        ['no point of that tag', text, 'FT-999', /^no point has the tag "FT-999"$/],
        ['a text that is not a project', 'tag,sensor\n', 'FT-201', /^line 1, column 2: /],
      ];
      for (const [name, projectText, tag, expected] of refusals) {
        const before = w.revision();
        const loaded = w.loadPoint(projectText, tag);
        assert.match(loaded.error, expected, name);
        assert.equal(loaded.pipe, 'NPS 4 Sch 40', name);
        assert.equal(w.revision(), before, `${name}: the window changed`);
      }
    } finally {
      w.delete();
    }
  });

  test('a file that is not a project is refused with its place', () => {
    assert.equal(calc.readProject('{"format": "tarnvik-project", "version": 2}').error,
      'version 2 is newer than this calculator reads (version 1): open it with a newer Tarnvik Calculator');
    assert.match(calc.readProject('tag,sensor\n').error, /^line 1, column 2: /);
    const bad = calc.importPointsCsv('', 'tag,colour\nA,red\n', false);
    assert.match(bad.error, /column 2 "colour"/);
    assert.equal(bad.text, '');
  });
});
