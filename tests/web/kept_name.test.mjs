// A desktop player's name after a lost game, typed and ended with Enter, is kept by the
// browser at once: the tab is reloaded (not quit through the menu) and the top ten shows it,
// as zomp-script shows the same table.
//   ZOMP_WEB_SITE      the folder that make web fills (index.html, zomp.js, ...)
//   ZOMP_WEB_SCRIPT    the native zomp-script
//   ZOMP_WEB_PICTURES  the native game folder with the pictures
// Exit code 77 (skipped) when Chromium or playwright-core is not installed.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {
  assertSamePicture, click, coloured, eventually, firstName, gamePicture, keptTable, lit,
  loseFrameSide, menu, menuItems, openGame, scriptShot, settled, startButton, topTen, untilBoard,
  untilTitle,
} from './game_page.mjs';
import {pageTests} from './page_tests.mjs';

const web = await pageTests();


test('a name typed after a lost game is in the top ten after a reload', async () => {
  const context = await web.browser.newContext({viewport: {width: 1000, height: 800}});
  const page = await openGame(context, web.site.url);
  await click(page, startButton);
  await untilBoard(page);
  await eventually('the game is lost', async () =>
    coloured(await gamePicture(page), loseFrameSide, [0xAA, 0x55, 0x00]) > 500, 120_000);
  await settled(page);
  await page.keyboard.press('Space');  // any key goes on
  await eventually('the name entry opens', async () => lit(await gamePicture(page), topTen) > 20_000);
  await settled(page, [200, 200, 402, 391]);  // below the first place, where the cursor blinks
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
  await eventually('the top ten opens', async () => lit(await gamePicture(page), [0, 0, 640, 100]) === 0);
  const shown = await settled(page);
  const expected = scriptShot(table, ['wait 3', 'click 1 375 285', 'wait 1', 'key 27', 'wait 1',
                                      `click 1 ${menuItems.topTen.join(' ')}`, 'wait 3']);
  assertSamePicture(shown, expected, 'the top ten with the name after the reload');
  assert.deepEqual(page.problems, []);
  await context.close();
});
