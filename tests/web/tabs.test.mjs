// One game a browser: a second tab of the page says that the game is open in another one and
// starts nothing; taking it over stops the first, which saves and says so, and the second
// starts with the table the first saved, a name typed there included (one being typed too, as
// far as it was typed). A tab closed or crashed lets a new one start at once, one whose page
// script failed while its program plays does not; a browser without Web Locks plays in every
// tab as before.
//   ZOMP_WEB_SITE      the folder that make web fills (index.html, zomp.js, ...)
//   ZOMP_WEB_SCRIPT    the native zomp-script
//   ZOMP_WEB_PICTURES  the native game folder with the pictures
//   ZOMP_WEB_PLACES    the places on the game's screen (game-places.json of the native build)
// Exit code 77 (skipped) when Chromium or playwright-core is not installed.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {
  assertSamePicture, click, eventually, keptTable, menuItems, noteText, openGame, openMenu,
  pageState, scriptShot, startButton, tableNames, untilBoard, untilNameEntry, untilState,
  untilTitle, untilTopTen,
} from './game_page.mjs';
import {pageTests} from './page_tests.mjs';

const web = await pageTests();

const viewport = {width: 1000, height: 800};
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// A tab that opens the page and shows whatever it shows, the game or a note.
async function openTab(context) {
  const page = await context.newPage();
  page.problems = [];
  page.on('pageerror', error => page.problems.push(error.message));
  await page.goto(web.site.url);
  return page;
}

// A game of no points offered from the menu: its name entry opens in the table's first place.
async function newGameToNameEntry(page) {
  await openMenu(page);
  await click(page, menuItems.newGame);
  await untilNameEntry(page);
}

async function assertPlaysNothing(page) {
  await sleep(1000);  // time enough for a program that would start
  assert.deepEqual(await page.evaluate(() => ({
    started: Module.calledRun === true, screen: document.body.dataset.graphics ?? null,
  })), {started: false, screen: null});
}

test('a second tab waits for the first, which saves its names when the second takes over', async () => {
  const context = await web.browser.newContext({viewport});
  const first = await openGame(context, web.site.url);
  await click(first, startButton);
  await untilBoard(first);
  await newGameToNameEntry(first);
  await first.keyboard.type('Anna');
  await first.keyboard.press('Enter');
  await untilBoard(first);

  const second = await openTab(context);
  await untilState(second, 'elsewhere');
  const note = await noteText(second);
  assert.match(note, /Игра открыта в другой вкладке/);
  assert.match(note, /The game is open in another tab/);
  assert.match(await second.locator('#take-over').innerText(), /Play here/);
  await assertPlaysNothing(second);
  assert.equal(await pageState(first), 'running');

  // A name half typed when the other tab takes over is kept as far as it was typed.
  await newGameToNameEntry(first);
  await first.keyboard.type('Bo');
  await second.keyboard.press('Enter');
  await untilState(first, 'handed-over');
  const left = await noteText(first);
  assert.match(left, /Игра продолжается в другой вкладке/);
  assert.match(left, /The game went on in another tab/);
  assert.match(await first.locator('#take-over').innerText(), /Play here again/);
  await untilTitle(second);

  const table = await keptTable(second);
  assert.deepEqual(tableNames(table).slice(0, 3), ['Bo', 'Anna', '']);
  await click(second, startButton);
  await untilBoard(second);
  await openMenu(second);
  await click(second, menuItems.topTen);
  const shown = await untilTopTen(second);
  const expected = scriptShot(table, ['wait 3', 'click 1 375 285', 'wait 1', 'key 27', 'wait 1',
                                      `click 1 ${menuItems.topTen.join(' ')}`, 'wait 3']);
  assertSamePicture(shown, expected, 'the second tab\'s top ten');

  // The first tab takes the game back the same way, with its button or Enter.
  await first.keyboard.press('Enter');
  await untilState(second, 'handed-over');
  await untilTitle(first);
  assert.deepEqual(tableNames(await keptTable(first)).slice(0, 2), ['Bo', 'Anna']);
  assert.deepEqual([...first.problems, ...second.problems], []);
  await context.close();
});

// Ways for the tab that plays to go without a word.
const ends = [
  {how: 'closed', end: page => page.close()},
  {
    how: 'crashed',
    end: async page => {
      const cdp = await page.context().newCDPSession(page);
      const crashed = new Promise(resolve => page.once('crash', resolve));
      cdp.send('Page.crash').catch(() => {});  // never answered: the tab is gone
      await crashed;
    },
  },
];

for (const {how, end} of ends) {
  test(`a tab ${how} while it plays lets the next start at once`, async () => {
    const context = await web.browser.newContext({viewport});
    // Every state each page was in, from its first line on.
    await context.addInitScript(() => {
      window.states = [];
      new MutationObserver(() => window.states.push(document.body.dataset.state))
        .observe(document, {subtree: true, attributeFilter: ['data-state']});
    });
    const playing = await openGame(context, web.site.url);
    const waiting = await openTab(context);
    await untilState(waiting, 'elsewhere');
    await end(playing);

    const next = await openTab(context);
    await untilTitle(next);
    assert.ok(!(await next.evaluate(() => window.states)).includes('elsewhere'), 'a note was shown');
    await next.close();
    // The tab that showed the note takes the game at a word: nobody has to save.
    await waiting.keyboard.press('Enter');
    await untilTitle(waiting);
    assert.deepEqual([...next.problems, ...waiting.problems], []);
    await context.close();
  });
}

test('a tab whose page script failed still holds the game its program plays', async () => {
  const context = await web.browser.newContext({viewport});
  const first = await openGame(context, web.site.url);
  await click(first, startButton);
  await untilBoard(first);
  await first.evaluate(() => setTimeout(() => { throw new Error('a stray error'); }));
  await untilState(first, 'failed');
  assert.deepEqual(first.problems, ['a stray error']);

  const second = await openTab(context);
  await untilState(second, 'elsewhere');
  await second.keyboard.press('Enter');
  await untilState(first, 'handed-over');
  await untilTitle(second);
  assert.deepEqual(second.problems, []);
  await context.close();
});

test('a browser without Web Locks plays in every tab as before', async () => {
  const context = await web.browser.newContext({viewport});
  await context.addInitScript(() => {
    Object.defineProperty(Navigator.prototype, 'locks', {get: () => undefined});
  });
  const first = await openGame(context, web.site.url);
  const second = await openGame(context, web.site.url);
  assert.deepEqual([await pageState(first), await pageState(second)], ['running', 'running']);
  await context.close();
});
