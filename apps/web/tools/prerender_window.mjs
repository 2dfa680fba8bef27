// Writes the window as the page first shows it, with its first results, for
// build_page.mjs to put into index.html: the page then shows the results as
// soon as it is parsed, while its WebAssembly module is still on its way.
// The page's own window view builds it, from the page's own module, on a
// static document (static_dom.mjs), so the digits are the ones the live
// window computes at start-up; once the module is ready the page replaces
// this window with the live one.
//
//   node prerender_window.mjs site/tarnvik.js site/window_view.js out.json
//
// out.json: the window element's own attributes, its caption and its
// contents, as HTML.
import { readFileSync, renameSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import { runInThisContext } from 'node:vm';

import { escapeAttribute, innerHtml, staticDocument } from './static_dom.mjs';

const [moduleScript, viewScript, output] = process.argv.slice(2);
if (!output) {
  console.error('usage: node prerender_window.mjs tarnvik.js window_view.js out.json');
  process.exit(2);
}

const { document, Option } = staticDocument();
globalThis.document = document;
globalThis.Option = Option;
runInThisContext(readFileSync(viewScript, 'utf8'), { filename: viewScript });

const createTarnvik = createRequire(import.meta.url)(resolve(moduleScript));
const module = await createTarnvik();
const api = new module.Window();
// The window sits in a frame, which the view puts its list of marks after.
const frame = document.createElement('div');
const root = document.createElement('div');
document.body.append(frame);
frame.append(root);
const view = new globalThis.TarnvikWindowView(module, api, root, (text) => {
  throw new Error(`the window showed a message at start-up: ${text}`);
});
clearTimeout(view.announceTimer);
if (!view.marks.hidden) throw new Error('the window marks a box at start-up; the page has no place for that yet');

// The live view takes these elements over only where its window shows
// exactly what this one shows.
const attributes = [
  `style="width: ${root.style.width}; height: ${root.style.height}"`,
  `aria-label="${escapeAttribute(root.getAttribute('aria-label'))}"`,
  `data-first-window="${view.firstWindow}"`,
].join(' ');
const caption = escapeAttribute(api.info().caption);
const partial = `${output}.partial`;
writeFileSync(partial, `${JSON.stringify({ attributes, caption, html: innerHtml(root) })}\n`);
renameSync(partial, output);
api.delete();
