// The game's clock on the page stands still while the page does: hidden, frozen by the browser
// (Page.setWebLifecycleState), or stopped without a word (the debugger holds it). When the page
// comes back, the board is as the player left it, and the game goes on from there: at once
// after a stop the page never heard of, else once the player taps or presses a key (a note over
// the picture says so), and that tap is not the game's.
//   ZOMP_WEB_SITE  the folder that make web fills (index.html, zomp.js, ...)
// Exit code 77 (skipped) when Chromium or playwright-core is not installed.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {
  changed, click, eventually, gamePicture, incoming, incomingBalls, lit, startButton, untilBoard,
  untilTitle, waitForChange, wheels,
} from './game_page.mjs';
import {pageTests} from './page_tests.mjs';

const web = await pageTests({freezable: true});

const standMs = 12_000;  // more than two rounds of new balls: 1 s to drop, 4 s to the next ones
const columns = [201, 15, 437, 276];  // the balls coming, the three columns and the wheels

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
const visibility = page => page.evaluate(() => document.visibilityState);
const note = page => page.locator('#held-note');

// Counts what the page tells the game of the mouse's buttons and of taps from now on.
const countPresses = page => page.evaluate(() => {
  window.zompPresses = 0;
  for (const name of ['_zomp_web_on_button', '_zomp_web_on_tap']) {
    const tell = Module[name];
    Module[name] = (...args) => {
      ++window.zompPresses;
      tell(...args);
    };
  }
});
const presses = page => page.evaluate(() => window.zompPresses);

// Ways for a page to stand still, each ending with the page shown again.
const stands = [
  {
    what: 'hidden',
    held: true,
    stand: async (page, cdp) => {
      // Chromium hides a page before it freezes it; at once active again, it runs hidden.
      await cdp.send('Page.setWebLifecycleState', {state: 'frozen'});
      await cdp.send('Page.setWebLifecycleState', {state: 'active'});
      assert.equal(await visibility(page), 'hidden');
      await sleep(standMs);
    },
  },
  {
    what: 'frozen',
    held: true,
    stand: async (page, cdp) => {
      await page.evaluate(() => {
        window.lifecycle = [];
        for (const type of ['freeze', 'resume']) {
          document.addEventListener(type, () => window.lifecycle.push(type));
        }
      });
      await cdp.send('Page.setWebLifecycleState', {state: 'frozen'});
      await sleep(standMs);
      await cdp.send('Page.setWebLifecycleState', {state: 'active'});
      assert.deepEqual(await page.evaluate(() => window.lifecycle), ['freeze', 'resume']);
    },
  },
  {
    what: 'stopped without a word',
    stand: async (page, cdp) => {
      assert.equal(await visibility(page), 'visible');
      await cdp.send('Debugger.enable');
      const paused = new Promise(resolve => cdp.once('Debugger.paused', resolve));
      await cdp.send('Debugger.pause');  // at the page's next line of script, its next timer
      await paused;
      await sleep(standMs);
      await cdp.send('Debugger.resume');
      await cdp.send('Debugger.disable');
    },
  },
];

for (const {what, held = false, stand} of stands) {
  test(`a page ${what} for ${standMs / 1000} s comes back with the board as it was left`, async () => {
    const context = web.chromium.browser.contexts()[0];
    const page = await context.newPage();
    await page.setViewportSize({width: 1000, height: 800});
    await page.goto(web.site.url);
    const cdp = await context.newCDPSession(page);
    await untilTitle(page);
    await click(page, startButton);
    await untilBoard(page);

    // Right after new balls show above the columns: they drop a second later.
    const count = (shot, test) => incomingBalls.filter(ball => test(lit(shot, ball))).length;
    const shown = await eventually('new balls show', async () => {
      await eventually('the balls drop', async () =>
        count(await gamePicture(page), pixels => pixels === 0) === 3);
      await eventually('the next balls show', async () =>
        count(await gamePicture(page), pixels => pixels > 200) === 3);
      const now = await gamePicture(page);  // not yet dropped, however slow the machine
      return count(now, pixels => pixels > 200) === 3 && now;
    }, 60_000);
    await stand(page, cdp);
    if (await visibility(page) !== 'visible') {
      await cdp.send('Emulation.setFocusEmulationEnabled', {enabled: true});  // shown again
      await eventually('the page is shown again', async () => await visibility(page) === 'visible');
    }
    if (held) {
      // Shown again, the game still stands: the player has not said to go on yet.
      await eventually('the note shows', () => note(page).isVisible());
      const text = await note(page).innerText();
      assert.match(text, /Нажмите, чтобы продолжить.*Tap or press a key to go on/s);
      await sleep(2000);
      assert.equal(changed(shown, await gamePicture(page), columns), 0,
                   'the board moved on before the player was back');
      assert.equal(await note(page).isVisible(), true);
      // The click that goes on, on a wheel, only wakes the game.
      await countPresses(page);
      await click(page, wheels[0].centre);
      await eventually('the note goes', async () => !await note(page).isVisible());
      assert.equal(await presses(page), 0, 'the click that went on was told to the game');
    } else {
      assert.equal(await note(page).isVisible(), false);
    }
    const back = await gamePicture(page);
    assert.equal(changed(shown, back, columns), 0, 'the board moved on while the page stood still');
    // The clock goes on from where it stood: the balls drop within the second that was left.
    await waitForChange(page, back, incoming, 'the balls drop', 300, 3000);
    await cdp.detach();
    await page.close();
  });
}
