// The sizing panel beside the window: which sensor fits a flow range, and
// the ranges of the window's sensor type. The library does the sizing (the
// same functions as `tarnvik-calc find` and `table`), reads the form's
// texts, picks the window's conditions and lays out the tables; this only
// hands it the form and puts its answer on the page.
'use strict';

(function (global) {
  function element(tag, text, attributes = {}) {
    const e = document.createElement(tag);
    if (text !== undefined) e.textContent = text;
    for (const [name, value] of Object.entries(attributes)) e.setAttribute(name, value);
    return e;
  }

  // A table as the library laid it out: {caption, columns: [{heading,
  // number}], rows: [{cells, current}]}. The first cell names its row;
  // number columns align to the right.
  function rowsTable(layout) {
    const table = element('table', undefined, { class: 'rows' });
    table.append(element('caption', layout.caption));
    const head = element('tr');
    for (const column of layout.columns) {
      head.append(element('th', column.heading, { scope: 'col', ...(column.number ? { class: 'number' } : {}) }));
    }
    table.appendChild(element('thead')).append(head);
    const body = table.appendChild(element('tbody'));
    for (const row of layout.rows) {
      const tr = element('tr');
      row.cells.forEach((text, i) => {
        const attributes = i === 0 ? { scope: 'row' } : layout.columns[i].number ? { class: 'number' } : {};
        tr.append(element(i === 0 ? 'th' : 'td', text, attributes));
      });
      if (row.current) {
        tr.classList.add('current');
        tr.setAttribute('aria-current', 'true');
      }
      body.append(tr);
    }
    return table;
  }

  function notesList(note) {
    const block = element('div', undefined, { class: 'notes' });
    block.append(element('p', note.title));
    const list = block.appendChild(element('ul'));
    for (const line of note.lines) list.append(element('li', line));
    return block;
  }

  // The library's chart, as a node of this document.
  function chartNode(svgText) {
    const svg = new DOMParser().parseFromString(svgText, 'image/svg+xml').documentElement;
    const title = svg.querySelector('title');
    const description = svg.querySelector('desc');
    svg.setAttribute('role', 'img');
    if (title) svg.setAttribute('aria-label', title.textContent);
    if (description) svg.setAttribute('aria-description', description.textContent);
    return document.importNode(svg, true);
  }

  function SizingPanel(module, view, section) {
    const api = view.api;
    const form = section.querySelector('#finder');
    const unitList = form.elements.unit;
    // The units with the reference conditions they name, as the library
    // offers them for the window now: the window's custom reference comes
    // and goes with it. The user's choice stays chosen whatever the window
    // does, even a custom one the window no longer has: the search then
    // says so rather than changing the reference behind the user's back.
    let offered = '';
    function offerUnits() {
      const units = api.finderUnits();
      const key = JSON.stringify(units);
      if (key === offered) return;
      offered = key;
      const chosen = unitList.selectedOptions[0];
      const options = units.map((unit) => new Option(unit.label, unit.text));
      if (chosen && !units.some((unit) => unit.text === chosen.value)) {
        options.splice(Math.min(chosen.index, options.length), 0, chosen);
      }
      unitList.replaceChildren(...options);
      unitList.value = chosen ? chosen.value : 'sm3/h';
    }
    offerUnits();
    section.querySelector('#pipe-names').append(...module.pipes().map((pipe) => new Option(pipe.name)));

    // --- which sensor fits ----------------------------------------------
    // At the conditions the user has set in the window.
    const findResult = section.querySelector('#finder-result');
    const conditions = section.querySelector('#finder-conditions');
    const reference = section.querySelector('#finder-reference');
    let required = null; // the last flow range asked for, and its unit
    let searched = null; // the key of the conditions of the list shown

    function find() {
      const answer = api.whichSensorFits({
        minFlow: form.elements.minFlow.value,
        maxFlow: form.elements.maxFlow.value,
        unit: unitList.value,
        diameters: form.elements.diameters.value,
      });
      conditions.textContent = answer.conditions;
      reference.textContent = answer.reference;
      searched = answer.conditionsKey;
      const shown = [];
      if (answer.error) shown.push(element('p', answer.error, { class: 'error', role: 'alert' }));
      else if (answer.table) shown.push(rowsTable(answer.table));
      else shown.push(element('p', answer.nothing));
      shown.push(...answer.notes.map(notesList));
      findResult.replaceChildren(...shown);
      required = answer.required;
      return answer;
    }
    form.addEventListener('submit', (event) => {
      event.preventDefault();
      find();
      showRanges();
    });

    // --- the ranges of the window's sensor type, at its settings ------------
    const rangesTitle = section.querySelector('#ranges-title');
    const rangesNote = section.querySelector('#ranges-note');
    const ranges = section.querySelector('#ranges');
    const chart = section.querySelector('#ranges-chart');
    let pending = false;
    function showRanges() {
      pending = false;
      // The flow range asked for is marked where it is in the window's unit.
      const shown = api.currentRanges(required);
      rangesTitle.textContent = shown.title;
      rangesNote.textContent = shown.note;
      ranges.replaceChildren(rowsTable(shown.table));
      chart.replaceChildren(...(shown.chart ? [chartNode(shown.chart)] : []));
      return shown;
    }
    // At most once per frame, however fast the user types. The list of
    // fits is searched again when the window's conditions changed.
    view.addListener(() => {
      if (pending) return;
      pending = true;
      requestAnimationFrame(() => {
        offerUnits();
        if (api.finderConditions().key !== searched) find();
        showRanges();
      });
    });

    section.hidden = false;
    find();
    showRanges();
    return { find, showRanges };
  }

  global.TarnvikSizingPanel = SizingPanel;
})(window);
