// The page's size and speed, as a printed table: the files a browser downloads (raw and
// gzipped), and the time from the start of the page's load until the title stands complete
// on the canvas, in headless Chromium from a server on 127.0.0.1.
//   node bench.mjs SITE_FOLDER
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {gzipSync} from 'node:zlib';

import {browserTools, serve} from './site.mjs';

const site = process.argv[2];
const loads = 5;

const kib = bytes => `${(bytes / 1024).toFixed(1)} KiB`;
console.log('| file | raw | gzipped |');
console.log('|---|---:|---:|');
for (const name of ['zomp.wasm', 'zomp.js', 'zomp.data', 'index.html']) {
  const bytes = readFileSync(path.join(site, name));
  console.log(`| ${name} | ${kib(bytes.length)} | ${kib(gzipSync(bytes, {level: 9}).length)} |`);
}

const tools = await browserTools();
if (tools.missing) {
  console.log(`\ntime to the title: not measured, ${tools.missing}`);
  process.exit(0);
}
const server = await serve(site);
const browser = await tools.launch();
const times = [];
try {
  for (let i = 0; i < loads; ++i) {
    const context = await browser.newContext({viewport: {width: 1000, height: 800}});
    const page = await context.newPage();
    await page.goto(server.url);
    // The title's picture, drawn from the top, is complete when its region has not changed
    // for half a second; the time is that of its last change, from the start of the load.
    times.push(await page.evaluate(() => new Promise(resolve => {
      let last = -1, lastChange = 0;
      const look = () => {
        if (window.Module?.zompScreen?.framesDrawn) {
          const pixels = document.getElementById('screen').getContext('2d')
                             .getImageData(220, 160, 201, 156).data;
          let sum = 0, lit = 0;
          for (let i = 0; i < pixels.length; i += 4) {
            sum = (sum * 31 + pixels[i] + pixels[i + 1] * 7 + pixels[i + 2] * 13) | 0;
            if (pixels[i] || pixels[i + 1] || pixels[i + 2]) ++lit;
          }
          const now = performance.now();
          if (sum !== last) {
            last = sum;
            lastChange = now;
          } else if (lit > 10000 && now - lastChange > 500) {
            resolve(lastChange);
            return;
          }
        }
        requestAnimationFrame(look);
      };
      look();
    })));
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
times.sort((a, b) => a - b);
const ms = t => `${Math.round(t)} ms`;
console.log('\n| page load to the complete title | fastest | median | slowest |');
console.log('|---|---:|---:|---:|');
console.log(`| ${loads} loads, headless Chromium | ${ms(times[0])} | ${ms(times[loads >> 1])} | ${ms(times[loads - 1])} |`);
