// The page as an app: its manifest and icons, its favicon, and its service worker, which keeps
// the page's files so that a reload without a network plays, and a second tab takes the game
// over, and which a new build replaces. The page as make serve-web sends it: gzipped to a
// browser that takes gzip, and every file downloaded once on a first visit.
//   ZOMP_WEB_SITE  the folder that make web fills (index.html, zomp.js, ...)
// Exit code 77 (skipped) when Chromium or playwright-core is not installed.
import assert from 'node:assert/strict';
import {createHash} from 'node:crypto';
import {cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {request} from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';
import {gunzipSync} from 'node:zlib';

import {
  click, env, eventually, openGame, startButton, untilBoard, untilState, untilTitle,
} from './game_page.mjs';
import {pageTests} from './page_tests.mjs';
import {serve, serveWeb} from './site.mjs';

const web = await pageTests();

const viewport = {width: 1000, height: 800};

const palette = ['#000000', '#0000aa', '#00aa00', '#00aaaa', '#aa0000', '#aa00aa', '#aa5500',
                 '#aaaaaa', '#555555', '#5555ff', '#55ff55', '#55ffff', '#ff5555', '#ff55ff',
                 '#ffff55', '#ffffff'];

function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

test('the page names its manifest, icons of 192 and 512 pixels and a favicon', async () => {
  const context = await web.browser.newContext({viewport});
  const page = await openGame(context, web.site.url);
  const links = await page.evaluate(() => ({
    manifest: document.querySelector('link[rel="manifest"]')?.href,
    icon: document.querySelector('link[rel="icon"]')?.href,
    theme: document.querySelector('meta[name="theme-color"]')?.content,
  }));
  const manifest = await (await fetch(links.manifest)).json();
  assert.equal(manifest.name, 'Сортировщик ZOMP');
  assert.ok(manifest.short_name && manifest.short_name.length <= 12, 'no short name');
  assert.ok(['standalone', 'fullscreen'].includes(manifest.display), manifest.display);
  assert.equal(new URL(manifest.start_url, links.manifest).href, web.site.url);
  for (const colour of [manifest.theme_color, manifest.background_color, links.theme]) {
    assert.ok(palette.includes(colour.toLowerCase()), `${colour} is not of the palette`);
  }
  const sizes = new Set();
  for (const icon of manifest.icons) {
    const response = await fetch(new URL(icon.src, links.manifest));
    assert.equal(response.headers.get('content-type'), 'image/png');
    const size = pngSize(Buffer.from(await response.arrayBuffer()));
    assert.equal(size, icon.sizes, `${icon.src} is ${size}`);
    sizes.add(size);
  }
  assert.ok(sizes.has('192x192') && sizes.has('512x512'), [...sizes].join());
  assert.equal(pngSize(Buffer.from(await (await fetch(links.icon)).arrayBuffer())), '32x32');
  await context.close();
});

// Until the worker has taken the page's files.
async function untilKept(page) {
  return page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const names = await caches.keys();
    const kept = await Promise.all(names.map(async name =>
      [name, (await (await caches.open(name)).keys()).map(request => new URL(request.url).pathname)]));
    return Object.fromEntries(kept);
  });
}

test('a reload with the network off plays', async () => {
  const context = await web.browser.newContext({viewport});
  const page = await openGame(context, web.site.url);
  const kept = await untilKept(page);
  const names = Object.keys(kept);
  assert.equal(names.length, 1);
  assert.match(names[0], /^zomp-\d+\.\d+\.\d+-[0-9a-f]{12}$/);
  for (const file of ['/', '/one_game.js', '/zomp.js', '/zomp.wasm', '/zomp.data', '/icon-512.png']) {
    assert.ok(kept[names[0]].includes(file), `${file} is not kept`);
  }

  await context.setOffline(true);
  await page.reload();
  await untilTitle(page);
  await click(page, startButton);
  await untilBoard(page);
  assert.equal(await page.evaluate(() => navigator.onLine), false);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('with the network off, a second tab takes the game over from the first', async () => {
  const context = await web.browser.newContext({viewport});
  const first = await openGame(context, web.site.url);
  await untilKept(first);
  await context.setOffline(true);
  const second = await context.newPage();
  await second.goto(web.site.url);
  await untilState(second, 'elsewhere');
  await second.keyboard.press('Enter');
  await untilState(first, 'handed-over');
  await untilTitle(second);
  assert.equal(await second.evaluate(() => navigator.onLine), false);
  assert.deepEqual(first.problems, []);
  await context.close();
});

test('a new build of the page replaces the files kept of the old one', async () => {
  // A copy of the page that changes under the browser, as a server's does with a new build.
  const folder = mkdtempSync(path.join(os.tmpdir(), 'zomp-site-'));
  cpSync(env('ZOMP_WEB_SITE'), folder, {recursive: true});
  const copy = await serve(folder);
  const context = await web.browser.newContext({viewport});
  try {
    const page = await openGame(context, copy.url);
    const [oldName] = Object.keys(await untilKept(page));
    const worker = path.join(folder, 'sw.js');
    writeFileSync(worker, readFileSync(worker, 'utf8').replace(oldName, 'zomp-9.9.9-000000000000'));
    // The new build's worker knows its own files by their digests.
    const index = path.join(folder, 'index.html');
    const oldIndex = readFileSync(index, 'utf8');
    const newIndex = oldIndex.replace('<title>', '<meta name="build" content="new"><title>');
    writeFileSync(index, newIndex);
    const sha256 = text => createHash('sha256').update(text).digest('hex');
    writeFileSync(worker, readFileSync(worker, 'utf8').replace(sha256(oldIndex), sha256(newIndex)));

    // The old page still starts from what was kept; the new worker takes over once it runs.
    await page.reload();
    await untilTitle(page);
    const marked = () => page.evaluate(() => document.querySelector('meta[name="build"]') !== null);
    assert.equal(await marked(), false, 'the kept page was not used');
    await eventually('the new build takes over', async () =>
      (await page.evaluate(() => caches.keys())).join() === 'zomp-9.9.9-000000000000');
    await page.reload();
    await untilTitle(page);
    assert.equal(await marked(), true, 'the new page is not shown');
  } finally {
    await context.close();
    copy.close();
    rmSync(folder, {recursive: true, force: true});
  }
});

// One GET of make serve-web's server, with the request's headers: status, headers and body.
function get(url, headers) {
  return new Promise((resolve, reject) => {
    request(url, {headers}, response => {
      const chunks = [];
      response.on('data', chunk => chunks.push(chunk));
      response.on('end', () => resolve({
        status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks),
      }));
    }).on('error', reject).end();
  });
}

test('make serve-web sends the gzipped file to a browser that takes gzip, the plain one otherwise', async () => {
  const folder = env('ZOMP_WEB_SITE');
  const server = await serveWeb(folder);
  try {
    // address, file, type, and whether a .gz of it is made
    const cases = [
      ['', 'index.html', 'text/html', true],
      ['zomp.data', 'zomp.data', 'application/octet-stream', true],
      ['zomp.wasm', 'zomp.wasm', 'application/wasm', true],
      ['zomp.js', 'zomp.js', 'text/javascript', true],
      ['sw.js', 'sw.js', 'text/javascript', true],
      ['icon-512.png', 'icon-512.png', 'image/png', false],
    ];
    const accepts = [
      ['gzip, deflate, br', true],
      ['br;q=1, gzip;q=0.8', true],
      [undefined, false],
      ['br', false],
      ['gzip;q=0', false],
      ['gzip;q=0, *', false],
      ['identity', false],
    ];
    for (const [address, file, type, packed] of cases) {
      const plain = readFileSync(path.join(folder, file));
      for (const [encodings, gzipped] of accepts) {
        const what = `${file} with Accept-Encoding ${encodings}`;
        const answer = await get(server.url + address, encodings ? {'Accept-Encoding': encodings} : {});
        assert.equal(answer.status, 200, what);
        assert.ok(answer.headers['content-type'].startsWith(type), `${what}: ${answer.headers['content-type']}`);
        assert.match(answer.headers.vary ?? '', /Accept-Encoding/, what);
        assert.equal(Number(answer.headers['content-length']), answer.body.length, what);
        if (gzipped && packed) {
          assert.equal(answer.headers['content-encoding'], 'gzip', what);
          assert.ok(answer.body.length < plain.length, `${what} is not smaller`);
          assert.deepEqual(gunzipSync(answer.body), plain, what);
        } else {
          assert.equal(answer.headers['content-encoding'], undefined, what);
          assert.deepEqual(answer.body, plain, what);
        }
      }
    }
    assert.equal((await get(server.url + 'nothing.js', {'Accept-Encoding': 'gzip'})).status, 404);
  } finally {
    server.close();
  }
});

// The build's folder as it is, its files sent gzipped, and a copy of it without the .gz files,
// as a server that sends every file plain.
for (const packed of [true, false]) {
  test(`a first visit downloads each file once, the files ${packed ? 'gzipped' : 'plain'}, and the page plays`, async () => {
    const folder = mkdtempSync(path.join(os.tmpdir(), 'zomp-site-'));
    cpSync(env('ZOMP_WEB_SITE'), folder, {recursive: true, filter: file => packed || !file.endsWith('.gz')});
    const server = await serveWeb(folder);
    const context = await web.browser.newContext({viewport});
    try {
      const page = await openGame(context, server.url);
      const [name] = Object.keys(await untilKept(page));
      const kept = (await untilKept(page))[name];
      await click(page, startButton);
      await untilBoard(page);
      const times = new Map();
      for (const [file] of server.sent) times.set(file, (times.get(file) ?? 0) + 1);
      for (const [file, count] of times) assert.equal(count, 1, `${file} was downloaded ${count} times`);
      // The worker has every file, and took from the server only those that the page had not.
      for (const file of ['/', '/index.html', '/one_game.js', '/zomp.js', '/zomp.wasm', '/zomp.data',
                          '/icon-512.png']) {
        assert.ok(kept.includes(file), `${file} is not kept`);
      }
      for (const file of ['/', '/zomp.js', '/zomp.wasm', '/zomp.data', '/icon-512.png']) {
        assert.ok(times.has(file), `${file} was not downloaded: ${[...times.keys()]}`);
      }
      assert.ok(!times.has('/index.html'), 'the page was downloaded again under its file name');
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
      server.close();
      rmSync(folder, {recursive: true, force: true});
    }
  });
}
