// The page's size and speed, as printed tables: the files a browser downloads (raw and
// gzipped); the time from the start of the page's load until the title stands complete on the
// canvas; and the renderer's CPU on every still screen beside that of an empty
// requestAnimationFrame loop in the same browser run, all in headless Chromium from a server
// on 127.0.0.1; and a first visit through make serve-web's server on a slow network: the bytes
// it sends, and the time to the title.
//   node bench.mjs SITE_FOLDER
//   ZOMP_BENCH_ROUNDS   rounds of the CPU measurements (3), ZOMP_BENCH_SECONDS each one's length (5)
//   ZOMP_BENCH_EARLIER  the folder of another build of the page, measured on a first visit beside it
import {cpSync, existsSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {gzipSync} from 'node:zlib';

import {
  click, eventually, gamePicture, lit, menu, menuItems, openGame, openMenu, settled, startButton,
  untilBoard, untilNameEntry, untilTopTen,
} from './game_page.mjs';
import {browserTools, serve, serveWeb} from './site.mjs';

const site = process.argv[2];
const loads = 5;
const rounds = Number(process.env.ZOMP_BENCH_ROUNDS || 3);
const seconds = Number(process.env.ZOMP_BENCH_SECONDS || 5);
const budget = 0.5;  // of the empty loop's CPU, on every still screen

const kib = bytes => `${(bytes / 1024).toFixed(1)} KiB`;
console.log('| file | raw | gzipped |');
console.log('|---|---:|---:|');
for (const name of ['zomp.wasm', 'zomp.js', 'zomp.data', 'index.html', 'one_game.js', 'sw.js',
                    'manifest.webmanifest', 'favicon.png', 'icon-192.png', 'icon-512.png',
                    'icon-maskable-512.png', 'apple-touch-icon.png']) {
  const file = path.join(site, name);
  if (!existsSync(file)) continue;
  const bytes = readFileSync(file);
  console.log(`| ${name} | ${kib(bytes.length)} | ${kib(gzipSync(bytes, {level: 9}).length)} |`);
}

const tools = await browserTools();
if (tools.missing) {
  console.log(`\ntime to the title and CPU: not measured, ${tools.missing}`);
  process.exit(0);
}
const server = await serve(site);
const browser = await tools.launch();
const viewport = {width: 1000, height: 800};
const times = [];
const shares = new Map();  // what was measured: CPU shares of a core, one a round
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// The renderers' CPU time so far, in seconds, by process.
async function rendererTimes(cdp) {
  const {processInfo} = await cdp.send('SystemInfo.getProcessInfo');
  return new Map(processInfo.filter(p => p.type === 'renderer').map(p => [p.id, p.cpuTime]));
}

// The renderers' share of a core while the page stands as it is; only one page is open. As a
// player who watches it: from 1.5 s after the last input on.
async function measure(cdp, what) {
  await sleep(1500);
  const before = await rendererTimes(cdp);
  const start = performance.now();
  await sleep(seconds * 1000);
  const after = await rendererTimes(cdp);
  const wall = (performance.now() - start) / 1000;
  let cpu = 0;
  for (const [id, time] of after) if (before.has(id)) cpu += time - before.get(id);
  if (!shares.has(what)) shares.set(what, []);
  shares.get(what).push(cpu / wall);
}

// The time from the start of the page's load until the title's picture stands complete: its
// region, drawn from the top, has not changed for half a second; the time of its last change.
function titleTime(page) {
  return page.evaluate(() => new Promise(resolve => {
    let last = -1, lastChange = 0;
    const look = () => {
      if (window.Module?.zompScreen?.framesDrawn) {
        const canvas = document.getElementById('screen');
        const factor = canvas.width / 640;
        const pixels = canvas.getContext('2d')
                           .getImageData(220 * factor, 160 * factor, 201 * factor, 156 * factor).data;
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
  }));
}

// A first visit on a slow network, the page's own downloads slowed (its service worker's are
// not): the time to the title, and the downloads and their bytes once the worker has kept the
// page's files.
const slow = {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 1.6e6 / 8};
async function firstVisit(folder) {
  const server = await serveWeb(folder);
  const context = await browser.newContext({viewport});
  try {
    const page = await context.newPage();
    const network = await context.newCDPSession(page);
    await network.send('Network.enable');
    await network.send('Network.emulateNetworkConditions', slow);
    await page.goto(server.url);
    const title = await titleTime(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await sleep(500);  // for a request that is still on its way
    return {title, downloads: server.sent.length, bytes: server.sent.reduce((sum, [, bytes]) => sum + (bytes || 0), 0)};
  } finally {
    await context.close();
    server.close();
  }
}

// The build as make serve-web sends it, the same files sent plain, and another build if named.
const visits = 3;
const plain = mkdtempSync(path.join(os.tmpdir(), 'zomp-plain-'));
cpSync(site, plain, {recursive: true, filter: file => !file.endsWith('.gz')});
const visited = [['make serve-web, gzipped', site], ['the same files, plain', plain]];
if (process.env.ZOMP_BENCH_EARLIER) visited.push(['another build, ZOMP_BENCH_EARLIER', process.env.ZOMP_BENCH_EARLIER]);
const firstVisits = new Map();

try {
  for (let i = 0; i < loads; ++i) {
    const context = await browser.newContext({viewport});
    const page = await context.newPage();
    await page.goto(server.url);
    times.push(await titleTime(page));
    await context.close();
  }

  for (const [what, folder] of visited) {
    for (let i = 0; i < visits; ++i) {
      const visit = await firstVisit(folder);
      if (!firstVisits.has(what)) firstVisits.set(what, []);
      firstVisits.get(what).push(visit);
    }
  }

  const cdp = await browser.newBrowserCDPSession();
  for (let round = 0; round < rounds; ++round) {
    // The reference: a page that asks for every frame and does nothing in it.
    let context = await browser.newContext({viewport});
    const empty = await context.newPage();
    await empty.setContent('<!doctype html><script>const f = () => requestAnimationFrame(f); f();</script>');
    await measure(cdp, 'reference');
    await context.close();

    // The game's still screens, reached with the mouse and the keyboard.
    context = await browser.newContext({viewport});
    const page = await openGame(context, server.url);
    await page.mouse.move(10, 10);
    await measure(cdp, 'title');
    await click(page, startButton);
    await untilBoard(page);
    await measure(cdp, 'board, no clicks');
    const board = await gamePicture(page);
    await page.keyboard.press('Escape');
    await eventually('the menu opens', async () => lit(await gamePicture(page), menu) !== lit(board, menu));
    await settled(page, menu);
    await measure(cdp, 'menu');
    await click(page, menuItems.topTen);
    await untilTopTen(page);
    await measure(cdp, 'top ten');
    await page.keyboard.press('Enter');
    await untilBoard(page);
    await openMenu(page);
    await click(page, menuItems.help);
    await eventually('the help opens', async () => lit(await gamePicture(page), menu) === 0);
    await settled(page);
    await measure(cdp, 'help');
    await click(page, startButton);  // any click closes it, and a new game starts
    await untilBoard(page);
    await openMenu(page);
    await click(page, menuItems.quit);
    await untilNameEntry(page);
    await measure(cdp, 'name entry');
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
  rmSync(plain, {recursive: true, force: true});
}

times.sort((a, b) => a - b);
const ms = t => `${Math.round(t)} ms`;
console.log('\n| page load to the complete title | fastest | median | slowest |');
console.log('|---|---:|---:|---:|');
console.log(`| ${loads} loads, headless Chromium | ${ms(times[0])} | ${ms(times[loads >> 1])} | ${ms(times[loads - 1])} |`);

console.log(`\nA first visit at 1.6 Mbit/s with 150 ms of latency (the page's own downloads; its service`);
console.log(`worker's are not slowed), through make serve-web's server: what it sent until the worker`);
console.log(`had kept the page's files, and the time to the complete title; the median of ${visits} visits.\n`);
console.log('| first visit | downloads | bytes sent | to the complete title |');
console.log('|---|---:|---:|---:|');
for (const [what, results] of firstVisits) {
  const middle = [...results].sort((a, b) => a.title - b.title)[results.length >> 1];
  console.log(`| ${what} | ${middle.downloads} | ${kib(middle.bytes)} | ${ms(middle.title)} |`);
}

const median = values => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const spread = (values, show) =>
  `${show(median(values))} (${show(Math.min(...values))}–${show(Math.max(...values))})`;
const percent = share => `${(share * 100).toFixed(2)} %`;
const reference = shares.get('reference');
console.log(`\nThe renderer's CPU (a share of one core) on each still screen of the page, beside an empty`);
console.log(`\`requestAnimationFrame\` loop in the same browser run: ${rounds} rounds of ${seconds} s each, from`);
console.log('1.5 s after the last click or key on; median (lowest–highest), the ratio taken round by round.\n');
console.log('| still screen | the page | empty rAF loop | ratio | budget |');
console.log('|---|---:|---:|---:|---|');
for (const [what, values] of shares) {
  if (what === 'reference') continue;
  const ratios = values.map((value, round) => value / reference[round]);
  const met = median(ratios) <= budget ? 'met' : 'missed';
  console.log(`| ${what} | ${spread(values, percent)} | ${spread(reference, percent)} | ` +
              `${spread(ratios, r => r.toFixed(2))} | ${met}, ${budget} |`);
}
