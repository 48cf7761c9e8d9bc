// A desktop player's name after a lost game, typed and ended with Enter, is kept by the
// browser at once: the tab is reloaded (not quit through the menu) and the top ten shows it,
// as zomp-script shows the same table.
//   ZOMP_WEB_SITE      the folder that make web fills (index.html, zomp.js, ...)
//   ZOMP_WEB_SCRIPT    the native zomp-script
//   ZOMP_WEB_PICTURES  the native game folder with the pictures
//   ZOMP_WEB_PLACES    the places on the game's screen (game-places.json of the native build)
// Exit code 77 (skipped) when Chromium or playwright-core is not installed.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {
  assertSamePicture, click, eventually, firstName, gamePicture, keptTable, lit, menu, menuItems,
  openGame, scriptShot, settled, startButton, untilBoard, untilLost, untilNameEntry, untilTitle,
  untilTopTen,
} from './game_page.mjs';
import {pageTests} from './page_tests.mjs';

const web = await pageTests();


test('a name typed after a lost game is in the top ten after a reload', async () => {
  const context = await web.browser.newContext({viewport: {width: 1000, height: 800}});
  const page = await openGame(context, web.site.url);
  await click(page, startButton);
  await untilBoard(page);
  await untilLost(page);
  await page.keyboard.press('Space');  // any key goes on
  await untilNameEntry(page);
  await page.keyboard.type('Lost1');
  await page.keyboard.press('Enter');
  await untilBoard(page);
  const table = await eventually('the table is kept', async () => {
    const kept = await keptTable(page);
    return firstName(kept) === 'Lost1' && kept;
  });

  await page.reload();
  await untilTitle(page);
  await click(page, startButton);
  await untilBoard(page);
  await page.keyboard.press('Escape');
  await eventually('the menu opens', async () => lit(await gamePicture(page), menu) > 2000);
  await settled(page, menu);
  await click(page, menuItems.topTen);
  const shown = await untilTopTen(page);
  const expected = scriptShot(table, ['wait 3', 'click 1 375 285', 'wait 1', 'key 27', 'wait 1',
                                      `click 1 ${menuItems.topTen.join(' ')}`, 'wait 3']);
  assertSamePicture(shown, expected, 'the top ten with the name after the reload');
  assert.deepEqual(page.problems, []);
  await context.close();
});
