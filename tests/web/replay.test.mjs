// Recordings on the page: a game played there is kept as the window keeps it (the last one
// finished, the best by score, in the browser beside the table), offered as a file named with
// the day, the score and the language, and that file is one zomp-script replays to its end.
//   ZOMP_WEB_SITE      the folder that make web fills (index.html, zomp.js, ...)
//   ZOMP_WEB_SCRIPT    the native zomp-script
//   ZOMP_WEB_PICTURES  the native game folder with the pictures
//   ZOMP_WEB_PLACES    the places on the game's screen (game-places.json of the native build)
// Exit code 77 (skipped) when Chromium or playwright-core is not installed.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';

import {
  click, env, eventually, openGame, startButton, untilBoard, untilLost, untilNameEntry,
  untilTitle,
} from './game_page.mjs';
import {pageTests} from './page_tests.mjs';

const web = await pageTests();

// A folder of the native pictures, for zomp-script.
function pictureFolder() {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'zomp-web-replay-'));
  const pictures = env('ZOMP_WEB_PICTURES');
  for (const name of readdirSync(pictures)) {
    if (name.endsWith('.dta') && name !== 'best.dta') {
      copyFileSync(path.join(pictures, name), path.join(folder, name));
    }
  }
  return folder;
}

// The file a kept-game button offers: its name and its bytes.
async function download(page, game) {
  const button = page.locator(`#kept-games button[data-game="${game}"]`);
  await eventually('the kept game is offered', () => button.isVisible());
  const [file] = await Promise.all([page.waitForEvent('download'), button.click()]);
  const saved = path.join(mkdtempSync(path.join(os.tmpdir(), 'zomp-web-download-')), 'game.zrp');
  await file.saveAs(saved);
  return {name: file.suggestedFilename(), bytes: readFileSync(saved), saved};
}

test('a lost game is kept, offered as a file, and zomp-script replays it to its end', async () => {
  const context = await web.browser.newContext({viewport: {width: 1000, height: 800},
                                                acceptDownloads: true});
  const page = await openGame(context, web.site.url);
  assert.equal(await page.locator('#kept-games').isVisible(), false, 'a fresh page offers a game');
  await click(page, startButton);
  await untilBoard(page);
  await untilLost(page);
  await page.keyboard.press('Space');
  await untilNameEntry(page);
  await page.keyboard.type('Rec');
  await page.keyboard.press('Enter');
  await untilBoard(page);

  const last = await download(page, 0);
  const best = await download(page, 1);
  const today = new Date();
  const day = `${today.getFullYear()}-${String(today.getMonth() + 1).padStart(2, '0')}-` +
              String(today.getDate()).padStart(2, '0');
  assert.match(last.name, new RegExp(`^zomp-${day}-\\d+-ru\\.zrp$`));
  assert.equal(best.name, last.name, 'the only game is the best too');
  assert.deepEqual(best.bytes, last.bytes);

  const folder = pictureFolder();
  try {
    const replay = spawnSync(env('ZOMP_WEB_SCRIPT'), ['--replay', last.saved], {cwd: folder,
                                                                                encoding: 'utf8'});
    assert.equal(replay.status, 0, replay.stderr);
    assert.match(replay.stderr + replay.stdout, /matches/);
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }

  // The browser keeps both beside the table, as they were offered.
  const kept = await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/zomp');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const store = open.result.transaction('FILE_DATA').objectStore('FILE_DATA');
      const read = store.get('/zomp/last-game.zrp');
      read.onsuccess = () => resolve(read.result ? Array.from(read.result.contents) : null);
      read.onerror = () => reject(read.error);
    };
  }));
  assert.deepEqual(Buffer.from(kept ?? []), last.bytes, 'the browser keeps the game offered');
  assert.deepEqual(page.problems, []);
  await context.close();
});
