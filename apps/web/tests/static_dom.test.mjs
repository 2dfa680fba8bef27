// The static document the page's window is built on at build time: what it
// writes must read back in a browser as what the view set, and a state HTML
// cannot hold fails the build rather than showing something else.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { innerHtml, staticDocument } from '../tools/static_dom.mjs';

function written(build) {
  const { document, Option } = staticDocument();
  const root = document.createElement('div');
  document.body.append(root);
  build(document, root, Option);
  return innerHtml(root);
}

describe('static document', () => {
  const cases = [
    {
      name: 'texts and attributes are escaped',
      build: (document, root) => {
        const label = document.createElement('div');
        label.setAttribute('aria-label', 'a "b" & <c>');
        label.textContent = '1 < 2 & 3 > 2';
        root.append(label);
      },
      html: '<div aria-label="a &quot;b&quot; &amp; &lt;c&gt;">1 &lt; 2 &amp; 3 &gt; 2</div>',
    },
    {
      name: 'a box: its value, read-only and disabled as attributes',
      build: (document, root) => {
        const box = document.createElement('input');
        box.type = 'text';
        box.spellcheck = false;
        box.readOnly = true;
        box.disabled = true;
        box.disabled = false;
        box.value = '250.0';
        root.append(box);
      },
      html: '<input type="text" readonly value="250.0" spellcheck="false">',
    },
    {
      name: 'a list: the chosen entry selected, the first one by default',
      build: (document, root, Option) => {
        const first = document.createElement('select');
        first.replaceChildren(new Option('QA10'), new Option('QA20'));
        const second = document.createElement('select');
        second.replaceChildren(new Option('S'), new Option('M'));
        second.selectedIndex = 1;
        root.append(first, second);
      },
      html:
        '<select><option>QA10</option><option>QA20</option></select>' +
        '<select><option>S</option><option selected>M</option></select>',
    },
    {
      name: 'classes, data and style in the order they were set',
      build: (document, root) => {
        const label = document.createElement('label');
        label.classList.add('control', 'kind-radio');
        label.classList.toggle('disabled', true);
        label.classList.remove('kind-radio');
        label.dataset.row = '3';
        label.style.left = '1px';
        label.style.top = '2px';
        label.htmlFor = 'window-row-4';
        root.append(label);
      },
      html: '<label class="control disabled" for="window-row-4" style="left: 1px; top: 2px" data-row="3"></label>',
    },
  ];
  for (const c of cases) test(c.name, () => assert.equal(written(c.build), c.html));

  test('a list with no entry chosen is refused: HTML would show its first', () => {
    assert.throws(
      () =>
        written((document, root, Option) => {
          const list = document.createElement('select');
          list.append(new Option('a'), new Option('b'));
          list.selectedIndex = -1;
          root.append(list);
        }),
      /no entry chosen|entry -1 of 2/,
    );
  });
});
