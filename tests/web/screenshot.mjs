// Renews docs/web.png, the README's picture of the page: the board a few seconds into a game.
//   node screenshot.mjs SITE_FOLDER OUTPUT.png
import {browserTools, serve} from './site.mjs';

const [site, output] = process.argv.slice(2);
const tools = await browserTools();
if (tools.missing) throw new Error(tools.missing);
const server = await serve(site);
const browser = await tools.launch();
try {
  const page = await browser.newPage({viewport: {width: 900, height: 620}});
  await page.goto(server.url);
  await page.waitForFunction(() => document.body.dataset.state === 'running');
  await page.waitForTimeout(1500);
  const box = await page.locator('#screen').boundingBox();
  await page.mouse.click(box.x + 375, box.y + 285);
  await page.waitForTimeout(4500);
  await page.mouse.move(box.x + 420, box.y + 330);
  await page.screenshot({path: output});
} finally {
  await browser.close();
  server.close();
}
