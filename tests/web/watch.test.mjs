// Watching a recording on the page: one made by zomp-script, opened from a file, dropped on
// the page or given by a link, plays in the canvas at its pace with the replay's controls, to
// the runner's own last picture, and leaves the browser's table and kept games as they were;
// a damaged file, a gzip bomb, one made with other pictures, one too large and a link to
// another site each get the page's note, and the link to another site is never fetched.
//   ZOMP_WEB_SITE      the folder that make web fills (index.html, zomp.js, ...)
//   ZOMP_WEB_SCRIPT    the native zomp-script
//   ZOMP_WEB_PICTURES  the native game folder with the pictures
//   ZOMP_WEB_PLACES    the places on the game's screen (game-places.json of the native build)
// Exit code 77 (skipped) when Chromium or playwright-core is not installed.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {copyFileSync, cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {
  assertSamePicture, env, eventually, gamePicture, noteText, openGame, startButton,
} from './game_page.mjs';
import {pageTests} from './page_tests.mjs';
import {readPng} from './png.mjs';
import {serve} from './site.mjs';

const web = await pageTests();
const here = path.dirname(fileURLToPath(import.meta.url));
const corpus = path.join(here, '..', '..', 'fuzz', 'corpus', 'replay_reader');

// A short game recorded by zomp-script, and the runner's shot of its last picture; with
// `otherPictures`, made with a help page that differs from the page's by a byte.
function recordGame({otherPictures = false} = {}) {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'zomp-web-watch-'));
  const pictures = env('ZOMP_WEB_PICTURES');
  for (const name of readdirSync(pictures)) {
    if (name.endsWith('.dta') && name !== 'best.dta') {
      copyFileSync(path.join(pictures, name), path.join(folder, name));
    }
  }
  if (otherPictures) {
    const help = readFileSync(path.join(folder, 'help.dta'));
    help[0] ^= 1;
    writeFileSync(path.join(folder, 'help.dta'), help);
  }
  const [x, y] = startButton;
  writeFileSync(path.join(folder, 'play.txt'), [
    'wait 0.5', `click 1 ${x} ${y}`, 'wait 1', 'click 1 240 240', 'wait 0.5', 'click 2 400 240',
    'wait 1.5', 'shot end.png', 'end', ''].join('\n'));
  execFileSync(env('ZOMP_WEB_SCRIPT'), ['--record', 'game.zrp', 'play.txt'], {cwd: folder,
                                                                               stdio: 'pipe'});
  return {folder, file: path.join(folder, 'game.zrp'), bytes: readFileSync(path.join(folder, 'game.zrp')),
          shot: readPng(readFileSync(path.join(folder, 'end.png'))), seconds: 3.5};
}

let game, other, site;
before(async () => {
  game = recordGame();
  other = recordGame({otherPictures: true});
  // The page's files with the recording beside them, for a link of the page's own origin.
  const folder = mkdtempSync(path.join(os.tmpdir(), 'zomp-web-watch-site-'));
  cpSync(env('ZOMP_WEB_SITE'), folder, {recursive: true});
  copyFileSync(game.file, path.join(folder, 'game.zrp'));
  site = {folder, ...(await serve(folder))};
});
after(() => {
  site?.close();
  rmSync(site.folder, {recursive: true, force: true});
  rmSync(game.folder, {recursive: true, force: true});
  rmSync(other.folder, {recursive: true, force: true});
});

const watchPhase = page => page.evaluate(() => document.body.dataset.watch);
const untilPhase = (page, phase, ms) =>
  eventually(`the replay is ${phase}`, async () => await watchPhase(page) === phase, ms);

// Every file the browser keeps for the page, by name.
const keptFiles = page => page.evaluate(() => new Promise((resolve, reject) => {
  const open = indexedDB.open('/zomp');
  open.onerror = () => reject(open.error);
  open.onsuccess = () => {
    if (!open.result.objectStoreNames.contains('FILE_DATA')) return resolve({});
    const files = {};
    const cursor = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
    cursor.onsuccess = () => {
      const at = cursor.result;
      if (!at) return resolve(files);
      files[at.key] = at.value.contents ? Array.from(at.value.contents) : null;
      at.continue();
    };
    cursor.onerror = () => reject(cursor.error);
  };
}));

async function drop(page, bytes, name) {
  const transfer = await page.evaluateHandle(({bytes, name}) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(bytes)], name));
    return transfer;
  }, {bytes: Array.from(bytes), name});
  await page.dispatchEvent('#stage', 'drop', {dataTransfer: transfer});
}

test('a recording dropped on the page plays to the runner\'s last picture, and Esc goes back to the game', async () => {
  const context = await web.browser.newContext({viewport: {width: 1000, height: 800}});
  const page = await openGame(context, site.url);
  const kept = await keptFiles(page);
  await drop(page, game.bytes, 'game.zrp');
  await untilPhase(page, 'playing');
  assert.equal(await page.locator('#watch-bar').isVisible(), true, 'the controls show');
  await untilPhase(page, 'finished', 30_000);
  assertSamePicture(await gamePicture(page), game.shot, 'the replay\'s last picture');
  assert.equal(await page.locator('#watch-pointer').isVisible(), true, 'the recorded pointer');
  await page.keyboard.press('Escape');
  // Closing reloads the page: an evaluate that meets the reload is "not yet".
  await eventually('the game is back', async () =>
    await page.evaluate(() => !document.body.classList.contains('watching') &&
                              document.body.dataset.state === 'running').catch(() => false));
  assert.deepEqual(await keptFiles(page), kept, 'the replay kept nothing in the browser');
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('a link of the page\'s origin plays at the speed chosen, pauses, and keeps nothing', async () => {
  const context = await web.browser.newContext({viewport: {width: 1000, height: 800}});
  const first = await openGame(context, site.url);
  const kept = await keptFiles(first);
  await first.close();
  const page = await context.newPage();
  const started = Date.now();
  await page.goto(site.url + '?replay=game.zrp');
  await untilPhase(page, 'playing');
  const speed = () => page.locator('#watch-speed').innerText();
  // The buttons and the keys alike: - halves down to ½×, + doubles up to 8×.
  await page.locator('#watch-bar button[data-key="2"]').click();
  await eventually('½×', async () => await speed() === '½×');
  await page.keyboard.press('-');
  assert.equal(await speed(), '½×', 'no slower than ½×');
  for (const shown of ['1×', '2×', '4×', '8×']) {
    await page.keyboard.press('+');
    await eventually(shown, async () => await speed() === shown);
  }
  await page.keyboard.press('+');
  assert.equal(await speed(), '8×', 'no faster than 8×');
  await page.keyboard.press('Space');
  await untilPhase(page, 'paused');
  await new Promise(resolve => setTimeout(resolve, 1500));
  assert.equal(await watchPhase(page), 'paused', 'a paused replay stays');
  const resumed = Date.now();
  await page.locator('#watch-bar button[data-key="0"]').click();
  await untilPhase(page, 'finished', 30_000);
  // At 8× the rest of the game takes a fraction of its recorded time; with the pause, the
  // whole took longer than the pause.
  assert.ok(Date.now() - resumed < game.seconds * 1000, `8× took ${Date.now() - resumed} ms`);
  assert.ok(Date.now() - started > 1500);
  assertSamePicture(await gamePicture(page), game.shot, 'the replay\'s last picture');
  await page.locator('#watch-bar button[data-key="5"]').click();
  await eventually('the game is back, without the link', async () =>
    !page.url().includes('replay=') &&
    await page.evaluate(() => document.body.dataset.state === 'running').catch(() => false));
  assert.deepEqual(await keptFiles(page), kept, 'the replay kept nothing in the browser');
  await context.close();
});

test('a damaged file, a gzip bomb, other pictures, one too large and another site get the page\'s note', async () => {
  const context = await web.browser.newContext({viewport: {width: 1000, height: 800}});
  const cases = [
    ['a damaged file', game.bytes.subarray(0, game.bytes.length >> 1), /повреждена.*\n.*damaged/s],
    ['a gzip bomb', readFileSync(path.join(corpus, 'gzip-bomb.zrp')), /повреждена.*\n.*damaged/s],
    ['other pictures', other.bytes, /другими картинками.*\n.*other pictures/s],
  ];
  for (const [what, bytes, note] of cases) {
    const page = await openGame(context, site.url);
    await drop(page, bytes, 'game.zrp');
    await eventually(`${what} is refused`, async () => note.test(await noteText(page)));
    await page.locator('#watch-back').click();  // back to the game
    await eventually('the game is back', async () =>
      await page.evaluate(() => document.body.dataset.state === 'running').catch(() => false));
    await page.close();
  }

  // Over 64 MiB: refused by its size.
  const large = await openGame(context, site.url);
  await large.evaluate(() => {
    const input = document.getElementById('watch-file');
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(64 * 1024 * 1024 + 1)], 'large.zrp'));
    input.files = transfer.files;
    input.dispatchEvent(new Event('change'));
  });
  await eventually('one too large is refused', async () => /64 МиБ.*\n.*64 MiB/s.test(await noteText(large)));
  await large.close();

  // Another origin: the same server under another name, never asked.
  const elsewhere = site.url.replace('127.0.0.1', 'localhost') + 'game.zrp';
  const page = await context.newPage();
  const asked = [];
  page.on('request', request => asked.push(request.url()));
  await page.goto(site.url + '?replay=' + encodeURIComponent(elsewhere));
  await eventually('the other site is refused', async () =>
    /другой сайт.*\n.*another site/s.test(await noteText(page)));
  assert.deepEqual(asked.filter(url => url.startsWith('http://localhost')), []);
  await context.close();
});
