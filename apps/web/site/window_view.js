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
      this.build(api.controls());
      this.mirror();
    }

    build(controls) {
      let group = null; // the radio group being filled, if any
      for (const c of controls) {
        const drawn = this.presentation[c.row - 1];
        const element = this.make(c, drawn);
        element.dataset.row = String(c.row);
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
          else box.addEventListener('input', () => this.userEvent(() => this.api.type(c.id, box.value)));
          return box;
        }
        case 'combo': {
          const list = document.createElement('select');
          list.addEventListener('change', () =>
            this.userEvent(() => this.api.choose(c.id, list.selectedIndex)),
          );
          return list;
        }
        case 'radio': {
          const label = document.createElement('label');
          const radio = document.createElement('input');
          radio.type = 'radio';
          radio.name = `radio-${c.group || c.row}`;
          const caption = document.createElement('span');
          label.append(radio, caption);
          // A click, by mouse or by the arrow keys, is the user's; the
          // window decides which radio stays checked and the mirror shows it.
          radio.addEventListener('click', () => this.userEvent(() => this.api.click(c.id)));
          return label;
        }
        case 'groupbox': {
          const frame = document.createElement('div');
          const caption = document.createElement('span');
          caption.className = 'caption';
          frame.append(caption);
          return frame;
        }
        case 'line': {
          const rule = document.createElement('hr');
          return rule;
        }
        default: {
          const label = document.createElement('div');
          // The status line is read out when it changes.
          if (drawn.role === 'statusLine') label.setAttribute('role', 'status');
          return label;
        }
      }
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
    mirror() {
      const revision = this.api.revision();
      if (revision === this.revision) return false;
      const controls = this.api.controls();
      for (let i = 0; i < controls.length; i++) this.mirrorControl(controls[i], this.elements[i], this.shown[i]);
      this.mirrorMarks(controls);
      this.revision = revision;
      for (const listener of this.listeners) listener(controls);
      return true;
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
