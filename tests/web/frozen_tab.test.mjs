// A tab frozen by the browser (Page.setWebLifecycleState) while it holds the game hears the
// other tabs' question once it runs again: until then they wait and start nothing, then the
// frozen one saves the name being typed, as far as it was typed, and stops, and the tab that
// asked last starts with it.
//   ZOMP_WEB_SITE  the folder that make web fills (index.html, zomp.js, ...)
// Exit code 77 (skipped) when Chromium or playwright-core is not installed.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {
  click, keptTable, menuItems, openMenu, pageState, startButton, tableNames, untilBoard,
  untilNameEntry, untilState, untilTitle,
} from './game_page.mjs';
import {pageTests} from './page_tests.mjs';

const web = await pageTests({freezable: true});

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

async function openPage(context) {
  const page = await context.newPage();
  await page.setViewportSize({width: 1000, height: 800});
  page.problems = [];
  page.on('pageerror', error => page.problems.push(error.message));
  await page.goto(web.site.url);
  return page;
}

test('a tab frozen with the game hands it over once it runs again, to the tab that asked last', async () => {
  const context = web.chromium.browser.contexts()[0];
  const first = await openPage(context);
  await untilTitle(first);
  await click(first, startButton);
  await untilBoard(first);
  await openMenu(first);
  await click(first, menuItems.newGame);
  await untilNameEntry(first);
  await first.keyboard.type('Frost');
  const cdp = await context.newCDPSession(first);
  await cdp.send('Page.setWebLifecycleState', {state: 'frozen'});

  const second = await openPage(context);
  await untilState(second, 'elsewhere');
  await second.keyboard.press('Enter');
  await untilState(second, 'waiting');
  await sleep(3000);
  assert.equal(await pageState(second), 'waiting');
  assert.equal(await second.evaluate(() => Module.calledRun === true), false, 'the program started');

  // A third tab asks meanwhile: the game goes to the tab the player chose last.
  const third = await openPage(context);
  await untilState(third, 'elsewhere');
  await third.keyboard.press('Enter');
  await untilState(second, 'elsewhere');

  await cdp.send('Page.setWebLifecycleState', {state: 'active'});
  await untilState(first, 'handed-over');
  await untilTitle(third);
  assert.equal(await pageState(second), 'elsewhere');
  assert.equal(tableNames(await keptTable(third))[0], 'Frost');
  assert.deepEqual([...first.problems, ...second.problems, ...third.problems], []);
  await cdp.detach();
  for (const page of [third, second, first]) await page.close();
});
