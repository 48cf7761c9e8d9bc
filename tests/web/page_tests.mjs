// What every browser test file starts with: the page's folder served and one Chromium, both
// started before the file's first test and stopped after its last. A machine without Chromium
// or playwright-core skips the file (exit code 77).
//   ZOMP_WEB_SITE  the folder that make web fills (index.html, zomp.js, ...)
import {after, before} from 'node:test';

import {env} from './game_page.mjs';
import {browserTools, serve} from './site.mjs';

// `web.site` (its `url`) and `web.browser`, set once the first test runs. With `freezable`,
// `web.chromium` instead: a browser whose pages can be hidden and frozen (site.mjs).
export async function pageTests({freezable = false} = {}) {
  const tools = await browserTools();
  if (tools.missing) {
    console.log(`SKIPPED: ${tools.missing}`);
    process.exit(77);
  }
  const web = {};
  before(async () => {
    web.site = await serve(env('ZOMP_WEB_SITE'));
    if (freezable) {
      web.chromium = await tools.launchFreezable();
    } else {
      web.browser = await tools.launch();
    }
  });
  after(async () => {
    await (web.chromium ?? web.browser)?.close();
    web.site?.close();
  });
  return web;
}
