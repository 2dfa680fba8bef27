// Debian's Chromium, headless, driven by playwright-core; and a static file
// server on the loopback address for the built site.
import { readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const repository = resolve(fileURLToPath(new URL('.', import.meta.url)), '../../../..');

// The built page's folder (the `web` preset's build/web/site by default).
export const siteDir = resolve(process.env.TARNVIK_SITE || join(repository, 'build/web/site'));

export function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
    ],
  });
}

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.wasm': 'application/wasm',
};

// Serves a site folder (siteDir unless told) on 127.0.0.1 at a free port;
// resolves to {url, close}. extra maps more paths ("/floor.html") to HTML
// texts. options: {types} overrides the content type of file extensions
// ({'.wasm': 'application/octet-stream'}, as a server that does not know the
// type), {missing} lists paths answered 404 as if the file were not there.
export function serveSite(extra = {}, dir = siteDir, options = {}) {
  const typeOf = { ...types, ...options.types };
  const missing = new Set(options.missing || []);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (missing.has(path)) {
      response.writeHead(404).end();
      return;
    }
    if (extra[path] !== undefined) {
      response.writeHead(200, { 'Content-Type': typeOf['.html'] }).end(extra[path]);
      return;
    }
    const file = normalize(join(dir, path.endsWith('/') ? `${path}index.html` : path));
    let ok = file.startsWith(dir + sep);
    try {
      ok = ok && statSync(file).isFile();
    } catch {
      ok = false;
    }
    if (!ok) {
      response.writeHead(404).end();
      return;
    }
    // Whole, in one write, as a static web server sends a file from its
    // cache: piped in small chunks through this busy process, a large file
    // took longer to arrive than the page took to start.
    const body = readFileSync(file);
    response.writeHead(200, {
      'Content-Type': typeOf[extname(file)] || 'application/octet-stream',
      'Content-Length': body.length,
    });
    response.end(body);
  });
  return new Promise((done) => {
    server.listen(0, '127.0.0.1', () => {
      done({
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise((closed) => server.close(closed)),
      });
    });
  });
}

// Opens the page and waits until the window shows its first results.
// options: more of the browser context's options ({deviceScaleFactor: 2}).
export async function openPage(browser, url, viewport = { width: 1280, height: 800 }, options = {}) {
  const context = await browser.newContext({ viewport, ...options });
  context.setDefaultTimeout(10000);
  const page = await context.newPage();
  const log = { errors: [], requests: [] };
  page.on('console', (message) => {
    if (message.type() === 'error') log.errors.push(message.text());
  });
  page.on('pageerror', (error) => log.errors.push(String(error)));
  page.on('request', (request) => log.requests.push(request.url()));
  await page.goto(url);
  await page.waitForSelector('html[data-ready="true"]', { state: 'attached' });
  return { context, page, log };
}
