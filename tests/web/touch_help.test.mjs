// How to play by touch: a panel that a touch screen shows once a visit, on a phone held either
// way and on a tablet, and again at the touch bar's "?"; in Russian and in English; the tap
// that closes it is not the game's, it never covers a name being typed, and a still screen
// under it stays still.
//   ZOMP_WEB_SITE  the folder that make web fills (index.html, zomp.js, ...)
// Exit code 77 (skipped) when Chromium or playwright-core is not installed.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {
  assertSamePicture, closeTouchHelp, eventually, menuItems, settled, startButton, tap, tapElement,
  tapsTold, touchHelpShown, untilBoard, untilNameEntry, untilTitle, watchTaps,
} from './game_page.mjs';
import {pageTests} from './page_tests.mjs';

const web = await pageTests();

const screens = [
  {width: 390, height: 844, deviceScaleFactor: 3},
  {width: 844, height: 390, deviceScaleFactor: 3},
  {width: 1024, height: 768, deviceScaleFactor: 2},
];
const touchContext = ({width, height, deviceScaleFactor}) =>
  web.browser.newContext({viewport: {width, height}, deviceScaleFactor, hasTouch: true, isMobile: true});

// What the panel says, line by line in each language, and whether all of it is in view.
const panel = page => page.evaluate(() => {
  const help = document.getElementById('touch-help');
  const sheet = help.querySelector('.sheet');
  const box = sheet.getBoundingClientRect();
  const texts = language => [...help.querySelectorAll(`[lang="${language}"]`)].map(e => e.textContent);
  return {
    ru: texts('ru'), en: texts('en'), keys: [...help.querySelectorAll('dt')].map(e => e.textContent),
    whole: sheet.scrollHeight <= sheet.clientHeight && sheet.scrollWidth <= sheet.clientWidth &&
           box.top >= 0 && box.left >= 0 && box.bottom <= innerHeight && box.right <= innerWidth,
  };
});

for (const screen of screens) {
  const size = `${screen.width}x${screen.height}`;
  test(`${size}: the touch help shows once a visit and at "?", and its closing tap is its own`, async () => {
    const context = await touchContext(screen);
    const page = await context.newPage();
    const problems = [];
    page.on('pageerror', error => problems.push(error.message));
    await page.goto(web.site.url);
    await untilTitle(page);
    assert.ok(await touchHelpShown(page), 'the first page of a visit does not tell how to play');
    const said = await panel(page);
    assert.ok(said.whole, 'the panel is cut');
    assert.deepEqual(said.keys, ['●', '●●', '↺ ↻', '−25', 'Menu', 'Enter', '?']);
    for (const [ru, en] of [['Касание колеса', 'A tap on a wheel'], ['Два пальца', 'Two fingers'],
                            ['Меняет их местами', 'Swaps the two'], ['25 очков', '25 points'],
                            ['Меню игры', 'menu'], ['заканчивает имя', 'ends a name'],
                            ['Коснитесь, чтобы закрыть', 'Tap to close']]) {
      assert.ok(said.ru.some(text => text.includes(ru)), `no Russian "${ru}"`);
      assert.ok(said.en.some(text => text.includes(en)), `no English "${en}"`);
    }

    // The tap that closes it lands on the start button, and the game hears nothing of it.
    const title = await settled(page);
    await watchTaps(page);
    await tap(page, startButton);
    await eventually('the panel closes', async () => !await touchHelpShown(page));
    await new Promise(resolve => setTimeout(resolve, 1000));
    assertSamePicture(await settled(page), title, 'the title after the closing tap');
    assert.deepEqual(await tapsTold(page), [], 'the game was told of the closing tap');

    // The "?" of the touch bar, a key of 44 CSS pixels at least, shows it again.
    const key = await page.locator('#help-key').boundingBox();
    assert.ok(key.width >= 44 && key.height >= 44, `"?" is ${key.width} x ${key.height}`);
    await tapElement(page, '#help-key');
    await eventually('"?" shows the panel', () => touchHelpShown(page));
    await closeTouchHelp(page);
    assert.deepEqual(await tapsTold(page), []);

    // Once a visit: a reload does not show it.
    await page.reload();
    await untilTitle(page);
    await new Promise(resolve => setTimeout(resolve, 500));
    assert.equal(await touchHelpShown(page), false, 'the panel shows twice in a visit');
    await tap(page, startButton);
    await untilBoard(page);
    assert.deepEqual(problems, []);
    await context.close();
  });
}

test('the touch help leaves a still title still, and never covers a name being typed', async () => {
  const context = await touchContext(screens[0]);
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.zompTurns = 0;
    for (const name of ['setTimeout', 'setInterval', 'requestAnimationFrame', 'queueMicrotask']) {
      const asked = window[name];
      window[name] = (...args) => {
        ++window.zompTurns;
        return asked.apply(window, args);
      };
    }
  });
  await page.goto(web.site.url);
  await untilTitle(page);
  assert.ok(await touchHelpShown(page));
  await new Promise(resolve => setTimeout(resolve, 1500));
  const before = await page.evaluate(() => window.zompTurns);
  await new Promise(resolve => setTimeout(resolve, 2000));
  assert.equal(await page.evaluate(() => window.zompTurns) - before, 0, 'the page woke under the panel');
  await closeTouchHelp(page);

  // The menu's quit after a game of no points: the name entry of the first place.
  await tap(page, startButton);
  await untilBoard(page);
  await tapElement(page, '#touchbar [data-key="escape"]');
  await new Promise(resolve => setTimeout(resolve, 1500));
  await tap(page, menuItems.quit);
  await untilNameEntry(page);
  await tapElement(page, '#help-key');
  await new Promise(resolve => setTimeout(resolve, 500));
  assert.equal(await touchHelpShown(page), false, 'the panel covers the name');
  assert.ok(await page.locator('#name-form').isVisible(), 'the name field is gone');
  await context.close();
});
