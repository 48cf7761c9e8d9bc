// The game's page on a phone, in headless Chromium with touch emulation, played with fingers
// alone: taps (page.touchscreen), two fingers together (Input.dispatchTouchEvent), the touch
// bar's keys, and the phone's keyboard typing into the name field (the text an IME inserts).
//   ZOMP_TOUCH_VIEWPORT  portrait (390 x 844) or landscape (844 x 390), at 3 device pixels a pixel
//   ZOMP_WEB_SITE        the folder that make web fills (index.html, zomp.js, ...)
// Exit code 77 (skipped) when Chromium or playwright-core is not installed.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {
  areaChanged, beside, boardMenuButton, changed, eventually, fingers, firstName, gamePicture, head,
  keptTable, leftStore, leftStoreArea, lit, logo, menu, menuItemAreas, menuItems, onWindow,
  openGame, rightStore, settled, showsBoard, startButton, startButtonArea, tap, tapElement,
  tapsTold, tapWindow, topTen, touchHelpShown, twoFingerTap, untilBoard, untilLost, untilTitle, untilTopTen,
  waitForChange, watchArea, watchTaps, wheelRow, wheels, whole,
} from './game_page.mjs';
import {pageTests} from './page_tests.mjs';

const web = await pageTests();

const orientation = process.env.ZOMP_TOUCH_VIEWPORT || 'portrait';
const viewport = orientation === 'landscape' ? {width: 844, height: 390} : {width: 390, height: 844};
const phone = {viewport, deviceScaleFactor: 3, hasTouch: true, isMobile: true};


test(`${orientation}: the picture fills the phone, the touch bar fits, nothing scrolls or zooms`, async () => {
  const context = await web.browser.newContext(phone);
  const page = await openGame(context, web.site.url);
  const canvas = await page.locator('#screen').boundingBox();
  if (orientation === 'portrait') {
    assert.ok(canvas.width >= 0.95 * viewport.width, `the picture is ${canvas.width} px wide`);
  } else {
    assert.ok(canvas.height >= 0.95 * viewport.height, `the picture is ${canvas.height} px high`);
  }
  assert.ok(Math.abs(canvas.width * 3 - canvas.height * 4) <= 4, 'the picture is not 4:3');
  // Larger than a whole factor of device pixels fits: smoothly from the next one down.
  const look = await page.evaluate(() => {
    const screen = document.getElementById('screen');
    return {width: screen.width, rendering: getComputedStyle(screen).imageRendering};
  });
  assert.ok(look.width > canvas.width * 3 && look.width % 640 === 0, `canvas of ${look.width}`);
  assert.equal(look.rendering, 'auto');

  // The bar, and every key on it at least 44 CSS pixels, all on the screen with the picture.
  const keys = await page.locator('#touchbar button:visible').evaluateAll(buttons =>
    buttons.map(button => {
      const box = button.getBoundingClientRect();
      return {name: button.textContent, box: [box.left, box.top, box.right, box.bottom]};
    }));
  assert.deepEqual(keys.map(key => key.name).slice(0, 4), ['↺', '−25', 'Menu', 'Enter']);
  for (const {name, box: [left, top, right, bottom]} of keys) {
    assert.ok(right - left >= 44 && bottom - top >= 44, `${name} is ${right - left} x ${bottom - top}`);
    assert.ok(left >= 0 && top >= 0 && right <= viewport.width && bottom <= viewport.height,
              `${name} is off the screen`);
    const overlap = Math.min(right, canvas.x + canvas.width) - Math.max(left, canvas.x) > 0 &&
                    Math.min(bottom, canvas.y + canvas.height) - Math.max(top, canvas.y) > 0;
    assert.ok(!overlap, `${name} covers the picture`);
  }
  assert.ok(canvas.y >= 0 && canvas.y + canvas.height <= viewport.height, 'the picture is cut');
  const page_ = await page.evaluate(() => {
    const game = getComputedStyle(document.getElementById('game'));
    return {
      scroll: [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight],
      touchAction: game.touchAction,
      userSelect: game.userSelect || game.webkitUserSelect,
      callout: game.webkitTouchCallout ?? game.getPropertyValue('-webkit-touch-callout'),
      overscroll: getComputedStyle(document.documentElement).overscrollBehaviorY,
      textLines: document.querySelector('header').getBoundingClientRect().height,
    };
  });
  assert.ok(page_.scroll[0] <= viewport.width && page_.scroll[1] <= viewport.height,
            `the page scrolls: ${page_.scroll}`);
  assert.equal(page_.touchAction, 'none');
  assert.equal(page_.userSelect, 'none');
  assert.equal(page_.overscroll, 'none');
  if (page_.callout !== undefined && page_.callout !== '') assert.equal(page_.callout, 'none');
  assert.ok(page_.textLines <= 50, `the header takes ${page_.textLines} px`);
  assert.deepEqual(page.problems, []);
  await context.close();
});

// A turn sends the ball on a wheel's top to the side it turns to, and on from there: from the
// left wheel's left cup into the left store, from a right cup into the next wheel's left cup.
async function assertTurned(page, turn, {way, gains, notInto}, what) {
  const before = await settled(page, wheelRow);
  await turn();
  await waitForChange(page, before, wheelRow, `${what}: the wheel turns`);
  const after = await settled(page, wheelRow);
  const [gained, wrong] = [changed(before, after, gains), changed(before, after, notInto)];
  assert.ok(gained > 100 && wrong < 20, `${what}: not ${way} (${gained} and ${wrong} pixels)`);
}

test(`${orientation}: a whole game by touch, and the name typed on the phone's keyboard kept`, async () => {
  const context = await web.browser.newContext(phone);
  const page = await openGame(context, web.site.url);
  await tap(page, startButton);
  const board = await untilBoard(page);

  // The first balls drop onto the three wheels' tops.
  await eventually('balls land on the wheels', async () => {
    const now = await gamePicture(page);
    return wheels.every(wheel => changed(board, now, wheel.top) > 100);
  });
  await assertTurned(page, () => tap(page, wheels[0].centre),
                     {way: 'counter-clockwise', gains: leftStore, notInto: wheels[1].leftCup},
                     'one finger');
  await assertTurned(page, () => twoFingerTap(page, wheels[2].centre),
                     {way: 'clockwise', gains: rightStore, notInto: wheels[1].rightCup},
                     'two fingers');
  await tapElement(page, '#direction');
  assert.equal(await page.locator('#direction').textContent(), '↻');
  await assertTurned(page, () => tap(page, wheels[1].centre),
                     {way: 'clockwise', gains: wheels[2].leftCup, notInto: wheels[0].rightCup},
                     'one finger, the direction switched');

  // −25 is Space: the wheels are cleared, the ball just passed on too.
  const full = await settled(page, wheelRow);
  await tapElement(page, '#touchbar [data-key="space"]');
  await waitForChange(page, full, wheels[2].leftCup, 'the wheels are cleared');

  // The menu from the bar, the help from the menu, and a tap anywhere ends the help.
  const beforeMenu = await gamePicture(page);
  await tapElement(page, '#touchbar [data-key="escape"]');
  await waitForChange(page, beforeMenu, menu, 'the menu opens', 500);
  const withMenu = await settled(page, menu);
  await tap(page, menuItems.help);
  await waitForChange(page, withMenu, whole, 'the help opens', 100_000);
  await settled(page);
  await tap(page, [320, 240]);
  const newBoard = await untilBoard(page);

  // Left alone, the game is lost: the lose screen waits for a key, and a tap is one.
  const lost = await untilLost(page);
  assert.ok(changed(newBoard, lost, whole) > 10_000);
  await tap(page, [320, 400]);

  // The name entry: the field takes the focus, so that the phone's keyboard comes up.
  await eventually('the name field has the focus', async () =>
    page.evaluate(() => document.activeElement?.id === 'name-field'));
  const field = await page.evaluate(() => {
    const input = document.getElementById('name-field');
    return {
      capitalize: input.getAttribute('autocapitalize'),
      correct: input.getAttribute('autocorrect'),
      font: parseFloat(getComputedStyle(input).fontSize),
      shown: input.getBoundingClientRect().height,
    };
  });
  assert.deepEqual([field.capitalize, field.correct], ['off', 'off']);
  assert.ok(field.font >= 16 && field.shown >= 44, `the field: ${JSON.stringify(field)}`);
  // The first place's line, where the name goes: its cells away from the blinking cursor.
  await settled(page, [0, 0, 640, 150]);
  const empty = await gamePicture(page);
  const cell = i => [231 + 10 * i, 153, 241 + 10 * i, 168];

  // As a phone's keyboard types: letters inserted, a word composed and corrected on the way,
  // Backspace and Enter as keys.
  const keyboard = await context.newCDPSession(page);
  const key = async (name, code) => {
    for (const type of ['rawKeyDown', 'keyUp']) {
      await keyboard.send('Input.dispatchKeyEvent', {type, key: name, code: name, windowsVirtualKeyCode: code});
    }
  };
  await page.keyboard.insertText('Zx');
  await key('Backspace', 8);
  for (const text of ['Ж', 'Жу', 'Жуп', 'Жу']) {
    await keyboard.send('Input.imeSetComposition', {text, selectionStart: text.length, selectionEnd: text.length});
  }
  await page.keyboard.insertText('Жук');
  await page.keyboard.insertText('7');
  const typed = await eventually('the name is on the screen', async () => {
    const now = await gamePicture(page);
    const cells = [0, 1, 2, 3, 4].map(i => changed(empty, now, cell(i)));
    return cells.every(count => count >= 8) && changed(empty, now, cell(6)) === 0 && now;
  });
  await key('Enter', 13);
  await eventually('the field gives up the focus', async () =>
    page.evaluate(() => document.activeElement?.id !== 'name-field'));
  const afterName = await untilBoard(page);
  assert.ok(changed(typed, afterName, whole) > 10_000);
  await eventually('the table is kept', async () => firstName(await keptTable(page)) === 'ZЖук7');

  // The top ten from the board's menu button: a tap there left no key behind, so it stays
  // open until the next tap.
  await tap(page, wheels[0].centre);
  await settled(page, wheels[0].area);
  const beforeTopTen = await gamePicture(page);
  await tap(page, boardMenuButton);
  await waitForChange(page, beforeTopTen, menu, 'the menu opens', 500);
  await settled(page, menu);
  await tap(page, menuItems.topTen);
  const shown = await untilTopTen(page);
  await new Promise(resolve => setTimeout(resolve, 1000));
  assert.equal(changed(shown, await gamePicture(page), whole), 0, 'the top ten closed by itself');

  // After a reload the same table shows the name.
  await page.reload();
  await untilTitle(page);
  await tap(page, startButton);
  await untilBoard(page);
  await tapElement(page, '#touchbar [data-key="escape"]');
  await eventually('the menu opens', async () => lit(await gamePicture(page), menu) > 2000);
  await settled(page, menu);
  await tap(page, menuItems.topTen);
  const again = await untilTopTen(page);
  assert.equal(changed(shown, again, topTen), 0, 'the top ten is not the same after the reload');
  await tap(page, [320, 240]);
  await untilBoard(page);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test(`${orientation}: two fingers a little apart are one two-finger tap, a finger after a held one a tap of its own`, async () => {
  const context = await web.browser.newContext(phone);
  const page = await openGame(context, web.site.url);
  await tap(page, startButton);
  await untilBoard(page);
  await watchTaps(page);
  const glass = await fingers(page);
  const [x, y] = wheels[1].centre;
  let seen = 0;
  const newTaps = async () => {
    const all = await tapsTold(page);
    const fresh = all.slice(seen);
    seen = all.length;
    return fresh;
  };

  // The second finger as fingers of one hand land, up to 150 ms after the first: the right
  // button, which turns clockwise (the whole game above), told as the second finger lands.
  // A busy machine may deliver the second finger later than asked, past the page's wait: a
  // case is tried up to three times and fails only when the page never takes it as one tap.
  for (const late of [0, 100, 150]) {
    let told;
    for (let attempt = 0; attempt < 3; ++attempt) {
      await settled(page, wheelRow);
      await glass.down(1, [x, y]);
      await new Promise(resolve => setTimeout(resolve, late));
      await glass.down(2, [x + 25, y + 15]);
      await glass.up(2);
      await glass.up(1);
      told = (await newTaps()).map(({button, by}) => [button, by]);
      if (JSON.stringify(told) === JSON.stringify([[2, 'pointerdown']])) break;
    }
    assert.deepEqual(told, [[2, 'pointerdown']],
                     `the second finger ${late} ms late: ${JSON.stringify(told)}`);
  }
  // One finger: the left button, counter-clockwise, told as it is lifted.
  await settled(page, wheelRow);
  await glass.down(1, [x, y]);
  await glass.up(1);
  assert.deepEqual((await newTaps()).map(({button, by}) => [button, by]), [[1, 'pointerup']]);

  // A finger held on the left wheel turns it once the page stops waiting for a second
  // finger; a tap on the right wheel meanwhile turns that one.
  await settled(page, wheelRow);
  await glass.down(1, wheels[0].centre);
  await eventually('the held finger is told', async () => (await tapsTold(page)).length > seen);
  assert.deepEqual((await newTaps()).map(({button, by}) => [button, by]), [[1, null]]);
  await settled(page, wheelRow);
  await watchArea(page, wheels[2].area);
  await glass.down(2, wheels[2].centre);
  await glass.up(2);
  const thumb = await newTaps();
  const [rightX] = await onWindow(page, wheels[2].centre);
  assert.equal(thumb.length, 1, `the second finger: ${JSON.stringify(thumb)}`);
  assert.deepEqual([thumb[0].button, thumb[0].by, Math.round(thumb[0].x)],
                   [1, 'pointerup', Math.round(rightX)]);
  await eventually('the right wheel turns, the first finger still held', () => areaChanged(page));
  await glass.up(1);
  await glass.done();
  assert.deepEqual(page.problems, []);
  await context.close();
});

test(`${orientation}: a tap just beside a small target clicks it`, async () => {
  const context = await web.browser.newContext(phone);
  const page = await openGame(context, web.site.url);
  // 12 CSS pixels off the start button is off it: the head, tapped next, turns on the title.
  await tapWindow(page, await beside(page, startButtonArea, -12));
  await watchArea(page, logo);
  await tap(page, head);
  await eventually('the head turns', () => areaChanged(page));
  assert.ok(!showsBoard(await gamePicture(page)), 'the game started');
  await tapWindow(page, await beside(page, startButtonArea, -6));
  const board = await untilBoard(page);

  // A ball into the left store, and 6 CSS pixels beside the store back out of it.
  await eventually('balls land on the wheels', async () =>
    changed(board, await gamePicture(page), wheels[0].top) > 100);
  const before = await settled(page, wheelRow);
  await tap(page, wheels[0].centre);
  await waitForChange(page, before, leftStore, 'the ball goes into the store');
  const stored = await settled(page, wheelRow);
  await tapWindow(page, await beside(page, leftStoreArea, -6));
  await waitForChange(page, stored, leftStore, 'the ball leaves the store');

  // The menu's top ten, 6 CSS pixels to its right.
  const beforeMenu = await gamePicture(page);
  await tapElement(page, '#touchbar [data-key="escape"]');
  await waitForChange(page, beforeMenu, menu, 'the menu opens', 500);
  await settled(page, menu);
  await tapWindow(page, await beside(page, menuItemAreas.topTen, 6));
  await untilTopTen(page);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('a desktop shows the touch bar and the touch help from its first touch on, the picture filling the stage',
     {skip: orientation !== 'portrait' && 'the same in either orientation'}, async () => {
  const context = await web.browser.newContext({viewport: {width: 1000, height: 800}});
  const page = await openGame(context, web.site.url);
  assert.equal(await page.locator('#touchbar').isVisible(), false, 'a touch bar without touch');
  assert.equal(await touchHelpShown(page), false, 'the touch help without touch');
  const fills = async () => {
    const stage = await page.locator('#stage').boundingBox();
    const box = await page.locator('#screen').boundingBox();
    return (stage.width - box.width < 2 || stage.height - box.height < 2) && box;
  };
  assert.ok(await fills(), 'the picture does not fill the stage');
  // A touch screen beside the mouse: its first touch, as the browser reports it.
  await page.evaluate(() => {
    const at = {pointerType: 'touch', pointerId: 7, isPrimary: true, clientX: 500, clientY: 400,
                bubbles: true, cancelable: true};
    document.getElementById('stage').dispatchEvent(new PointerEvent('pointerdown', at));
    document.getElementById('stage').dispatchEvent(new PointerEvent('pointerup', at));
  });
  await eventually('the touch bar shows', () => page.locator('#touchbar').isVisible());
  await eventually('the touch help shows', () => touchHelpShown(page));
  const filled = await eventually('the picture fills the stage', fills);
  assert.ok(filled.width > 640, `the picture is ${filled.width} px wide`);
  assert.equal(await page.locator('#controls .for-touch').isVisible(), true);
  await context.close();
});
