// The calculator window as page elements. Like the desktop view it has no
// behaviour of its own: it makes one element per template row at the
// template's pixel geometry and width as the library draws it, forwards only
// the user's input (typing, choosing a list entry, clicking a radio) to the
// window in WebAssembly, and after each user event copies the window's model
// back, touching only what changed. How a control looks beyond its geometry
// (a border, red text, the status line's role) is the library's word too.
'use strict';

(function (global) {
  // A closed list's height; the template's includes the dropped list.
  const CLOSED_COMBO_HEIGHT = 21;
  // The pause after the last change before the results are read out: longer
  // than the gap between keystrokes of a user typing a number.
  const ANNOUNCE_AFTER_MS = 750;

  class WindowView {
    // module: the WebAssembly module; api: a Window of it; root: the element
    // to fill; showMessage(text, caption): shows the window's message box.
    constructor(module, api, root, showMessage) {
      this.api = api;
      // Where the caret goes once the window rewrote the text being typed.
      this.caretAfterRewrite = module.caretAfterRewrite;
      this.root = root;
      this.elements = []; // by template row, from 0
      this.shown = []; // what each element shows of its control
      this.revision = -1;
      this.listeners = [];
      const info = api.info();
      root.style.width = `${info.width}px`;
      root.style.height = `${info.height}px`;
      root.setAttribute('aria-label', info.caption);
      api.onMessageBox((text, caption) => showMessage(text, caption));
      this.presentation = api.presentation(); // by template row, from 0
      // Boxes the window reads differently from their text: a list beside
      // the window, each with the unit conversion on offer. The window's
      // own geometry stays as the template makes it.
      this.marks = document.createElement('div');
      this.marks.className = 'box-marks';
      this.marks.id = 'box-marks';
      this.marks.setAttribute('aria-label', 'How the window reads the boxes');
      this.marks.setAttribute('role', 'group');
      root.parentElement.after(this.marks);
      // The results in words, read out politely once the user has paused:
      // one announcement per change, not one per keystroke.
      this.announcement = document.createElement('div');
      this.announcement.id = 'results-announcement';
      this.announcement.className = 'visually-hidden';
      this.announcement.setAttribute('role', 'status');
      this.announcement.setAttribute('aria-live', 'polite');
      this.announcement.setAttribute('aria-atomic', 'true');
      this.marks.after(this.announcement);
      this.announced = api.resultsInWords(); // the start-up results are no change
      this.announceTimer = 0;
      const controls = api.controls();
      // What the window is made of and shows at start-up, as a short text:
      // a window the page was built with is taken over only if it shows
      // exactly this (not if the page and its module come from different
      // builds).
      this.firstWindow = fingerprint(JSON.stringify([this.presentation, controls]));
      if (!this.adopt(controls)) this.build(controls);
      this.mirror(controls);
    }

    // Takes over the elements of the window the page was built with, when
    // it shows exactly what this window shows at start-up: the same
    // elements this view would make, so that only listening is left to do
    // and the page lays nothing out again. Otherwise they are removed.
    adopt(controls) {
      const built = this.root.dataset.firstWindow;
      if (built === undefined) return false;
      const elements = controls.map((c) => document.getElementById(rowElementId(c.row)));
      if (built !== this.firstWindow || elements.some((e) => e === null)) {
        for (const element of this.root.querySelectorAll(':scope > .control, :scope > .radio-group')) element.remove();
        delete this.root.dataset.firstWindow;
        return false;
      }
      controls.forEach((c, i) => {
        this.listen(elements[i], c);
        this.elements.push(elements[i]);
        this.shown.push({ x: c.x, y: c.y, font: c.font, items: c.kind === 'combo' ? c.items : undefined });
      });
      delete this.root.dataset.firstWindow;
      return true;
    }

    build(controls) {
      let group = null; // the radio group being filled, if any
      for (const c of controls) {
        const drawn = this.presentation[c.row - 1];
        const element = this.make(c, drawn);
        this.listen(element, c);
        element.dataset.row = String(c.row);
        element.id = rowElementId(c.row);
        if (c.id !== null) element.dataset.id = String(c.id);
        element.classList.add('control', `kind-${c.kind}`);
        if (drawn.bordered) element.classList.add('bordered');
        if (drawn.red) element.classList.add('red-text');
        this.place(element, c);
        if (c.kind === 'radio' && c.group) {
          if (!group || group.label !== c.group) {
            // A group's radios are one tab stop and move by arrow keys, and
            // a screen reader names the group by its frame's caption.
            group = { label: c.group, element: document.createElement('div') };
            group.element.setAttribute('role', 'radiogroup');
            group.element.setAttribute('aria-label', c.group);
            group.element.className = 'radio-group';
            this.root.append(group.element);
          }
          group.element.append(element);
        } else {
          group = null;
          this.root.append(element);
        }
        this.elements.push(element);
        this.shown.push({});
      }
      this.groupFrames();
    }

    // A screen reader reads each frame as a group named by its caption,
    // with the controls inside it, and each caption once: as the group's
    // name. The controls stay in template order in the document, which is
    // the window's tab order; the frame owns them in the accessibility
    // tree only.
    groupFrames() {
      const members = new Map(); // frame row -> element ids inside it
      for (let i = 0; i < this.elements.length; i++) {
        const frame = this.presentation[i].frame;
        const element = this.elements[i];
        if (frame === null || element.getAttribute('aria-hidden') === 'true') continue;
        // A radio is owned with its radio group.
        const owned = element.parentElement.classList.contains('radio-group') ? element.parentElement : element;
        if (!owned.id) owned.id = `radio-group-${element.dataset.row}`;
        const list = members.get(frame) || [];
        if (!list.includes(owned.id)) list.push(owned.id);
        members.set(frame, list);
      }
      for (const [row, ids] of members) {
        const frame = this.elements[row - 1];
        const caption = frame.firstChild;
        const only = ids.length === 1 ? document.getElementById(ids[0]) : null;
        if (only && only.classList.contains('radio-group') && only.getAttribute('aria-label') === caption.textContent) {
          // A frame round one radio group: the radio group is the group.
          only.removeAttribute('aria-label');
          only.setAttribute('aria-labelledby', caption.id);
          continue;
        }
        frame.setAttribute('role', 'group');
        frame.setAttribute('aria-labelledby', caption.id);
        frame.setAttribute('aria-owns', ids.join(' '));
      }
    }

    make(c, drawn) {
      switch (c.kind) {
        case 'input':
        case 'output': {
          const box = document.createElement('input');
          box.type = 'text';
          box.autocomplete = 'off';
          box.spellcheck = false;
          if (c.kind === 'output') box.readOnly = true;
          return box;
        }
        case 'combo':
          return document.createElement('select');
        case 'radio': {
          const label = document.createElement('label');
          const radio = document.createElement('input');
          radio.type = 'radio';
          radio.name = `radio-${c.group || c.row}`;
          const caption = document.createElement('span');
          // The radio carries the caption as its name; the text is drawn.
          caption.setAttribute('aria-hidden', 'true');
          label.append(radio, caption);
          return label;
        }
        case 'groupbox': {
          const frame = document.createElement('div');
          const caption = document.createElement('span');
          caption.className = 'caption';
          // Read as the name of the group, not as text of its own.
          caption.id = `${rowElementId(c.row)}-caption`;
          caption.setAttribute('aria-hidden', 'true');
          frame.append(caption);
          return frame;
        }
        case 'line': {
          const rule = document.createElement('hr');
          return rule;
        }
        default: {
          if (drawn.names !== null) {
            // A label that names a control: the control carries the name
            // (with what the window adds to it, such as the unit), so the
            // label is its label for the browser but is not read again.
            const label = document.createElement('label');
            label.htmlFor = rowElementId(this.rowOf(drawn.names));
            label.setAttribute('aria-hidden', 'true');
            return label;
          }
          const label = document.createElement('div');
          // The status line is read out when it changes.
          if (drawn.role === 'statusLine') label.setAttribute('role', 'status');
          return label;
        }
      }
    }

    // Forwards the user's input on the element of control c to the window.
    listen(element, c) {
      switch (c.kind) {
        case 'input':
          element.addEventListener('input', () => this.userEvent(() => this.api.type(c.id, element.value)));
          break;
        case 'combo':
          element.addEventListener('change', () => this.userEvent(() => this.api.choose(c.id, element.selectedIndex)));
          break;
        case 'radio':
          // A click, by mouse or by the arrow keys, is the user's; the
          // window decides which radio stays checked and the mirror shows it.
          element.firstChild.addEventListener('click', () => this.userEvent(() => this.api.click(c.id)));
          break;
        default:
          break;
      }
    }

    // The template row of the control with identifier id.
    rowOf(id) {
      return this.presentation.find((p) => p.id === id).row;
    }

    place(element, c) {
      const height = c.kind === 'combo' ? CLOSED_COMBO_HEIGHT : c.height;
      element.style.left = `${c.x}px`;
      element.style.top = `${c.y}px`;
      element.style.width = `${this.presentation[c.row - 1].drawnWidth}px`;
      element.style.height = `${height}px`;
    }

    userEvent(action) {
      action();
      this.mirror();
    }

    // listener(controls) runs after each mirror that found a change.
    addListener(listener) {
      this.listeners.push(listener);
    }

    // Copies the model into the elements if it changed since the last time.
    // controls: the window's controls when the caller has just read them.
    mirror(controls = null) {
      const revision = this.api.revision();
      if (revision === this.revision) return false;
      if (controls === null) controls = this.api.controls();
      for (let i = 0; i < controls.length; i++) this.mirrorControl(controls[i], this.elements[i], this.shown[i]);
      this.mirrorMarks(controls);
      this.scheduleAnnouncement();
      this.revision = revision;
      for (const listener of this.listeners) listener(controls);
      return true;
    }

    // Announces the results once no change has come for a moment, and
    // only where they differ from what was last announced.
    scheduleAnnouncement() {
      clearTimeout(this.announceTimer);
      this.announceTimer = setTimeout(() => {
        const words = this.api.resultsInWords();
        if (words === this.announced) return;
        this.announced = words;
        this.announcement.textContent = words;
      }, ANNOUNCE_AFTER_MS);
    }

    // aria-invalid and the library's description on each marked box, a
    // visible mark, and the offers below the window.
    mirrorMarks(controls) {
      const marks = new Map(this.api.boxMarks().map((m) => [m.id, m]));
      const items = [];
      for (let i = 0; i < controls.length; i++) {
        const c = controls[i];
        if (c.kind !== 'input') continue;
        const element = this.elements[i];
        const mark = marks.get(c.id);
        setAttribute(element, 'aria-invalid', mark ? 'true' : '');
        element.classList.toggle('marked', Boolean(mark));
        const detailsId = `box-mark-${c.id}`;
        setAttribute(element, 'aria-describedby', mark ? detailsId : '');
        if (!mark) continue;
        const item = document.createElement('p');
        item.id = detailsId;
        item.className = 'box-mark';
        const words = document.createElement('span');
        words.textContent = `${c.name}: ${mark.description}.`;
        item.append(words);
        if (mark.offer) {
          const button = document.createElement('button');
          button.type = 'button';
          button.className = 'convert-unit';
          button.textContent = mark.offer.action;
          button.title = mark.offer.sentence;
          button.setAttribute('aria-label', `${mark.offer.action}: ${mark.offer.sentence}`);
          button.addEventListener('click', () => this.userEvent(() => this.api.convertUnit(c.id)));
          item.append(' ', button);
        }
        items.push(item);
      }
      this.marks.replaceChildren(...items);
      this.marks.hidden = items.length === 0;
    }

    mirrorControl(c, element, shown) {
      if (shown.x !== c.x || shown.y !== c.y) {
        this.place(element, c);
        shown.x = c.x;
        shown.y = c.y;
      }
      if (shown.font !== c.font) {
        element.classList.remove(`font-${shown.font}`);
        element.classList.add(`font-${c.font}`);
        shown.font = c.font;
      }
      switch (c.kind) {
        case 'input':
        case 'output':
          mirrorBox(element, c, this.caretAfterRewrite);
          break;
        case 'combo':
          mirrorList(element, c, shown);
          break;
        case 'radio': {
          const radio = element.firstChild;
          if (radio.disabled === c.enabled) radio.disabled = !c.enabled;
          // Against the element itself: the browser checks a clicked radio
          // before the window has decided.
          if (radio.checked !== c.checked) radio.checked = c.checked;
          setText(element.lastChild, c.text);
          setAttribute(radio, 'aria-label', c.name);
          element.classList.toggle('disabled', !c.enabled);
          break;
        }
        case 'groupbox':
          setText(element.firstChild, c.text);
          break;
        case 'line':
          break;
        default:
          setText(element, c.text);
          element.classList.toggle('disabled', !c.enabled);
          break;
      }
      if (c.kind === 'input' || c.kind === 'output' || c.kind === 'combo') {
        setAttribute(element, 'aria-label', c.name);
        setAttribute(element, 'aria-description', c.description);
      }
    }
  }

  function rowElementId(row) {
    return `window-row-${row}`;
  }

  // Two hashes of text's UTF-16 code units in the manner of FNV-1a, with
  // different starts and multipliers, and its length, in hexadecimal: enough
  // to tell the windows of two builds apart.
  function fingerprint(text) {
    let first = 0x811c9dc5;
    let second = 0x050c5d1f;
    for (let i = 0; i < text.length; i++) {
      first = Math.imul(first ^ text.charCodeAt(i), 0x01000193);
      second = Math.imul(second ^ text.charCodeAt(i), 0x5bd1e995);
    }
    const hex = (hash) => (hash >>> 0).toString(16).padStart(8, '0');
    return `${hex(first)}${hex(second)}-${text.length.toString(16)}`;
  }

  function setText(element, text) {
    if (element.textContent !== text) element.textContent = text;
  }

  function setAttribute(element, name, value) {
    if (!value) {
      if (element.hasAttribute(name)) element.removeAttribute(name);
    } else if (element.getAttribute(name) !== value) {
      element.setAttribute(name, value);
    }
  }

  // A box the user is typing in keeps the caret where the library's rule
  // puts it; elsewhere it goes to the end, as after any program write.
  function mirrorBox(box, c, caretAfterRewrite) {
    if (box.disabled === c.enabled) box.disabled = !c.enabled;
    if (box.value === c.text) return;
    const typing = document.activeElement === box && box.selectionStart !== null;
    const start = typing ? caretAfterRewrite(box.value, c.text, box.selectionStart) : 0;
    const end = typing ? caretAfterRewrite(box.value, c.text, box.selectionEnd) : 0;
    box.value = c.text;
    if (typing) box.setSelectionRange(start, end);
  }

  function mirrorList(list, c, shown) {
    if (list.disabled === c.enabled) list.disabled = !c.enabled;
    const same =
      shown.items && shown.items.length === c.items.length && shown.items.every((item, i) => item === c.items[i]);
    if (!same) {
      list.replaceChildren(...c.items.map((item) => new Option(item)));
      shown.items = c.items;
    }
    if (list.selectedIndex !== c.selection) list.selectedIndex = c.selection;
  }

  global.TarnvikWindowView = WindowView;
})(typeof window !== 'undefined' ? window : globalThis);
