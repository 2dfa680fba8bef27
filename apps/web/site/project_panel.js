// The project panel beside the window: the window's calculation added as a
// tagged measuring point, every point with its verdict, a point chosen back
// into the window, and the project saved, opened, imported, reported and
// exported. The project is the text of its file, exactly the bytes
// tarnvik-calc reads and writes; the library reads it, checks every point
// and writes the new text after each change. The browser's storage keeps
// that text, so a reload loses nothing.
'use strict';

(function (global) {
  // Where the browser keeps the project between visits.
  const STORAGE_KEY = 'tarnvik.project';

  function element(tag, text, attributes = {}) {
    const e = document.createElement(tag);
    if (text !== undefined) e.textContent = text;
    for (const [name, value] of Object.entries(attributes)) e.setAttribute(name, value);
    return e;
  }

  // The sheet panel's, which is loaded first.
  const { today, download } = global.TarnvikDocuments;

  // A file name from the project's title: the characters no file system
  // takes become "-"; without a title, "project".
  function baseName(title) {
    const cleaned = title.replace(/[\u0000-\u001f\u007f/\\:*?"<>|]+/g, '-').replace(/^[\s.]+|[\s.]+$/g, '');
    return cleaned || 'project';
  }

  // The required range in the words of tarnvik-calc's list.
  function requiredWords(min, max) {
    if (min && max) return `${min} to ${max}`;
    if (min) return `at least ${min}`;
    if (max) return `at most ${max}`;
    return '';
  }

  function countsSentence(read) {
    const n = read.points.length;
    const c = read.counts;
    return (
      `${n} ${n === 1 ? 'point' : 'points'}: ${c.fits} fit, ${c.misses} do not fit, ` +
      `${c.rejected} rejected, ${c.unchecked} without a required range`
    );
  }

  // Reads a chosen file as UTF-8 text; the input is emptied so the same
  // file can be chosen again.
  function chosenFile(input) {
    const file = input.files && input.files[0];
    input.value = '';
    return file ? file.text().then((text) => ({ name: file.name, text })) : Promise.resolve(null);
  }

  function ProjectPanel(module, view, section) {
    const api = view.api;
    const $ = (id) => section.querySelector(`#${id}`);
    const addForm = $('project-add');
    const newForm = $('project-new');
    const points = $('project-points');
    const summary = $('project-summary');
    const status = $('project-status');
    const storageProblem = $('project-storage');
    const addProblem = $('project-add-error');
    const fileProblem = $('project-file-error');
    const decimalComma = $('project-decimal-comma');

    let text = '';
    let read = null; // the library's reading of text
    let savedText = null; // the text last saved to or opened from a file
    let readProblem = ''; // why the storage could not be read at start

    const say = (words) => {
      status.textContent = words;
    };
    // A problem in the library's words, as one line or a list.
    function showProblem(place, lines, extra = []) {
      const list = Array.isArray(lines) ? lines : [lines];
      // Hidden while empty: an alert is only there when it has something to say.
      if (list.length === 0 || (list.length === 1 && !list[0])) {
        place.replaceChildren();
        place.hidden = true;
        return;
      }
      const shown =
        list.length === 1 ? [element('p', list[0], { class: 'error' })] : [element('ul', undefined, { class: 'error' })];
      if (list.length > 1) shown[0].append(...list.map((line) => element('li', line)));
      place.replaceChildren(...shown, ...extra);
      place.hidden = false;
    }

    function storageSays(words) {
      storageProblem.textContent = words;
      storageProblem.hidden = !words;
    }

    // --- keeping the project in the browser ---------------------------------
    function keep() {
      try {
        global.localStorage.setItem(STORAGE_KEY, text);
        // Kept, but a storage that could not be read at start may not
        // give it back after a reload: that warning stays.
        storageSays(readProblem);
        return true;
      } catch (error) {
        storageSays(
          `The browser did not keep the project (${error && error.message ? error.message : error}): ` +
            'a reload would lose it. Save the project to a file.',
        );
        return false;
      }
    }

    function stored() {
      try {
        return global.localStorage.getItem(STORAGE_KEY);
      } catch (error) {
        readProblem =
          `The browser's storage cannot be read (${error && error.message ? error.message : error}): ` +
          'the project is not kept across a reload. Save it to a file.';
        storageSays(readProblem);
        return null;
      }
    }

    // --- the list of points -------------------------------------------------
    function pointsTable() {
      const title = read.fields.title;
      const table = element('table', undefined, { class: 'rows project-points' });
      table.append(element('caption', title ? `Points of "${title}"` : 'Points of the project'));
      // The buttons next to the tag, so a narrow screen shows them
      // without scrolling the list sideways.
      const columns = [
        ['Tag'],
        ['Point'],
        ['Note'],
        ['Sensor'],
        ['Section'],
        ['Pipe'],
        ['Diameter (mm)', true],
        ['Range'],
        ['Gas'],
        ['Min. flow', true],
        ['Max. flow', true],
        ['Unit'],
        ['Required'],
        ['Headroom', true],
        ['Verdict'],
      ];
      const head = element('tr');
      for (const [heading, number] of columns) {
        head.append(element('th', heading, { scope: 'col', ...(number ? { class: 'number' } : {}) }));
      }
      table.appendChild(element('thead')).append(head);
      const body = table.appendChild(element('tbody'));
      for (const point of read.points) {
        const s = point.summary;
        const cells = [
          s.sensor,
          s.section,
          s.pipe,
          s.diameter,
          s.range,
          s.gas,
          s.minFlow,
          s.maxFlow,
          s.unit,
          requiredWords(point.requiredMin, point.requiredMax),
          s.headroom ? `${s.headroom} %` : '',
        ];
        const tr = element('tr', undefined, { 'data-verdict': s.verdict || 'unchecked' });
        const actions = element('td', undefined, { class: 'actions' });
        const load = element('button', 'Load', { type: 'button', 'aria-label': `Load ${point.tag} into the window` });
        load.addEventListener('click', () => loadPoint(point.tag));
        const remove = element('button', 'Remove', { type: 'button', 'aria-label': `Remove ${point.tag}` });
        remove.addEventListener('click', () => removePoint(point.tag));
        actions.append(load, ' ', remove);
        tr.append(element('th', point.tag, { scope: 'row' }), actions, element('td', point.note, { class: 'wrap' }));
        cells.forEach((cell, i) => tr.append(element('td', cell || '-', columns[i + 3][1] ? { class: 'number' } : {})));
        tr.append(element('td', point.words || 'no required range', { class: 'verdict wrap' }));
        body.append(tr);
      }
      return table;
    }

    function show() {
      const f = read.fields;
      const names = [f.title, f.customer ? `customer ${f.customer}` : ''].filter(Boolean).join(', ');
      summary.textContent = `${names ? `${names}: ` : ''}${countsSentence(read)}.`;
      points.replaceChildren(...(read.points.length ? [pointsTable()] : []));
      points.hidden = read.points.length === 0;
    }

    // Makes newText the project, read whole; kept in the browser's storage.
    function setProject(newText, reading = module.readProject(newText)) {
      text = newText;
      read = reading;
      show();
      return keep();
    }

    // The whole file must be read: a point left out would be lost by the
    // next change.
    function problemsOf(reading, fileName) {
      const named = (message) => (fileName ? `${fileName}: ${message}` : message);
      if (reading.error) return [named(reading.error)];
      return reading.pointErrors.map(named);
    }

    // Replacing a project with points that were not saved to a file asks first.
    function mayReplace() {
      if (!read.points.length || text === savedText) return true;
      return global.confirm('The project has changes not saved to a file. Replace it all the same?');
    }

    // --- add, load, remove ---------------------------------------------------
    function fieldsOfForm(replace) {
      const e = addForm.elements;
      return {
        tag: e.tag.value,
        note: e.note.value,
        requiredMin: e.requiredMin.value,
        requiredMax: e.requiredMax.value,
        replace,
      };
    }

    function addPoint(replace = false) {
      const fields = fieldsOfForm(replace);
      const tag = fields.tag.trim();
      const added = api.addToProject(text, fields);
      if (added.error) {
        const inUse = !replace && read.points.some((p) => p.tag === tag);
        const extra = [];
        if (inUse) {
          const button = element('button', `Replace ${tag}`, { type: 'button' });
          button.addEventListener('click', () => addPoint(true));
          extra.push(button);
        }
        showProblem(addProblem, added.error, extra);
        if (extra.length) extra[0].focus();
        else if (!tag) addForm.elements.tag.focus();
        return added;
      }
      showProblem(addProblem, '');
      setProject(added.text);
      const point = read.points.find((p) => p.tag === tag);
      say(`${replace ? 'Replaced' : 'Added'} ${tag}: ${point && point.words ? point.words : 'no required range'}.`);
      return added;
    }
    addForm.addEventListener('submit', (event) => {
      event.preventDefault();
      addPoint(false);
    });

    function loadPoint(tag) {
      let loaded;
      view.userEvent(() => {
        loaded = api.loadPoint(text, tag);
      });
      if (loaded.error) {
        showProblem(addProblem, `${tag}: ${loaded.error}`);
        return loaded;
      }
      showProblem(addProblem, '');
      // Ready to be changed and added again under the same tag.
      const point = read.points.find((p) => p.tag === tag);
      const e = addForm.elements;
      e.tag.value = point.tag;
      e.note.value = point.note;
      e.requiredMin.value = point.requiredMin;
      e.requiredMax.value = point.requiredMax;
      say(`Loaded ${tag} into the window${loaded.pipe ? `, pipe ${loaded.pipe}` : ''}.`);
      return loaded;
    }

    function removePoint(tag) {
      const removed = module.removePoint(text, tag);
      if (removed.error) {
        showProblem(addProblem, removed.error);
        return removed;
      }
      setProject(removed.text);
      // The row and its buttons are gone: the list keeps the focus.
      points.focus();
      say(`Removed ${tag}.`);
      return removed;
    }

    // --- the project file ----------------------------------------------------
    function saveProject() {
      const fileName = `${baseName(read.fields.title)}.json`;
      download(text, fileName, 'application/json');
      savedText = text;
      say(`Saved "${fileName}".`);
      return fileName;
    }

    function openProject(file) {
      if (!file) return null;
      const reading = module.readProject(file.text);
      const problems = problemsOf(reading, file.name);
      if (problems.length) {
        showProblem(fileProblem, problems);
        say(`"${file.name}" not opened; the project is as it was.`);
        return problems;
      }
      if (!mayReplace()) return null;
      showProblem(fileProblem, '');
      setProject(file.text, reading);
      savedText = text;
      say(`Opened "${file.name}": ${countsSentence(read)}.`);
      return [];
    }

    function importPoints(file) {
      if (!file) return null;
      const imported = module.importPointsCsv(text, file.text, decimalComma.checked);
      if (imported.error) {
        showProblem(fileProblem, `${file.name}: ${imported.error}`);
        say(`Nothing imported from "${file.name}".`);
        return imported;
      }
      showProblem(
        fileProblem,
        imported.rowErrors.map((line) => `${file.name}: ${line}`),
      );
      setProject(imported.text);
      const rows = imported.rowErrors.length;
      say(
        `Imported ${imported.imported} ${imported.imported === 1 ? 'point' : 'points'} from "${file.name}"` +
          `${rows ? `; ${rows} ${rows === 1 ? 'row' : 'rows'} not imported` : ''}.`,
      );
      return imported;
    }

    function report() {
      const made = module.projectReport(text, today());
      if (made.error) {
        showProblem(fileProblem, made.error);
        return made;
      }
      const fileName = `${baseName(read.fields.title)} report.html`;
      download(made.html, fileName, 'text/html;charset=utf-8');
      say(`Saved "${fileName}": open it in the browser to print it or save it as PDF.`);
      return made;
    }

    function exportCsv() {
      const made = module.projectCsv(text, decimalComma.checked);
      if (made.error) {
        showProblem(fileProblem, made.error);
        return made;
      }
      const fileName = `${baseName(read.fields.title)}.csv`;
      download(made.csv, fileName, 'text/csv;charset=utf-8');
      say(`Saved "${fileName}".`);
      return made;
    }

    function newProject() {
      if (!mayReplace()) return false;
      const e = newForm.elements;
      setProject(module.newProject(e.title.value.trim(), e.customer.value.trim()));
      savedText = null;
      showProblem(addProblem, '');
      showProblem(fileProblem, '');
      say(`New project${read.fields.title ? ` "${read.fields.title}"` : ''}: no points yet.`);
      return true;
    }

    const openInput = $('project-open-file');
    const importInput = $('project-import-file');
    $('project-save').addEventListener('click', saveProject);
    $('project-open').addEventListener('click', () => openInput.click());
    $('project-import').addEventListener('click', () => importInput.click());
    openInput.addEventListener('change', () => chosenFile(openInput).then(openProject));
    importInput.addEventListener('change', () => chosenFile(importInput).then(importPoints));
    $('project-report').addEventListener('click', report);
    $('project-csv').addEventListener('click', exportCsv);
    newForm.addEventListener('submit', (event) => {
      event.preventDefault();
      newProject();
    });

    // --- start: the project the browser kept, else an empty one ---------------
    const kept = stored();
    const keptReading = kept === null ? null : module.readProject(kept);
    const keptProblems = keptReading ? problemsOf(keptReading) : [];
    if (keptReading && keptProblems.length === 0) {
      text = kept;
      read = keptReading;
      show();
    } else {
      text = module.newProject('', '');
      read = module.readProject(text);
      show();
      // The unreadable text stays in storage until the project changes,
      // and can be downloaded as it is, to be mended by hand.
      if (keptProblems.length) {
        const rescue = element('button', 'Download the kept text', { type: 'button' });
        rescue.addEventListener('click', () => download(kept, 'kept project.json', 'application/json'));
        showProblem(
          fileProblem,
          ['The project kept in this browser could not be read; the next change replaces it:', ...keptProblems],
          [rescue],
        );
      }
    }
    section.hidden = false;

    return {
      text: () => text,
      addPoint,
      loadPoint,
      removePoint,
      saveProject,
      openProject,
      importPoints,
      report,
      exportCsv,
      newProject,
    };
  }

  global.TarnvikProjectPanel = ProjectPanel;
})(window);
