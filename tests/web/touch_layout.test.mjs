// The touch layout on phones and tablets in headless Chromium: upright, a hint to turn the
// phone in the room under the picture and keys for thumbs; the phone's keyboard (the viewport
// made shorter, as Chrome makes it for a page that asks it to resize its content) keeps the
// row of the name being typed in view above the name field, keeps the bar on its side and
// scrolls nothing; the name field shows the name as the game holds it; in full screen every
// key stays inside the safe area of a notch (Emulation.setSafeAreaInsetsOverride).
//   ZOMP_WEB_SITE    the folder that make web fills (index.html, zomp.js, ...)
//   ZOMP_WEB_PLACES  the places on the game's screen (game-places.json of the native build)
// Exit code 77 (skipped) when Chromium or playwright-core is not installed.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {
  changed, eventually, firstName, gamePicture, keptTable, menu, menuItems, nameFields, openGame,
  settled, startButton, tableNames, tap, tapElement, untilBoard, untilTitle, waitForChange,
} from './game_page.mjs';
import {pageTests} from './page_tests.mjs';

const web = await pageTests();

const device = (width, height, deviceScaleFactor = 3) =>
  ({viewport: {width, height}, deviceScaleFactor, hasTouch: true, isMobile: true});

const overlaps = (a, b) => Math.min(a.right, b.right) > Math.max(a.left, b.left) &&
                           Math.min(a.bottom, b.bottom) > Math.max(a.top, b.top);
const inside = (a, b) => a.left >= b.left - 0.5 && a.top >= b.top - 0.5 &&
                         a.right <= b.right + 0.5 && a.bottom <= b.bottom + 0.5;
const show = a => `${Math.round(a.left)},${Math.round(a.top)} to ${Math.round(a.right)},${Math.round(a.bottom)}`;

// What the page shows, in CSS pixels of the window.
function layout(page) {
  return page.evaluate(() => {
    const rect = element => {
      const {left, top, right, bottom} = element.getBoundingClientRect();
      return {left, top, right, bottom};
    };
    const hint = document.getElementById('turn-hint');
    const canvas = rect(document.getElementById('screen'));
    const stage = rect(document.getElementById('stage'));
    return {
      side: document.body.classList.contains('side'),
      canvas,
      stage,
      // What the stage shows of the picture.
      picture: {left: Math.max(canvas.left, stage.left), top: Math.max(canvas.top, stage.top),
                right: Math.min(canvas.right, stage.right), bottom: Math.min(canvas.bottom, stage.bottom)},
      form: rect(document.getElementById('name-form')),
      hint: hint.checkVisibility() ? {box: rect(hint), text: hint.innerText} : null,
      keys: [...document.querySelectorAll('#touchbar button')].filter(key => key.checkVisibility())
        .map(key => ({name: key.textContent.trim() || key.title, box: rect(key),
                     cut: key.scrollWidth > key.clientWidth})),
      view: {left: 0, top: 0, right: innerWidth, bottom: innerHeight},
      scroll: [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight,
               scrollX, scrollY],
    };
  });
}

// Every key of the bar at least 44 CSS pixels each way, within `room`, off the picture and off
// each other; and nothing of the page scrolls.
function assertKeys(shown, room, what) {
  assert.equal(shown.keys.length, 6, `${what}: the keys ${shown.keys.map(key => key.name)}`);
  for (const [i, {name, box: key}] of shown.keys.entries()) {
    const [width, height] = [key.right - key.left, key.bottom - key.top];
    assert.ok(width >= 44 && height >= 44, `${what}: ${name} is ${width} x ${height}`);
    assert.ok(!shown.keys[i].cut, `${what}: ${name}'s label runs out of its key`);
    assert.ok(inside(key, room), `${what}: ${name} at ${show(key)} is outside ${show(room)}`);
    assert.ok(!overlaps(key, shown.picture), `${what}: ${name} covers the picture`);
    for (const other of shown.keys.slice(i + 1)) {
      assert.ok(!overlaps(key, other.box), `${what}: ${name} covers ${other.name}`);
    }
  }
  const [width, height, x, y] = shown.scroll;
  assert.ok(width <= shown.view.right && height <= shown.view.bottom && x === 0 && y === 0,
            `${what}: the page scrolls (${shown.scroll})`);
}

// The viewport made another size, as a keyboard or a turn of the phone makes it: the page has
// had its resize event once two frames have begun.
async function resize(page, width, height) {
  await page.setViewportSize({width, height});
  await page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

// Where the bar is: beside the picture, or under it.
const barSide = shown => shown.keys.every(key => key.box.left >= shown.stage.right - 0.5) ? 'side'
  : shown.keys.every(key => key.box.top >= shown.stage.bottom - 0.5) ? 'bottom' : 'elsewhere';

test('upright phones: a hint to turn the phone under the picture, the bar\'s keys large for thumbs', async () => {
  for (const [width, height] of [[390, 844], [360, 640]]) {
    const what = `${width} x ${height}`;
    const context = await web.browser.newContext(device(width, height));
    const page = await openGame(context, web.site.url);
    const shown = await layout(page);
    assert.ok(shown.canvas.right - shown.canvas.left >= 0.95 * width, `${what}: the picture is narrow`);
    assertKeys(shown, shown.view, what);
    assert.equal(barSide(shown), 'bottom', what);
    // Keys for thumbs: the width shared among the six (at least 50 px on a 360 px phone), in
    // the lowest part of the screen.
    for (const {name, box: key} of shown.keys) {
      assert.ok(key.bottom - key.top >= 56 && key.right - key.left >= 50, `${what}: ${name} is small`);
      assert.ok(key.top >= 0.75 * height, `${what}: ${name} is at ${key.top}`);
    }
    assert.ok(shown.hint, `${what}: no hint to turn the phone`);
    assert.match(shown.hint.text, /^Поверните телефон набок[^\n]*\nTurn the phone on its side/);
    assert.ok(inside(shown.hint.box, shown.view), `${what}: the hint is off the screen`);
    assert.ok(!overlaps(shown.hint.box, shown.canvas), `${what}: the hint covers the picture`);
    assert.ok(shown.keys.every(key => !overlaps(key.box, shown.hint.box)), `${what}: the hint covers a key`);

    // The game goes on under the hint: the start button takes a tap.
    await tap(page, startButton);
    await untilBoard(page);

    // On its side the phone needs no hint, and the bar stands beside the picture.
    await resize(page, height, width);
    const turned = await eventually('the bar moves to the side', async () => {
      const now = await layout(page);
      return barSide(now) === 'side' && now;
    });
    assert.equal(turned.hint, null, `${what}: the hint stays on its side`);
    assertKeys(turned, turned.view, `${what} turned`);
    assert.deepEqual(page.problems, []);
    await context.close();
  }
});

// A kept table whose places 1 to 9 score 9 points down to 1, and 10 none: a game quit at once
// gets the last place.
async function keepTable(page) {
  const lines = [];
  for (let k = 1; k <= 10; ++k) lines.push(`Old${k}`, String(k < 10 ? 10 - k : 0));
  const bytes = Array.from(Buffer.from(lines.join('\r\n') + '\r\n', 'latin1'));
  await page.evaluate(contents => new Promise((resolve, reject) => {
    const open = indexedDB.open('/zomp');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const store = open.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const write = store.put({timestamp: new Date(), mode: 0o100644, contents: new Uint8Array(contents)},
                              '/zomp/best.dta');
      write.onsuccess = () => resolve();
      write.onerror = () => reject(write.error);
    };
  }), bytes);
  await page.reload();
  await untilTitle(page);
}

// From the title to the name entry, by the bar's menu key and the menu's quit: the name field
// has the focus, so that the phone's keyboard comes up.
async function untilTyping(page) {
  await tap(page, startButton);
  const board = await untilBoard(page);
  await tapElement(page, '#touchbar [data-key="escape"]');
  await waitForChange(page, board, menu, 'the menu opens', 500);
  await settled(page, menu);
  await tap(page, menuItems.quit);
  await eventually('the name field has the focus', async () =>
    page.evaluate(() => document.activeElement?.id === 'name-field'));
}

// The typed row's name cells in the window, as the picture shows them now.
async function rowOnWindow(page, place) {
  const canvas = await page.locator('#screen').boundingBox();
  const scale = canvas.height / 480;
  const [left, top, right, bottom] = nameFields[place - 1];
  return {left: canvas.x + left * scale, top: canvas.y + top * scale,
          right: canvas.x + right * scale, bottom: canvas.y + bottom * scale};
}

const fieldValue = page => page.locator('#name-field').inputValue();

// The row of the name stays in view above the field, and the bar's keys within the screen.
async function assertRowInView(page, place, what) {
  await eventually(`${what}: the row of place ${place} shows above the name field`, async () => {
    const shown = await layout(page);
    const row = await rowOnWindow(page, place);
    return inside(row, {...shown.view, bottom: shown.form.top}) && !overlaps(row, shown.form);
  });
  const shown = await layout(page);
  assertKeys(shown, shown.view, what);
  return shown;
}

test('a landscape phone with its keyboard up: the row of the name in view, the field shows the name as the game holds it', async () => {
  for (const place of [1, 10]) {
    const what = `place ${place}`;
    const context = await web.browser.newContext(device(844, 390));
    const page = await openGame(context, web.site.url);
    if (place === 10) await keepTable(page);
    await untilTyping(page);
    const before = await layout(page);
    const beforeHeight = before.canvas.bottom - before.canvas.top;
    const empty = await settled(page, nameFields[place - 1]);

    // The keyboard comes up: 175 CSS pixels are left of the screen's height.
    await resize(page, 844, 175);
    await page.keyboard.insertText('A');
    await eventually(`${what}: the letter is drawn in its row`, async () =>
      changed(empty, await gamePicture(page), nameFields[place - 1]) >= 8);
    const up = await assertRowInView(page, place, `${what}, the keyboard up`);
    assert.equal(barSide(up), 'side', `${what}: the bar left the side`);
    assert.ok(Math.abs(up.canvas.bottom - up.canvas.top - beforeHeight) < 1,
              `${what}: the picture is ${up.canvas.bottom - up.canvas.top} px high, was ${beforeHeight}`);

    // The field shows what the game took: not a hyphen, nor letters past the seventh; the
    // phone's Backspace rubs out, and a word composed shows as the keyboard composes it.
    await eventually(`${what}: the field shows A`, async () => await fieldValue(page) === 'A');
    const cdp = await context.newCDPSession(page);
    const backspace = async () => {
      for (const type of ['rawKeyDown', 'keyUp']) {
        await cdp.send('Input.dispatchKeyEvent', {type, key: 'Backspace', code: 'Backspace', windowsVirtualKeyCode: 8});
      }
    };
    const steps = [
      [() => page.keyboard.insertText('b-'), 'Ab'],
      [backspace, 'A'],
      [async () => {
        for (const text of ['Ж', 'Жу']) {
          await cdp.send('Input.imeSetComposition', {text, selectionStart: text.length, selectionEnd: text.length});
        }
        await page.keyboard.insertText('Жук');
      }, 'AЖук'],
      [() => page.keyboard.insertText('12345'), 'AЖук123'],
    ];
    for (const [type, name] of steps) {
      await type();
      await eventually(`${what}: the field shows ${name}`, async () => await fieldValue(page) === name);
    }
    await assertRowInView(page, place, `${what}, the name typed`);

    // The keyboard put away: the picture is where it was, the row in view all the same.
    await resize(page, 844, 390);
    await eventually(`${what}: the picture is as before`, async () => {
      const now = await layout(page);
      return Math.abs(now.canvas.top - before.canvas.top) < 1 &&
             Math.abs(now.canvas.bottom - before.canvas.bottom) < 1;
    });
    await assertRowInView(page, place, `${what}, the keyboard put away`);
    await tapElement(page, '#touchbar [data-key="enter"]');
    await eventually(`${what}: the name is kept`, async () =>
      tableNames(await keptTable(page))[place - 1] === 'AЖук123');
    assert.deepEqual(page.problems, []);
    await context.close();
  }
});

test('tablets: the keyboard up keeps the bar on its side and scrolls nothing; a turn moves it', async () => {
  const cases = [
    {size: [768, 1024], keyboard: [620, 700], side: 'bottom', turned: [1024, 400], turnedSide: 'side'},
    {size: [1024, 768], keyboard: [400, 330, 260], side: 'side', turned: [768, 620], turnedSide: 'bottom'},
  ];
  for (const {size: [width, height], keyboard, side, turned, turnedSide} of cases) {
    const what = `${width} x ${height}`;
    const context = await web.browser.newContext(device(width, height, 2));
    const page = await openGame(context, web.site.url);
    await untilTyping(page);
    const before = await layout(page);
    assert.equal(barSide(before), side, what);
    for (const shorter of keyboard) {
      await resize(page, width, shorter);
      const up = await assertRowInView(page, 1, `${what}, the keyboard up to ${shorter}`);
      assert.equal(barSide(up), side, `${what}: the bar moved with the keyboard up to ${shorter}`);
    }
    // The tablet turned with the keyboard up: the bar goes where the new screen has room.
    await resize(page, turned[0], turned[1]);
    const now = await assertRowInView(page, 1, `${what} turned`);
    assert.equal(barSide(now), turnedSide, `${what} turned: ${JSON.stringify(now)}`);
    await page.keyboard.insertText('Tab');
    await page.keyboard.press('Enter');
    await eventually(`${what}: the name is kept`, async () => firstName(await keptTable(page)) === 'Tab');
    assert.deepEqual(page.problems, []);
    await context.close();
  }
});

test('full screen keeps every key inside the safe area of a notch', async () => {
  const cases = [
    {size: [390, 844], insets: {top: 47, bottom: 34, left: 0, right: 0}},
    {size: [844, 390], insets: {top: 0, bottom: 21, left: 47, right: 47}},
  ];
  for (const {size: [width, height], insets} of cases) {
    const what = `${width} x ${height}`;
    const context = await web.browser.newContext(device(width, height));
    const page = await openGame(context, web.site.url);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets});
    await tapElement(page, '#bar-fullscreen');
    await eventually(`${what}: the game is in full screen`, async () =>
      page.evaluate(() => document.fullscreenElement?.id === 'game'));
    const safe = {left: insets.left, top: insets.top, right: width - insets.right, bottom: height - insets.bottom};
    const shown = await eventually(`${what}: the keys are inside the safe area`, async () => {
      const now = await layout(page);
      return now.keys.length === 6 && now.keys.every(key => inside(key.box, safe)) && now;
    }).catch(async error => {
      const now = await layout(page);
      throw new Error(`${error.message}: ${now.keys.map(key => `${key.name} ${show(key.box)}`).join('; ')}`);
    });
    assertKeys(shown, safe, `${what} in full screen`);
    assert.ok(inside(shown.canvas, safe), `${what}: the picture at ${show(shown.canvas)} is outside the safe area`);
    await page.evaluate(() => document.exitFullscreen());
    assert.deepEqual(page.problems, []);
    await context.close();
  }
});
