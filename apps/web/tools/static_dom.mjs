// Just enough of a browser's document for the page's window view to build
// and fill the window under node, and the result as HTML. The page's own
// window_view.js runs on it unchanged, so that the window written into the
// page at build time is the one the view builds at run time, not a second
// description of it. Anything the view asks of it that it does not know
// fails the build instead of writing a window that differs.

const VOID_ELEMENTS = new Set(['input', 'hr', 'img', 'br']);

// Properties the view sets that a browser writes back as attributes.
const REFLECTED_TEXT = { type: 'type', name: 'name', autocomplete: 'autocomplete', title: 'title', htmlFor: 'for' };
const REFLECTED_FLAGS = { readOnly: 'readonly', disabled: 'disabled', hidden: 'hidden' };

const escapeText = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
export const escapeAttribute = (text) => escapeText(text).replace(/"/g, '&quot;');

class TextNode {
  constructor(text) {
    this.text = String(text);
    this.parentElement = null;
  }

  get textContent() {
    return this.text;
  }

  html() {
    return escapeText(this.text);
  }
}

class StaticElement {
  constructor(document, tag) {
    this.ownerDocument = document;
    this.tagName = tag.toUpperCase();
    this.attributes = new Map();
    this.childNodes = [];
    this.parentElement = null;
    this.style = {};
    this.dataset = {};
    this.checked = false;
    this.value = '';
    this.spellcheck = true;
    // A closed list shows its first entry unless another is chosen.
    this.selected = undefined;
    const classes = () => (this.attributes.get('class') || '').split(' ').filter(Boolean);
    const setClasses = (list) => this.setAttribute('class', list.join(' '));
    this.classList = {
      add: (...names) => setClasses([...new Set([...classes(), ...names])]),
      remove: (...names) => setClasses(classes().filter((c) => !names.includes(c))),
      toggle: (name, on) => {
        const wanted = on === undefined ? !classes().includes(name) : Boolean(on);
        if (wanted) this.classList.add(name);
        else this.classList.remove(name);
        return wanted;
      },
      contains: (name) => classes().includes(name),
    };
    for (const [property, attribute] of Object.entries(REFLECTED_TEXT)) {
      Object.defineProperty(this, property, {
        get: () => this.attributes.get(attribute) || '',
        set: (value) => this.setAttribute(attribute, value),
      });
    }
    for (const [property, attribute] of Object.entries(REFLECTED_FLAGS)) {
      Object.defineProperty(this, property, {
        get: () => this.attributes.has(attribute),
        set: (on) => (on ? this.setAttribute(attribute, '') : this.removeAttribute(attribute)),
      });
    }
  }

  get id() {
    return this.attributes.get('id') || '';
  }

  set id(value) {
    this.setAttribute('id', value);
  }

  get className() {
    return this.attributes.get('class') || '';
  }

  set className(value) {
    this.setAttribute('class', value);
  }

  setAttribute(name, value) {
    this.attributes.set(name, String(value));
  }

  getAttribute(name) {
    return this.attributes.has(name) ? this.attributes.get(name) : null;
  }

  hasAttribute(name) {
    return this.attributes.has(name);
  }

  removeAttribute(name) {
    this.attributes.delete(name);
  }

  addEventListener() {
    // Nothing happens at build time; the live view listens for itself.
  }

  get firstChild() {
    return this.childNodes[0] || null;
  }

  get lastChild() {
    return this.childNodes[this.childNodes.length - 1] || null;
  }

  append(...nodes) {
    for (const node of nodes) {
      const child = typeof node === 'string' ? new TextNode(node) : node;
      if (child.parentElement) child.parentElement.childNodes.splice(child.parentElement.childNodes.indexOf(child), 1);
      child.parentElement = this;
      this.childNodes.push(child);
    }
  }

  replaceChildren(...nodes) {
    for (const child of this.childNodes) child.parentElement = null;
    this.childNodes = [];
    this.append(...nodes);
  }

  after(...nodes) {
    const parent = this.parentElement;
    if (!parent) throw new Error('static document: after() on an element without a parent');
    const rest = parent.childNodes.splice(parent.childNodes.indexOf(this) + 1);
    parent.append(...nodes);
    parent.childNodes.push(...rest);
  }

  get textContent() {
    return this.childNodes.map((c) => c.textContent).join('');
  }

  set textContent(text) {
    this.replaceChildren(...(text === '' ? [] : [String(text)]));
  }

  get options() {
    return this.childNodes.filter((c) => c.tagName === 'OPTION');
  }

  get selectedIndex() {
    if (this.options.length === 0) return -1;
    return this.selected === undefined ? 0 : this.selected;
  }

  set selectedIndex(index) {
    this.selected = index;
  }

  // Where the page's window tests for a box the user is typing in: at build
  // time none is.
  get selectionStart() {
    return null;
  }

  *descendants() {
    for (const child of this.childNodes) {
      if (!(child instanceof StaticElement)) continue;
      yield child;
      yield* child.descendants();
    }
  }

  // The attributes a browser would show for this element, its state
  // (value, checked, the chosen entry) written as attributes.
  attributeList() {
    const list = [...this.attributes];
    const style = Object.entries(this.style)
      .map(([property, value]) => `${property.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`)}: ${value}`)
      .join('; ');
    if (style) list.push(['style', style]);
    for (const [key, value] of Object.entries(this.dataset)) {
      list.push([`data-${key.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`)}`, String(value)]);
    }
    if (this.tagName === 'INPUT') {
      if (this.value !== '') list.push(['value', this.value]);
      if (this.checked) list.push(['checked', '']);
      if (!this.spellcheck) list.push(['spellcheck', 'false']);
    }
    return list;
  }

  html() {
    const chosen = this.tagName === 'SELECT' ? this.selectedIndex : -1;
    if (this.tagName === 'SELECT' && this.options.length > 0 && !(chosen >= 0 && chosen < this.options.length)) {
      throw new Error(`static document: a list with entry ${chosen} of ${this.options.length} chosen cannot be written as HTML`);
    }
    const tag = this.tagName.toLowerCase();
    const attributes = this.attributeList()
      .map(([name, value]) => (value === '' ? ` ${name}` : ` ${name}="${escapeAttribute(value)}"`))
      .join('');
    if (VOID_ELEMENTS.has(tag)) return `<${tag}${attributes}>`;
    const options = this.tagName === 'SELECT' ? this.options : [];
    const inner = this.childNodes
      .map((child) => {
        const index = options.indexOf(child);
        if (index <= 0 || index !== chosen) return child.html();
        return child.html().replace('<option', '<option selected');
      })
      .join('');
    return `<${tag}${attributes}>${inner}</${tag}>`;
  }
}

// A document whose body holds `root` inside one parent, as the page's
// window sits in its frame. Option(text) is the browser's constructor of a
// list entry.
export function staticDocument() {
  const document = {
    activeElement: null,
    createElement: (tag) => new StaticElement(document, tag),
    getElementById: (id) => {
      for (const element of document.body.descendants()) if (element.id === id) return element;
      return null;
    },
  };
  document.body = new StaticElement(document, 'body');
  class Option extends StaticElement {
    constructor(text) {
      super(document, 'option');
      this.append(String(text));
    }
  }
  return { document, Option };
}

export function innerHtml(element) {
  return element.childNodes.map((child) => child.html()).join('');
}
