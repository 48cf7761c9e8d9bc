// What the browser tests and the benchmark share about the game's page: places on the game's
// screen, the screen as the canvas shows it (at any scale), waits for what the screen shows,
// taps and clicks on game pixels, and the table that the browser keeps.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {copyFileSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {readPng} from './png.mjs';

export const env = name => {
  if (!process.env[name]) throw new Error(`${name} is not set`);
  return process.env[name];
};

// Places on the game's screen: [left, top, right, bottom) or [x, y]. Those of the game's
// geometry come from the file that the native build writes from its headers.
const places = JSON.parse(readFileSync(env('ZOMP_WEB_PLACES'), 'utf8'));
export const whole = [0, 0, 640, 480];
export const logo = places.logo;  // the title's picture; nothing else is drawn there
export const head = places.head;  // over the logo: a click turns it
export const startButton = places.startButton;
export const startButtonArea = places.startButtonArea;  // where a click counts: strictly inside
export const wheels = places.wheels;  // each: centre, area, top, leftCup, rightCup
export const leftStore = places.leftStore;
export const rightStore = places.rightStore;
export const leftStoreArea = places.leftStoreArea;
export const storeKeys = places.storeKeys;  // where Z and C press: the left and the right store
export const wheelRow = [150, 200, 470, 280];  // the wheels and the stores beside them
export const incomingBalls = places.incomingBalls;  // the three balls above the columns
export const incoming = [...incomingBalls[0].slice(0, 2), ...incomingBalls[2].slice(2)];
export const boardMenuButton = places.boardMenuButton;
export const menu = places.menu;
const [newGame, topTenItem, help, quit] = places.menuItems;
export const menuItems = {newGame, topTen: topTenItem, help, quit};
const [newGameArea, topTenArea, helpArea, quitArea] = places.menuItemAreas;
export const menuItemAreas = {newGame: newGameArea, topTen: topTenArea, help: helpArea, quit: quitArea};
export const topTen = places.topTen;
export const nameFields = places.nameFields;  // where places 1 to 10 have their names typed
// The game's arrow, its rows from the tip down: 'X' black, 'o' white, '.' what lies under it.
export const arrowRows = places.arrow;
// The lose screen's frame left of its picture.
export const loseFrameSide = [...places.loseFrame.slice(0, 2), places.losePicture[0], places.loseFrame[3]];

const limit = 20_000;

export async function eventually(what, check, ms = limit) {
  const end = Date.now() + ms;
  for (;;) {
    const result = await check().catch(error => assert.fail(`${what}: ${error.message}`));
    if (result) return result;
    if (Date.now() > end) assert.fail(`${what}: not within ${ms / 1000} s`);
    await new Promise(resolve => setTimeout(resolve, 100));
  }
}

// The game's 640 x 480 screen as the canvas holds it, whatever its factor: one canvas pixel
// from the middle of each screen pixel's square.
export async function gamePicture(page) {
  const {factor, data} = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const factor = canvas.width / 640;
    const all = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const rgb = new Uint8Array(640 * 480 * 3);
    const middle = Math.floor(factor / 2);
    for (let y = 0; y < 480; ++y) {
      for (let x = 0; x < 640; ++x) {
        const from = ((y * factor + middle) * canvas.width + x * factor + middle) * 4;
        const to = (y * 640 + x) * 3;
        rgb[to] = all[from];
        rgb[to + 1] = all[from + 1];
        rgb[to + 2] = all[from + 2];
      }
    }
    let text = '';
    for (let i = 0; i < rgb.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
    }
    return {factor, data: btoa(text)};
  });
  return {width: 640, height: 480, factor, rgb: Buffer.from(data, 'base64')};
}

export function lit(shot, [left, top, right, bottom]) {
  let count = 0;
  for (let y = top; y < bottom; ++y) {
    for (let x = left; x < right; ++x) {
      const i = (y * 640 + x) * 3;
      if (shot.rgb[i] || shot.rgb[i + 1] || shot.rgb[i + 2]) ++count;
    }
  }
  return count;
}

// Pixels of one colour (red, green, blue) in the region.
export function coloured(shot, [left, top, right, bottom], [r, g, b]) {
  let count = 0;
  for (let y = top; y < bottom; ++y) {
    for (let x = left; x < right; ++x) {
      const i = (y * 640 + x) * 3;
      if (shot.rgb[i] === r && shot.rgb[i + 1] === g && shot.rgb[i + 2] === b) ++count;
    }
  }
  return count;
}

export function changed(a, b, [left, top, right, bottom]) {
  let count = 0;
  for (let y = top; y < bottom; ++y) {
    for (let x = left; x < right; ++x) {
      const i = (y * 640 + x) * 3;
      if (a.rgb[i] !== b.rgb[i] || a.rgb[i + 1] !== b.rgb[i + 1] || a.rgb[i + 2] !== b.rgb[i + 2]) {
        ++count;
      }
    }
  }
  return count;
}

// Waits until the region has stopped changing: pictures build up row by row, and a tap that
// comes before the screen waits for it is no tap. `read` takes the picture (the canvas's own
// pixels by default).
export async function settled(page, region = whole, read = gamePicture) {
  let last = await read(page);
  return eventually('the screen settles', async () => {
    await new Promise(resolve => setTimeout(resolve, 150));
    const now = await read(page);
    const still = changed(last, now, region) === 0;
    last = now;
    return still && now;
  });
}

export async function waitForChange(page, before, region, what, least = 100, ms = limit) {
  return eventually(what, async () => {
    const now = await gamePicture(page);
    return changed(before, now, region) >= least && now;
  }, ms);
}

// Where a game pixel is in the window, in CSS pixels.
export async function onWindow(page, [x, y]) {
  const box = await page.locator('#screen').boundingBox();
  return [box.x + (x + 0.5) * box.width / 640, box.y + (y + 0.5) * box.height / 480];
}

export async function click(page, point, button = 'left') {
  const at = await onWindow(page, point);
  await page.mouse.move(...at);
  await page.mouse.down({button});
  await new Promise(resolve => setTimeout(resolve, 60));
  await page.mouse.up({button});
}

export async function tap(page, point) {
  await page.touchscreen.tap(...await onWindow(page, point));
}

// Two fingers on the glass together, the first at the point, then both lifted.
export async function twoFingerTap(page, point) {
  const [x, y] = await onWindow(page, point);
  const cdp = await page.context().newCDPSession(page);
  const first = {x, y, id: 1}, second = {x: x + 40, y: y + 30, id: 2};
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [first]});
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [first, second]});
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await cdp.detach();
}

// The window point `css` CSS pixels left (< 0) or right (> 0) of a hit area, level with its
// middle; the area's inside begins one screen pixel within its edges.
export async function beside(page, [left, top, right, bottom], css) {
  const box = await page.locator('#screen').boundingBox();
  const scale = box.width / 640;
  const y = box.y + (top + bottom + 1) / 2 * scale;
  return [box.x + (css < 0 ? (left + 1) * scale : right * scale) + css, y];
}

export async function tapWindow(page, [x, y]) {
  await page.touchscreen.tap(x, y);
}

// Fingers put on the glass and lifted one by one (Input.dispatchTouchEvent), each at a game
// pixel: down(id, point), up(id), then done().
export async function fingers(page) {
  const cdp = await page.context().newCDPSession(page);
  const on = new Map();
  // A start names the points on the glass; an end, those it lifts.
  const send = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints});
  return {
    async down(id, point) {
      const [x, y] = await onWindow(page, point);
      on.set(id, {x, y, id});
      await send('touchStart', [...on.values()]);
    },
    async up(id) {
      const lifted = on.get(id);
      on.delete(id);
      await send('touchEnd', [lifted]);
    },
    done: () => cdp.detach(),
  };
}

// The taps the page tells the game from now on: where, the button (1 one finger, 2 two, as
// long as the direction switch is not pressed) and the event that told it (pointerdown for
// the second finger, pointerup for the lift, none for the wait for a second finger).
export async function watchTaps(page) {
  await page.evaluate(() => {
    const told = window.zompTaps = [];
    const tell = window.zompTell ??= Module._zomp_web_on_tap;
    Module._zomp_web_on_tap = (x, y, button) => {
      told.push({x, y, button, by: window.event?.type ?? null});
      tell(x, y, button);
    };
  });
}
export const tapsTold = page => page.evaluate(() => window.zompTaps);

// Whether the game has shown a change of the area since watchArea: every picture the game
// presents is looked at, the short poses of a turning wheel too.
export async function watchArea(page, area) {
  await page.evaluate(([left, top, right, bottom]) => {
    const screen = Module.zompScreen;
    const rows = () => {
      const all = [];
      for (let y = top; y < bottom; ++y) all.push(...screen.words.subarray(y * 640 + left, y * 640 + right));
      return all;
    };
    const before = rows();
    const watch = window.zompWatch = {changed: false};
    const paint = screen.zompPaint ??= screen.paint;
    screen.paint = (...rectangle) => {
      paint(...rectangle);
      if (!watch.changed) watch.changed = rows().some((word, i) => word !== before[i]);
    };
  }, area);
}
export const areaChanged = page => page.evaluate(() => window.zompWatch.changed);

export async function tapElement(page, selector) {
  const box = await page.locator(selector).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

export async function openGame(context, url) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', error => problems.push(error.message));
  await page.goto(url);
  await untilTitle(page);
  // A touch screen's first page of a visit tells how to play by touch: a tap closes it.
  if (await touchHelpShown(page)) await closeTouchHelp(page);
  page.problems = problems;
  return page;
}

// The panel that tells how to play by touch.
export const touchHelpShown = page => page.locator('#touch-help').isVisible();

export async function closeTouchHelp(page) {
  await tapElement(page, '#touch-help');
  await eventually('the touch help closes', async () => !await touchHelpShown(page));
}

export async function untilTitle(page) {
  await eventually('the page runs the game', async () =>
    (await page.evaluate(() => document.body.dataset.state)) === 'running');
  await eventually('the title is drawn', async () => lit(await gamePicture(page), logo) > 10_000);
  return settled(page, logo);
}

export const showsBoard = shot =>
  lit(shot, whole) - lit(shot, logo) > 50_000 && lit(shot, wheels[0].area) > 1000;

export async function untilBoard(page) {
  await eventually('the board is drawn', async () => showsBoard(await gamePicture(page)));
  return settled(page, wheels[0].area);
}

// The top ten leaves the screen's top black, where the board and the title draw. `read` takes
// the picture, as for settled().
export async function untilTopTen(page, read = gamePicture) {
  await eventually('the top ten opens', async () => lit(await read(page), [0, 0, 640, 100]) === 0);
  return settled(page, whole, read);
}

// The name entry in the top ten's first place, settled below it, where the cursor blinks.
export async function untilNameEntry(page) {
  await eventually('the name entry opens', async () => lit(await gamePicture(page), topTen) > 20_000);
  return settled(page, [200, 200, 402, 391]);
}

// The lose screen, known by its frame; a board left alone gets there within two minutes.
export async function untilLost(page) {
  await eventually('the game is lost', async () =>
    coloured(await gamePicture(page), loseFrameSide, [0xAA, 0x55, 0x00]) > 500, 120_000);
  return settled(page);
}

// The kept high-score table, as IndexedDB holds it for the page: its bytes, or null.
export function keptTable(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/zomp');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      if (!open.result.objectStoreNames.contains('FILE_DATA')) return resolve(null);
      const files = open.result.transaction('FILE_DATA').objectStore('FILE_DATA');
      const read = files.get('/zomp/best.dta');
      read.onsuccess = () => resolve(read.result ? Array.from(read.result.contents) : null);
      read.onerror = () => reject(read.error);
    };
  }));
}

export function firstName(table) {
  if (!table) return null;
  const text = new TextDecoder('ibm866').decode(Buffer.from(table));
  return text.split('\r\n')[0];
}

// zomp-script's shot after `commands`, in a folder of the pictures (both sets) and this table,
// in the language named ('ru' or 'en': its --lang).
export function scriptShot(table, commands, language = 'ru') {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'zomp-web-'));
  try {
    const pictures = env('ZOMP_WEB_PICTURES');
    for (const sub of ['', 'en']) {
      mkdirSync(path.join(folder, sub), {recursive: true});
      for (const name of readdirSync(path.join(pictures, sub))) {
        if (name.endsWith('.dta') && name !== 'best.dta') {
          copyFileSync(path.join(pictures, sub, name), path.join(folder, sub, name));
        }
      }
    }
    if (table) writeFileSync(path.join(folder, 'best.dta'), Buffer.from(table));
    writeFileSync(path.join(folder, 'play.txt'), [...commands, 'shot shot.png', 'end', ''].join('\n'));
    execFileSync(env('ZOMP_WEB_SCRIPT'), ['--lang', language, 'play.txt'], {cwd: folder, stdio: 'pipe'});
    return readPng(readFileSync(path.join(folder, 'shot.png')));
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
}

export function assertSamePicture(actual, expected, what, region = whole) {
  const differing = changed(actual, expected, region);
  assert.equal(differing, 0, `${what}: ${differing} pixels differ`);
}

// The page's state (body's data-state): loading, running, ended, failed, and for the game held
// by one tab at a time elsewhere (another tab plays), waiting (it is handed over to this one)
// and handed-over (this tab gave it to another).
export const pageState = page => page.evaluate(() => document.body.dataset.state);

export async function untilState(page, state, ms = limit) {
  await eventually(`the page is ${state}`, async () => await pageState(page) === state, ms);
}

// The note over the stage, as the player reads it.
export const noteText = page => page.locator('#message').innerText();

export async function openMenu(page) {
  await page.keyboard.press('Escape');
  await eventually('the menu opens', async () => lit(await gamePicture(page), menu) > 2000);
  return settled(page, menu);
}

// The names of a kept table, its first place first.
export function tableNames(table) {
  if (!table) return [];
  const lines = new TextDecoder('ibm866').decode(Buffer.from(table)).split('\r\n');
  return lines.filter((line, i) => i % 2 === 0 && i < 20);
}
