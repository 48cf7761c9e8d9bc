// The page's language: the browser's languages choose it, as the hosts' rule has it; the switch
// РУ / EN in the header, and in the touch panel where a phone on its side folds the header
// away, starts the game again in the other at once on the title and asks first during a game;
// the browser keeps the choice.
//   ZOMP_WEB_SITE      the folder that make web fills (index.html, zomp.js, ...)
//   ZOMP_WEB_SCRIPT    the native zomp-script, which draws the title in either language
//   ZOMP_WEB_PICTURES  the native build's pictures, both sets
// Exit code 77 (skipped) when Chromium or playwright-core is not installed.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {
  assertSamePicture, changed, click, eventually, logo, menu, openMenu, scriptShot, startButton,
  tapElement, touchHelpShown, untilBoard, untilTitle,
} from './game_page.mjs';
import {pageTests} from './page_tests.mjs';

const web = await pageTests();

const titles = {ru: scriptShot(null, ['wait 3'], 'ru'), en: scriptShot(null, ['wait 3'], 'en')};
const viewport = {width: 1000, height: 800};
// A click in the first moments of the title can go unheard (the page is busy with the
// program's start): the switch is pressed once the title has stood a while.
const standing = () => new Promise(resolve => setTimeout(resolve, 1500));

// The title's picture is that of `language`'s set, and the page's own name and the switch say it.
async function expectTitleIn(page, language, what) {
  const shown = await untilTitle(page);
  assertSamePicture(shown, titles[language], `${what}: the title's picture`, logo);
  assert.equal(await page.evaluate(() => document.body.dataset.language), language, what);
  assert.equal(await page.evaluate(() => document.documentElement.lang), language, what);
  const name = language === 'en' ? 'ZOMP Sorter' : 'Сортировщик ZOMP';
  assert.equal(await page.title(), name, what);
}

// The page reloads in `language`; what is asked of the page on its way is asked again.
function startsAgainIn(page, language) {
  return eventually(`the page starts again in ${language}`, async () =>
    await page.evaluate(() => document.body.dataset.language).catch(() => null) === language);
}

test('the two sets\' titles differ where the page tells them apart', () => {
  assert.ok(changed(titles.ru, titles.en, logo) > 1000, 'the English title is the Russian one');
});

test('the first of the browser\'s languages that the game speaks chooses its pictures', async () => {
  const cases = [
    {languages: ['en-US'], language: 'en'},
    {languages: ['ru'], language: 'ru'},
    {languages: ['de-DE', 'uk', 'en'], language: 'ru'},
    {languages: ['fr-FR', 'de'], language: 'en'},
  ];
  for (const {languages, language} of cases) {
    const context = await web.browser.newContext({viewport, locale: languages[0]});
    await context.addInitScript(list => {
      Object.defineProperty(navigator, 'languages', {get: () => list});
    }, languages);
    const page = await context.newPage();
    await page.goto(web.site.url);
    await expectTitleIn(page, language, languages.join(','));
    await context.close();
  }
});

// The page carries most of the English set as its differences from the Russian one: the menu
// over the board is one of those made again.
test('the English menu on the page is the scripted machine\'s', async () => {
  const context = await web.browser.newContext({viewport, locale: 'en-US'});
  const page = await context.newPage();
  await page.goto(web.site.url);
  await expectTitleIn(page, 'en', 'an English browser');
  await click(page, startButton);
  await untilBoard(page);
  const shown = await openMenu(page);
  const expected = scriptShot(null, ['wait 3', `click 1 ${startButton.join(' ')}`, 'wait 1',
                                     'key 27', 'wait 1'], 'en');
  assertSamePicture(shown, expected, 'the English menu', menu);
  await context.close();
});

test('the switch on the title starts again in the other language at once, kept over a reload', async () => {
  const context = await web.browser.newContext({viewport, locale: 'en-US'});
  const page = await context.newPage();
  let asked = 0;
  page.on('dialog', dialog => {
    ++asked;
    dialog.dismiss();
  });
  await page.goto(web.site.url);
  await expectTitleIn(page, 'en', 'an English browser');
  await standing();
  await page.locator('header .language-switch').click();
  await startsAgainIn(page, 'ru');
  await expectTitleIn(page, 'ru', 'switched');
  await page.reload();
  await expectTitleIn(page, 'ru', 'reloaded');
  assert.equal(await page.evaluate(() => localStorage.getItem('zomp-language')), 'ru');
  assert.equal(asked, 0, 'the title lost nothing, yet the page asked');
  await context.close();
});

test('during a game the switch asks first, and a no keeps the game', async () => {
  const context = await web.browser.newContext({viewport});
  const page = await context.newPage();
  const answers = [false, true];
  const questions = [];
  page.on('dialog', dialog => {
    questions.push(dialog.message());
    if (answers.shift()) dialog.accept(); else dialog.dismiss();
  });
  await page.goto(web.site.url);
  await expectTitleIn(page, 'ru', 'a Russian browser');
  await click(page, startButton);
  await untilBoard(page);
  await page.locator('header .language-switch').click();
  await eventually('the page asks', async () => questions.length === 1);
  await new Promise(resolve => setTimeout(resolve, 500));
  assert.equal(await page.evaluate(() => localStorage.getItem('zomp-language')), null);
  await untilBoard(page);  // the game goes on
  await page.locator('header .language-switch').click();
  await startsAgainIn(page, 'en');
  assert.match(questions[1], /English/);
  await expectTitleIn(page, 'en', 'switched during a game');
  await context.close();
});

test('a phone on its side, its header folded away, finds the switch in the touch panel', async () => {
  const context = await web.browser.newContext({
    viewport: {width: 844, height: 390}, hasTouch: true, isMobile: true, locale: 'en-US',
  });
  const page = await context.newPage();
  await page.goto(web.site.url);
  await untilTitle(page);
  assert.equal(await page.locator('header').isVisible(), false, 'the header shows');
  await eventually('the touch panel shows', () => touchHelpShown(page));
  await standing();
  await tapElement(page, '#touch-help .language-switch');
  await startsAgainIn(page, 'ru');
  await expectTitleIn(page, 'ru', 'switched by touch');
  await context.close();
});
