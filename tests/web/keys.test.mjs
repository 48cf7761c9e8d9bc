// The whole game on the page with keys alone, as in the window: no pointer from the title to a
// lost game, the name and the top ten; each key presses where the click would, by the key's
// place whatever the layout, and the game's arrow is drawn on the canvas where it pressed
// until the mouse moves. Keys held with Ctrl stay the browser's.
//   ZOMP_WEB_SITE      the folder that make web fills (index.html, zomp.js, ...)
//   ZOMP_WEB_SCRIPT    the native zomp-script
//   ZOMP_WEB_PICTURES  the native game folder with the pictures
//   ZOMP_WEB_PLACES    the places on the game's screen (game-places.json of the native build)
// Exit code 77 (skipped) when Chromium or playwright-core is not installed.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {
  areaChanged, arrowRows, assertSamePicture, changed, eventually, firstName, gamePicture, keptTable,
  lit, menu, menuItems, openGame, openMenu, scriptShot, settled, startButton, storeKeys, topTen,
  untilBoard, untilLost, untilNameEntry, untilTopTen, watchArea, wheels,
} from './game_page.mjs';
import {pageTests} from './page_tests.mjs';

const web = await pageTests();

const viewport = {width: 1000, height: 800};
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// Whether the canvas shows the game's arrow with its tip at `tip`, every one of its pixels.
function arrowAt(shot, [x, y]) {
  return arrowRows.every((row, dy) => [...row].every((c, dx) => {
    if (c === '.') return true;
    const i = ((y + dy) * 640 + x + dx) * 3;
    const level = c === 'X' ? 0 : 0xFF;
    return shot.rgb[i] === level && shot.rgb[i + 1] === level && shot.rgb[i + 2] === level;
  }));
}

// The screen pixels the arrow covers with its tip at `tip`.
const arrowBox = ([x, y]) => [x, y, x + arrowRows[0].length, y + arrowRows.length];

// The wheels below their top balls, where only a turn draws: a ball that drops from its column
// lands in the top place.
const belowTops = column =>
  [wheels[column].area[0], wheels[column].top[3], wheels[column].area[2], wheels[column].area[3]];

// The browser's cursor over the canvas.
const cssCursor = page => page.evaluate(() => document.getElementById('screen').style.cursor);

async function untilHelp(page) {
  await eventually('the help opens', async () => lit(await gamePicture(page), menu) === 0);
  return settled(page);
}

// A board with a new game from the help, reached by keys: the wheels are empty.
async function freshBoard(page) {
  await openMenu(page);
  await page.keyboard.press('3');
  await untilHelp(page);
  await page.keyboard.press('x');
  return untilBoard(page);
}

test('a whole game with keys alone, from the title to a lost game, the name and the top ten', async () => {
  const context = await web.browser.newContext({viewport});
  await context.addInitScript(() => {
    window.zompPointerEvents = 0;
    for (const type of ['pointerdown', 'pointermove', 'pointerup', 'mousedown', 'mousemove', 'click']) {
      window.addEventListener(type, () => ++window.zompPointerEvents, true);
    }
  });
  const page = await openGame(context, web.site.url);

  // The title: Enter presses the start button, and the arrow shows there on the board.
  await page.keyboard.press('Enter');
  let shot = await untilBoard(page);
  assert.ok(arrowAt(shot, startButton), 'the arrow is not where Enter pressed');
  assert.equal(await cssCursor(page), 'none', 'the browser\'s cursor shows a second arrow');

  // A S D and Q W E turn the wheel under them, Z and C press on the stores; the arrow follows.
  const presses = [['a', 0], ['s', 1], ['d', 2], ['q', 0], ['w', 1], ['e', 2]];
  for (const [key, column] of presses) {
    await watchArea(page, belowTops(column));
    await page.keyboard.press(key);
    await eventually(`${key} turns wheel ${column}`, () => areaChanged(page));
    shot = await settled(page, wheels[column].area);
    assert.ok(arrowAt(shot, wheels[column].centre), `the arrow is not where ${key} pressed`);
  }
  for (const [key, store] of [['z', 0], ['c', 1]]) {
    await page.keyboard.press(key);
    await eventually(`the arrow goes where ${key} pressed`, async () =>
      arrowAt(await gamePicture(page), storeKeys[store]));
  }

  // The menu: the arrows move the arrow from item to item and press nothing; 3 is the help.
  const withMenu = await openMenu(page);
  for (const [key, item] of [['ArrowDown', 'newGame'], ['ArrowDown', 'topTen'], ['ArrowUp', 'newGame']]) {
    await page.keyboard.press(key);
    shot = await eventually(`${key} moves the arrow to ${item}`, async () => {
      const now = await gamePicture(page);
      return arrowAt(now, menuItems[item]) && now;
    });
    // Only the arrow changed: the menu is still open.
    const around = arrowBox(menuItems[item]);
    assert.equal(changed(withMenu, shot, menu) - changed(withMenu, shot, around), 0,
                 `${key} changed more than the arrow`);
  }
  await page.keyboard.press('3');
  await untilHelp(page);
  await page.keyboard.press('x');  // any key goes back, with a new game
  await untilBoard(page);

  // A board left alone is lost; the lose screen, the name and its Enter are the game's keys.
  await untilLost(page);
  await page.keyboard.press('Space');
  await untilNameEntry(page);
  await page.keyboard.type('Keys');
  await page.keyboard.press('Enter');
  await untilBoard(page);
  const table = await eventually('the table is kept', async () => {
    const kept = await keptTable(page);
    return firstName(kept) === 'Keys' && kept;
  });

  // The top ten from the menu's 2 shows the name, as zomp-script does; Enter goes on.
  await openMenu(page);
  await page.keyboard.press('2');
  shot = await untilTopTen(page);
  const expected = scriptShot(table, ['wait 3', 'click 1 375 285', 'wait 1', 'key 27', 'wait 1',
                                      `click 1 ${menuItems.topTen.join(' ')}`, 'wait 3']);
  assertSamePicture(shot, expected, 'the top ten with the name', topTen);
  assert.ok(arrowAt(shot, menuItems.topTen), 'the arrow is not where 2 pressed');
  await page.keyboard.press('Enter');
  await untilBoard(page);

  assert.equal(await page.evaluate(() => window.zompPointerEvents), 0, 'a pointer was used');
  assert.deepEqual(page.problems, []);
  await context.close();
});

// The first picture of wheel 0 that the canvas paints after `press`: the pose a turn starts with
// (30 degrees counter-clockwise, 60 clockwise), as its colours, with the wheel still empty. The
// arrow over the wheel's middle is left out: where the key put it, it comes before the turn.
async function firstPose(page, press) {
  await page.evaluate(([[left, top, right, bottom], [arrowLeft, arrowTop, arrowRight, arrowBottom]]) => {
    const screen = Module.zompScreen;
    const rows = () => {
      const all = [];
      for (let y = top; y < bottom; ++y) {
        for (let x = left; x < right; ++x) {
          const underArrow = x >= arrowLeft && x < arrowRight && y >= arrowTop && y < arrowBottom;
          if (!underArrow) all.push(screen.words[y * 640 + x]);
        }
      }
      return all;
    };
    const before = rows();
    window.zompPose = null;
    const paint = screen.zompPaint ??= screen.paint;
    screen.paint = (...rectangle) => {
      paint(...rectangle);
      if (window.zompPose) return;
      const now = rows();
      if (now.some((word, i) => word !== before[i])) window.zompPose = now;
    };
  }, [belowTops(0), arrowBox(wheels[0].centre)]);
  await press();
  const pose = await eventually('the wheel turns', () => page.evaluate(() => window.zompPose));
  await settled(page, wheels[0].area);
  return pose;
}

// How many pictures of the area the canvas paints from now on, each other than the one before.
async function countSteps(page, [left, top, right, bottom]) {
  await page.evaluate(([left, top, right, bottom]) => {
    const screen = Module.zompScreen;
    const rows = () => {
      const all = [];
      for (let y = top; y < bottom; ++y) all.push(...screen.words.subarray(y * 640 + left, y * 640 + right));
      return all;
    };
    let last = rows();
    window.zompSteps = 0;
    const paint = screen.zompPaint ??= screen.paint;
    screen.paint = (...rectangle) => {
      paint(...rectangle);
      const now = rows();
      if (now.some((word, i) => word !== last[i])) ++window.zompSteps;
      last = now;
    };
  }, [left, top, right, bottom]);
}

// A key as a browser sends it from a layout: the character in `key`, the place in `code`.
async function pressFromLayout(page, key, code) {
  const keyboard = await page.context().newCDPSession(page);
  for (const type of ['keyDown', 'keyUp']) {
    await keyboard.send('Input.dispatchKeyEvent', {type, key, code, text: type === 'keyDown' ? key : undefined});
  }
  await keyboard.detach();
}

test('a Russian layout\'s ф turns the left wheel as A does, a held key turns on, Ctrl+A stays the browser\'s', async () => {
  const context = await web.browser.newContext({viewport});
  const page = await openGame(context, web.site.url);
  await page.keyboard.press('Enter');
  await untilBoard(page);

  const latin = await firstPose(page, () => pressFromLayout(page, 'a', 'KeyA'));
  await freshBoard(page);
  const russian = await firstPose(page, () => pressFromLayout(page, 'ф', 'KeyA'));
  await freshBoard(page);
  const clockwise = await firstPose(page, () => pressFromLayout(page, 'й', 'KeyQ'));
  assert.ok(latin.some((word, i) => word !== clockwise[i]), 'the poses tell no direction');
  assert.deepEqual(russian, latin, 'ф on the A key turns the wheel otherwise than A');

  // A key held down is a button held down: the wheel turns again as each turn ends, and stops
  // once the key comes up.
  await settled(page, belowTops(1));
  await countSteps(page, belowTops(1));
  await page.keyboard.down('s');
  await sleep(1000);
  await page.keyboard.up('s');
  const held = await page.evaluate(() => window.zompSteps);
  assert.ok(held >= 6, `the held S turned the wheel ${held / 3} times in a second`);
  await settled(page, belowTops(1));
  await countSteps(page, belowTops(1));
  await sleep(700);
  assert.equal(await page.evaluate(() => window.zompSteps), 0, 'the wheel turns on after S came up');
  // So does a key held while the page loses the focus: its keyup goes elsewhere.
  await page.keyboard.down('s');
  await sleep(500);
  await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
  await settled(page, belowTops(1));
  await countSteps(page, belowTops(1));
  await sleep(700);
  assert.equal(await page.evaluate(() => window.zompSteps), 0, 'the wheel turns on after the blur');
  await page.keyboard.up('s');

  // Ctrl+A: no wheel turns, no arrow moves, and the browser gets the key.
  await page.evaluate(() => {
    window.kept = null;
    window.addEventListener('keydown', event => { window.kept = event.defaultPrevented; });
  });
  const before = await gamePicture(page);
  await watchArea(page, [...belowTops(0).slice(0, 2), ...belowTops(2).slice(2)]);
  await page.keyboard.press('Control+A');
  await sleep(1000);
  assert.equal(await areaChanged(page), false, 'Ctrl+A turned a wheel');
  assert.ok(arrowAt(await gamePicture(page), wheels[1].centre) && arrowAt(before, wheels[1].centre),
            'Ctrl+A moved the arrow');
  assert.equal(await page.evaluate(() => window.kept), false, 'Ctrl+A is kept from the browser');
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('the mouse takes the arrow back from the keys', async () => {
  const context = await web.browser.newContext({viewport});
  const page = await openGame(context, web.site.url);
  await page.keyboard.press('Enter');
  await untilBoard(page);
  const withMenu = await openMenu(page);
  await page.keyboard.press('ArrowDown');
  await eventually('the arrow is drawn on the first item', async () =>
    arrowAt(await gamePicture(page), menuItems.newGame));
  assert.equal(await cssCursor(page), 'none');

  // The mouse moves over the picture: the drawn arrows go, the browser's cursor is the arrow.
  const box = await page.locator('#screen').boundingBox();
  await page.mouse.move(box.x + box.width * 0.9, box.y + box.height * 0.1);
  await page.mouse.move(box.x + box.width * 0.9 + 5, box.y + box.height * 0.1 + 5);
  const shot = await eventually('the drawn arrow goes', async () => {
    const now = await gamePicture(page);
    return changed(withMenu, now, menu) === 0 && now;
  });
  assert.ok(!arrowAt(shot, startButton), 'the arrow Enter put is still drawn');
  assert.match(await cssCursor(page), /^url\(/, 'the browser\'s cursor is not the game\'s arrow');
  await context.close();
});
