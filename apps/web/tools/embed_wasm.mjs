// Writes the WebAssembly module as a script, for the page opened from disk:
// a browser lets a file:// page load scripts beside it but not fetch() them,
// so there the page reads the module as base64 text from this script.
//
//   node embed_wasm.mjs tarnvik.wasm out/tarnvik.wasm.js
import { readFileSync, renameSync, writeFileSync } from 'node:fs';

const [input, output] = process.argv.slice(2);
if (!output) {
  console.error('usage: node embed_wasm.mjs tarnvik.wasm out/tarnvik.wasm.js');
  process.exit(2);
}
const bytes = readFileSync(input);
if (bytes.length < 8 || bytes.readUInt32BE(0) !== 0x0061736d) throw new Error(`${input}: not a WebAssembly module`);
// Written whole or not at all: a build stopped halfway leaves no cut-off module.
const partial = `${output}.partial`;
writeFileSync(
  partial,
  '// The calculator\'s WebAssembly module (tarnvik.wasm) as base64, for the page\n' +
    '// opened from disk. Made by the build from tarnvik.wasm; do not edit.\n' +
    `window.tarnvikWasmBase64 = '${bytes.toString('base64')}';\n`,
);
renameSync(partial, output);
