// What the browser tests share: the page served from the build folder on 127.0.0.1, and
// Debian's Chromium started headless through playwright-core.
import {execFileSync, spawn} from 'node:child_process';
import {createReadStream, existsSync, mkdtempSync, rmSync, statSync} from 'node:fs';
import {createServer} from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

const switches = [
  '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync',
  ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
];

// Serves the files of `folder` (and nothing outside it) until close(); resolves to its URL.
export function serve(folder) {
  const root = path.resolve(folder);
  const server = createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root + path.sep) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-store',
    });
    createReadStream(file).pipe(response);
  });
  return new Promise(resolve => {
    server.listen(0, '127.0.0.1', () => {
      resolve({url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close()});
    });
  });
}

export function chromiumOnPath() {
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim() || null;
  } catch {
    return null;
  }
}

// playwright-core and Chromium, or the reason why the browser tests cannot run.
export async function browserTools() {
  const executablePath = chromiumOnPath();
  if (!executablePath) return {missing: 'no chromium on PATH (scripts/install-deps web)'};
  let playwright;
  try {
    playwright = await import('playwright-core');
  } catch {
    return {missing: 'playwright-core is not installed (npm ci in tests/web)'};
  }
  return {
    // Its pages speak Russian, the game's own language, unless a test names another locale:
    // the page then shows the pictures that zomp-script draws without --lang.
    launch: async () => {
      const browser =
          await playwright.chromium.launch({executablePath, headless: true, args: switches});
      const newContext = browser.newContext.bind(browser);
      const newPage = browser.newPage.bind(browser);
      browser.newContext = (options = {}) => newContext({locale: 'ru', ...options});
      browser.newPage = (options = {}) => newPage({locale: 'ru', ...options});
      return browser;
    },
    // A browser whose pages can be hidden and frozen: one that playwright-core finds running and
    // leaves as it is (it otherwise keeps every page shown, which Chromium never freezes).
    launchFreezable: async () => {
      const profile = mkdtempSync(path.join(os.tmpdir(), 'zomp-chromium-'));
      const chromium = spawn(executablePath, [
        '--headless', '--remote-debugging-port=0', `--user-data-dir=${profile}`,
        '--accept-lang=ru', ...switches,
        'about:blank',
      ], {stdio: ['ignore', 'ignore', 'pipe'], detached: true});  // its own process group
      const endpoint = await new Promise((resolve, reject) => {
        let said = '';
        chromium.stderr.on('data', data => {
          said += data;
          const found = said.match(/DevTools listening on (ws:\S+)/);
          if (found) resolve(found[1]);
        });
        chromium.on('exit', () => reject(new Error(`chromium ended: ${said}`)));
      });
      const browser = await playwright.chromium.connectOverCDP(endpoint, {noDefaults: true});
      return {
        browser,
        close: async () => {
          const ended = new Promise(resolve => chromium.once('exit', resolve));
          await browser.close().catch(() => {});
          // The browser and the helper processes it started, all of this group.
          if (chromium.exitCode === null) process.kill(-chromium.pid, 'SIGTERM');
          await ended;
          chromium.stderr.destroy();
          rmSync(profile, {recursive: true, force: true, maxRetries: 10, retryDelay: 100});
        },
      };
    },
  };
}

// make serve-web's own server on `folder`, on a free port, until close(): its URL, and every
// GET it answered, in order, as [file, bytes of the body] (NaN where it logged none).
export async function serveWeb(folder) {
  const script = fileURLToPath(new URL('../../scripts/serve-web', import.meta.url));
  const server = spawn('python3', [script, folder, '0'], {stdio: ['ignore', 'pipe', 'pipe']});
  const sent = [];
  let said = '';
  server.stderr.on('data', data => {
    said += data;
    for (const [, file, bytes] of String(data).matchAll(/"GET (\S+) [^"]*" \S+ (\S+)/g)) {
      sent.push([file, Number(bytes)]);
    }
  });
  const url = await new Promise((resolve, reject) => {
    let printed = '';
    server.stdout.on('data', data => {
      printed += data;
      const found = printed.match(/(http:\/\/127\.0\.0\.1:\d+\/)/);
      if (found) resolve(found[1]);
    });
    server.on('exit', code => reject(new Error(`serve-web ended with ${code}: ${said}`)));
  });
  return {url, sent, close: () => server.kill()};
}
