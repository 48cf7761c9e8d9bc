// A screen that waits for the player asks the browser for no turn of its own while nobody
// touches it, as the title does.
//   ZOMP_WEB_SITE  the folder that make web fills (index.html, zomp.js, ...)
// Exit code 77 (skipped) when Chromium or playwright-core is not installed.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {
  click, eventually, gamePicture, lit, menu, menuItems, openMenu, settled, startButton,
  untilBoard, untilTitle, untilTopTen,
} from './game_page.mjs';
import {pageTests} from './page_tests.mjs';

const web = await pageTests();

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// The still screens sleep until the page has news: no timer, no frame, no microtask while the
// player leaves them alone (the board, by contrast, wakes for its lamp and its balls).
test('the title, the menu, the top ten and the help wake the page for nothing while left alone', async () => {
  const context = await web.browser.newContext();
  const page = await context.newPage();
  await page.setViewportSize({width: 1000, height: 800});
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
  const turnsWhileStill = async () => {
    await sleep(1500);  // the lively second after the last input is over
    const before = await page.evaluate(() => window.zompTurns);
    await sleep(2000);
    return await page.evaluate(() => window.zompTurns) - before;
  };
  const turns = {};
  await untilTitle(page);
  await page.mouse.move(10, 10);
  turns.title = await turnsWhileStill();
  await click(page, startButton);
  await untilBoard(page);
  turns.board = await turnsWhileStill();
  await openMenu(page);
  turns.menu = await turnsWhileStill();
  await click(page, menuItems.topTen);
  await untilTopTen(page);
  turns['top ten'] = await turnsWhileStill();
  await page.keyboard.press('Enter');
  await untilBoard(page);
  await openMenu(page);
  await click(page, menuItems.help);
  await eventually('the help opens', async () => lit(await gamePicture(page), menu) === 0);
  await settled(page);
  turns.help = await turnsWhileStill();
  assert.ok(turns.board > 0, 'the board woke for nothing: the count misses the program\'s turns');
  delete turns.board;
  assert.deepEqual(turns, {title: 0, menu: 0, 'top ten': 0, help: 0});
  await context.close();
});
