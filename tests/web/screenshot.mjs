// Renews the README's pictures of the page: docs/web.png, the board a few seconds into a game
// in a desktop window, and docs/phone.png, the same on a phone held upright and played by
// touch (a wheel just turned), with the touch bar.
//   node screenshot.mjs SITE_FOLDER OUTPUT.png [phone]
// run from the repository's folder after make web: the places on the screen come from
// build/game-places.json unless ZOMP_WEB_PLACES names another file.
import {browserTools, serve} from './site.mjs';

process.env.ZOMP_WEB_PLACES ||= 'build/game-places.json';
const {onWindow, openGame, startButton, tap, untilBoard, wheels} = await import('./game_page.mjs');

const [site, output, kind] = process.argv.slice(2);
const tools = await browserTools();
if (tools.missing) throw new Error(tools.missing);
const server = await serve(site);
const browser = await tools.launch();
try {
  if (kind === 'phone') {
    const context = await browser.newContext({
      viewport: {width: 390, height: 844}, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
    });
    const page = await openGame(context, server.url);  // the touch help's panel closed
    await tap(page, startButton);
    await untilBoard(page);
    await page.waitForTimeout(3000);
    await tap(page, wheels[1].centre);
    await page.waitForTimeout(1500);
    await page.screenshot({path: output});
  } else {
    const page = await browser.newPage({viewport: {width: 900, height: 620}});
    await page.goto(server.url);
    await page.waitForFunction(() => document.body.dataset.state === 'running');
    await page.waitForTimeout(1500);
    await page.mouse.click(...await onWindow(page, startButton));
    await page.waitForTimeout(4500);
    await page.mouse.move(...await onWindow(page, [420, 330]));
    await page.screenshot({path: output});
  }
} finally {
  await browser.close();
  server.close();
}
