// Renews the README's pictures of the page: docs/web.png, the board a few seconds into a game
// in a desktop window, and docs/phone.png, the same on a phone held upright and played by
// touch (a wheel just turned), with the touch bar.
//   node screenshot.mjs SITE_FOLDER OUTPUT.png [phone]
import {browserTools, serve} from './site.mjs';
import {onWindow, startButton, tap, untilBoard, untilTitle, wheels} from './game_page.mjs';

const [site, output, kind] = process.argv.slice(2);
const tools = await browserTools();
if (tools.missing) throw new Error(tools.missing);
const server = await serve(site);
const browser = await tools.launch();
try {
  if (kind === 'phone') {
    const page = await browser.newPage({
      viewport: {width: 390, height: 844}, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
    });
    await page.goto(server.url);
    await untilTitle(page);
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
