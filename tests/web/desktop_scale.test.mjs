// The page on a desktop fills its stage, as on a phone: square pixels where a whole factor
// fills nearly all of it, the next whole factor scaled smoothly down otherwise; a click lands
// on the game pixel under it at that scale; F10 keeps to whole factors, and the browser keeps
// that choice for the next visit.
//   ZOMP_WEB_SITE  the folder that make web fills (index.html, zomp.js, ...)
// Exit code 77 (skipped) when Chromium or playwright-core is not installed.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {
  click, eventually, gamePicture, openGame, settled, showsBoard, startButton, startButtonArea,
  touchHelpShown, untilBoard, untilTitle,
} from './game_page.mjs';
import {pageTests} from './page_tests.mjs';

const web = await pageTests();

const viewport = {width: 1366, height: 768};

// The canvas's box on the page, the stage's, and how the canvas is drawn.
const layout = page => page.evaluate(() => {
  const canvas = document.getElementById('screen');
  const box = canvas.getBoundingClientRect();
  const stage = document.getElementById('stage').getBoundingClientRect();
  return {
    box: [box.left, box.top, box.width, box.height], stage: [stage.width, stage.height],
    pixels: [canvas.width, canvas.height], rendering: getComputedStyle(canvas).imageRendering,
  };
});

test('a 1366 x 768 page fills its stage, and a click lands on the game pixel under it', async () => {
  const context = await web.browser.newContext({viewport});
  const page = await openGame(context, web.site.url);
  const {box: [, , width, height], stage, pixels, rendering} = await layout(page);
  assert.ok(height >= 0.95 * stage[1] || width >= 0.95 * stage[0],
            `the picture is ${width} x ${height} on a stage of ${stage}`);
  assert.ok(Math.abs(width * 3 - height * 4) <= 4, 'the picture is not 4:3');
  // No whole factor comes near: twice the screen, scaled smoothly down.
  assert.deepEqual(pixels, [1280, 960]);
  assert.equal(rendering, 'auto');
  assert.equal(await touchHelpShown(page), false, 'a mouse page tells how to play by touch');

  // The start button takes a click strictly inside its edges: one game pixel off either way
  // would start the game from its edge, or not from just inside it.
  const [left, top, right, bottom] = startButtonArea;
  const middle = Math.floor((top + bottom) / 2);
  const title = await settled(page);
  for (const edge of [[left, middle], [right, middle], [left + 4, top], [left + 4, bottom]]) {
    await click(page, edge);
  }
  await new Promise(resolve => setTimeout(resolve, 1000));
  assert.ok(!showsBoard(await gamePicture(page)), 'a click on the start button\'s edge started the game');
  assert.equal((await settled(page)).rgb.compare(title.rgb), 0, 'the title changed');
  await click(page, [right - 1, bottom - 1]);
  await untilBoard(page);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('F10 keeps to whole factors, not the game\'s key, and the choice outlasts a reload', async () => {
  const context = await web.browser.newContext({viewport});
  const page = await openGame(context, web.site.url);
  await page.evaluate(() => {
    window.addEventListener('keydown', event => { window.keptF10 = event.defaultPrevented; });
  });
  const whole1 = {pixels: [640, 480], width: 640, height: 480, rendering: 'crisp-edges'};
  const shown = async () => {
    const {box: [, , width, height], pixels, rendering} = await layout(page);
    return {pixels, width, height, rendering};
  };
  await page.keyboard.press('F10');
  await eventually('the picture keeps to whole factors', async () =>
    JSON.stringify(await shown()) === JSON.stringify(whole1));
  assert.equal(await page.evaluate(() => window.keptF10), true, 'F10 reaches the browser');
  await page.reload();
  await untilTitle(page);
  assert.deepEqual(await shown(), whole1, 'the choice is lost with the reload');
  // The click lands at 1:1 too, and F10 goes back to a picture that fills.
  await click(page, startButton);
  await untilBoard(page);
  await page.keyboard.press('F10');
  await eventually('the picture fills the stage again', async () =>
    (await shown()).pixels[0] === 1280);
  await page.reload();
  await untilTitle(page);
  assert.equal((await shown()).pixels[0], 1280, 'the choice is lost with the reload');
  await context.close();
});
