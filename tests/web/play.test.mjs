// The game's page in headless Chromium, played as a player would: a click on the start
// rectangle, a wheel turned with the right button, Esc, quit, a name typed (Cyrillic too);
// after a reload the name is in the top ten. The title and the top ten are the same, pixel
// for pixel, as zomp-script's shot of the same moment with the same table.
//   ZOMP_WEB_SITE      the folder that make web fills (index.html, zomp.js, ...)
//   ZOMP_WEB_SCRIPT    the native zomp-script
//   ZOMP_WEB_PICTURES  the native game folder with the pictures
//   ZOMP_WEB_PLACES    the places on the game's screen (game-places.json of the native build)
// Exit code 77 (skipped) when Chromium or playwright-core is not installed.
import assert from 'node:assert/strict';
import {statSync} from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {
  env, assertSamePicture, changed, click, eventually, keptTable, lit, logo, menu, menuItems, scriptShot,
  settled, startButton, topTen, untilBoard, untilTitle, untilTopTen, wheels, whole,
} from './game_page.mjs';
import {readPng} from './png.mjs';
import {pageTests} from './page_tests.mjs';

const web = await pageTests();

// Places on the game's screen.
const leftWheel = wheels[0].area;
const {topTen: menuTopTen, quit: menuQuit} = menuItems;

// The canvas as the page shows it, at one display pixel per game pixel.
async function screenshot(page) {
  const shot = readPng(await page.locator('#screen').screenshot());
  assert.equal(`${shot.width}x${shot.height}`, '640x480', 'the canvas is not shown at 1:1');
  return shot;
}

// Waits until the region as the page shows it has stopped changing.
function shownSettled(page, region = whole) {
  return settled(page, region, screenshot);
}

async function openPage(context) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', error => problems.push(error.message));
  await page.goto(web.site.url);
  await eventually('the page runs the game', async () =>
    (await page.evaluate(() => document.body.dataset.state)) === 'running');
  await eventually('the title is drawn', async () => lit(await screenshot(page), logo) > 10_000);
  page.problems = problems;
  return page;
}

async function startAndPlay(page) {
  await shownSettled(page, logo);
  await click(page, startButton);
  return eventually('the board is drawn', async () => {
    const shot = await screenshot(page);
    return lit(shot, whole) - lit(shot, logo) > 50_000 && lit(shot, leftWheel) > 1000 && shot;
  });
}

async function openMenu(page) {
  const board = await screenshot(page);
  await page.keyboard.press('Escape');
  await eventually('the menu opens', async () => changed(board, await screenshot(page), menu) > 500);
  await shownSettled(page, menu);
}

// The names of every file that IndexedDB keeps for the page.
function keptFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/zomp');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const read = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      read.onsuccess = () => resolve(read.result);
      read.onerror = () => reject(read.error);
    };
  }));
}

const viewport = {width: 1000, height: 800};

// A browser that keeps the player's choice of whole factors only (F10): the picture keeps its
// 1:1 here, the size these tests compare at.
async function wholeFactorsContext(options = {viewport}) {
  const context = await web.browser.newContext(options);
  await context.addInitScript(() => localStorage.setItem('zomp-scaling', 'whole'));
  return context;
}

test('the title on the page is the scripted machine\'s title, pixel for pixel', async () => {
  const context = await wholeFactorsContext();
  const page = await openPage(context);
  const title = await shownSettled(page);
  assertSamePicture(title, scriptShot(null, ['wait 3']), 'the title');
  await context.close();
});

test('a name typed after quitting is in the top ten after a reload', async () => {
  const context = await wholeFactorsContext();
  let page = await openPage(context);
  // The text screen's start-up lines went when the graphics started; the page is Russian.
  assert.match(await page.locator('#console').textContent(), /Сортировщик ZOMP :/);
  assert.equal(await page.locator('#console').isVisible(), false);
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'ru');
  await startAndPlay(page);

  // The right button turns the wheel: its picture moves through the turning poses.
  const before = await screenshot(page);
  await click(page, [237, 240], 'right');
  await eventually('the wheel turns', async () =>
    changed(before, await screenshot(page), leftWheel) > 300);
  assert.equal(await page.evaluate(() => window.scrollY), 0);

  await openMenu(page);
  const withMenu = await screenshot(page);
  await click(page, menuQuit);
  // A game of few points in an empty table: the name entry opens in the first place.
  await eventually('the name entry opens', async () =>
    changed(withMenu, await screenshot(page), topTen) > 10_000);
  await shownSettled(page, [topTen[0], topTen[1] + 60, topTen[2], topTen[3]]);
  // Letters of a Russian layout come as the browser sends them: the character in `key`, the
  // place on the keyboard in `code`.
  const keyboard = await context.newCDPSession(page);
  const russian = async (key, code) => {
    for (const type of ['keyDown', 'keyUp']) {
      await keyboard.send('Input.dispatchKeyEvent', {type, key, code, text: type === 'keyDown' ? key : undefined});
    }
  };
  await page.keyboard.press('Z');
  await russian('Ж', 'Semicolon');
  await russian('у', 'KeyE');
  await page.keyboard.press('x');
  await page.keyboard.press('Backspace');
  await russian('к', 'KeyR');
  await page.keyboard.press('7');
  await page.keyboard.press('Enter');
  await eventually('the page says the game has ended', async () =>
    (await page.evaluate(() => document.body.dataset.state)) === 'ended');
  assert.ok(await page.locator('#again').isVisible(), 'no offer to start again');

  const table = Buffer.from(await keptTable(page));
  // The table and the kept games, and nothing else (no picture, no save's temporary).
  const kept = (await keptFiles(page)).filter(name => !/^\/zomp\/(last|best)-game\.zrp$/.test(name));
  assert.deepEqual(kept, ['/zomp/best.dta'], 'the browser keeps more than the table and the games');
  assert.equal(new TextDecoder('ibm866').decode(table.subarray(0, 10)), 'ZЖук7\r\n0\r\n');

  // The reload keeps the table: the top ten from the menu shows the name.
  await page.reload();
  await eventually('the page runs the game again', async () =>
    (await page.evaluate(() => document.body.dataset.state)) === 'running');
  await eventually('the title is drawn', async () => lit(await screenshot(page), logo) > 10_000);
  await startAndPlay(page);
  await openMenu(page);
  await click(page, menuTopTen);
  const shown = await untilTopTen(page, screenshot);
  const expected = scriptShot(table, ['wait 3', 'click 1 375 285', 'wait 1', 'key 27', 'wait 1',
                                      `click 1 ${menuTopTen.join(' ')}`, 'wait 3']);
  assertSamePicture(shown, expected, 'the top ten with the typed name');
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('the loading screen counts the bytes of the program and its pictures as they come', async () => {
  const context = await wholeFactorsContext();
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.loadingSaid = [];
    new MutationObserver(() => {
      const text = document.getElementById('message-text')?.textContent;
      if (document.body?.dataset.state === 'loading' && text && text !== loadingSaid.at(-1)) loadingSaid.push(text);
    }).observe(document, {subtree: true, childList: true, characterData: true});
  });
  // A slower network, so that the bytes come in several steps.
  const network = await context.newCDPSession(page);
  await network.send('Network.enable');
  await network.send('Network.emulateNetworkConditions',
                     {offline: false, latency: 20, downloadThroughput: 1_000_000, uploadThroughput: 1_000_000});
  await page.goto(web.site.url);
  await untilTitle(page);
  const said = await page.evaluate(() => window.loadingSaid);
  const counts = said.map(text => /^Loading… (\d+) KiB$/.exec(text)).filter(Boolean).map(m => Number(m[1]));
  assert.ok(counts.length >= 3, `the loading screen said: ${said.join(' | ')}`);
  for (let i = 1; i < counts.length; ++i) assert.ok(counts[i] > counts[i - 1], counts.join());
  const size = file => statSync(path.join(env('ZOMP_WEB_SITE'), file)).size;
  assert.equal(counts.at(-1), Math.round((size('zomp.wasm') + size('zomp.data')) / 1024), counts.join());
  await context.close();
});

test('with whole factors chosen, the canvas takes them where they fit, and clicks land on the same places', async () => {
  const sizes = [
    {viewport: {width: 1400, height: 1150}, scale: 2},
    {viewport: {width: 700, height: 420}, scale: null},  // too small: scaled down, 4:3 kept
  ];
  for (const {viewport, scale} of sizes) {
    const context = await wholeFactorsContext({viewport});
    const page = await context.newPage();
    await page.goto(web.site.url);
    await eventually('the page runs the game', async () =>
      (await page.evaluate(() => document.body.dataset.state)) === 'running');
    const canvas = await page.locator('#screen').boundingBox();
    const stage = await page.locator('#stage').boundingBox();
    const what = `${viewport.width}x${viewport.height}`;
    if (scale) {
      assert.deepEqual([canvas.width, canvas.height], [640 * scale, 480 * scale], what);
    } else {
      assert.ok(canvas.width < 640 && Math.abs(canvas.width * 3 - canvas.height * 4) <= 4, what);
      assert.ok(stage.width - canvas.width < 2 || stage.height - canvas.height < 2, `${what} is not filled`);
    }
    // Centred on the stage (within a pixel and the step to a whole one), and on whole pixels.
    assert.ok(Math.abs(canvas.x - stage.x - (stage.width - canvas.width) / 2) <= 1.5, what);
    assert.ok(Math.abs(canvas.y - stage.y - (stage.height - canvas.height) / 2) <= 1.5, what);
    assert.equal(canvas.x, Math.round(canvas.x), what);
    assert.equal(canvas.y, Math.round(canvas.y), what);
    // The start button, clicked where the scaled picture shows it, starts the game; the title
    // is read from the canvas itself, whatever size the page shows it at.
    await untilTitle(page);
    const title = await page.evaluate(() => document.getElementById('screen').style.cursor);
    await click(page, startButton);
    await untilBoard(page);
    assert.match(title, /^url\("?data:image\/png;base64,.*\) 0 0, default$/, 'the title shows not the game\'s arrow');
    await context.close();
  }
});

test('the game\'s keys and the right button stay on the page; the browser\'s keys do not', async () => {
  const context = await wholeFactorsContext();
  const page = await openPage(context);
  await page.evaluate(() => {
    window.kept = {};
    window.addEventListener('keydown', event => { window.kept[event.key] = event.defaultPrevented; });
  });
  for (const key of ['Space', 'ArrowDown', 'PageDown', 'End', 'Backspace', 'Tab', 'F1', 'a', '/', 'F12']) {
    await page.keyboard.press(key);
  }
  const kept = await page.evaluate(() => window.kept);
  for (const key of [' ', 'ArrowDown', 'PageDown', 'End', 'Backspace', 'Tab', 'F1', 'a', '/']) {
    assert.equal(kept[key], true, `${key} reaches the browser`);
  }
  assert.equal(kept.F12, false, 'F12 is kept from the browser');
  assert.equal(await page.evaluate(() => [window.scrollX, window.scrollY].join()), '0,0');
  const menuShown = await page.evaluate(() => {
    const event = new MouseEvent('contextmenu', {bubbles: true, cancelable: true, button: 2});
    return !document.getElementById('screen').dispatchEvent(event);
  });
  assert.ok(menuShown, 'the context menu is not suppressed on the canvas');
  await context.close();
});

test('a run-time error is shown on the page with an offer to start again', async () => {
  const context = await wholeFactorsContext();
  let page = await openPage(context);
  // A folder where the table should be: the game cannot read it and stops.
  await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/zomp');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const store = open.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const write = store.put({timestamp: new Date(), mode: 0o40755}, '/zomp/best.dta');
      write.onsuccess = () => resolve();
      write.onerror = () => reject(write.error);
    };
  }));
  await page.reload();
  await eventually('the title is drawn', async () => lit(await screenshot(page), logo) > 10_000);
  await shownSettled(page, logo);
  await click(page, startButton);
  await eventually('the page says the game stopped', async () =>
    (await page.evaluate(() => document.body.dataset.state)) === 'failed');
  const message = await page.locator('#message').innerText();
  assert.match(message, /exit code 5/);
  assert.match(message, /Runtime error 005 at opening best\.dta: access denied/);
  assert.ok(await page.locator('#again').isVisible(), 'no offer to start again');
  await context.close();
});
