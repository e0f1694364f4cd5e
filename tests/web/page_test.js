// The page in a real headless chromium (Debian's), driven by puppeteer-core: loads build/web
// from a loopback server, waits for the main menu, taps play, wins the first mini-game with real
// touches on the canvas and sees the next game load. Screenshots of the menu and of the game go
// to build/web-test/. Exits 77 (skipped) when the page, chromium or puppeteer-core is missing.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const SKIP = 77;
const root = path.resolve(__dirname, '../..');
const pageDir = process.env.ZIB_WEB_DIR || path.join(root, 'build/web');
const outDir = path.join(root, 'build/web-test');

function skip(why) {
  console.log('skipped: ' + why);
  process.exit(SKIP);
}

function findOnPath(names) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const n of names) {
      const f = path.join(dir, n);
      try { fs.accessSync(f, fs.constants.X_OK); return f; } catch (e) { /* next */ }
    }
  }
  return null;
}

let puppeteer;
try { puppeteer = require('puppeteer-core'); } catch (e) { skip('puppeteer-core is not installed (scripts/web.sh installs it)'); }
const chromium = findOnPath(['chromium', 'chromium-browser']);
if (!chromium) skip('no chromium on PATH');
if (!fs.existsSync(path.join(pageDir, 'index.html'))) skip('no page in ' + pageDir + ' (scripts/web.sh --build-only)');

// A file server for the page's folder only, on the loopback address.
const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
               '.png': 'image/png', '.json': 'application/json'};
// The smallest picture of the built content, for a picture download that must pass.
function smallestPng(dir) {
  let best = null;
  const walk = d => {
    for (const e of fs.readdirSync(d, {withFileTypes: true})) {
      const f = path.join(d, e.name);
      if (e.isDirectory()) walk(f);
      else if (f.endsWith('.png')) { const n = fs.statSync(f).size; if (!best || n < best.size) best = {file: f, size: n}; }
    }
  };
  try { walk(dir); } catch (e) { /* none */ }
  return best && best.file;
}
const cap = 4 << 20;  // WebLimits::maxBytes
const routes = {
  '/fetch/hello.txt': res => { res.writeHead(200, {'Content-Type': 'text/plain'}); res.end('hello'); },
  '/fetch/big': res => { res.writeHead(200, {'Content-Length': String(cap + 1)}); res.end(Buffer.alloc(cap + 1)); },
  '/fetch/endless': res => {  // no declared length: cut off at the cap as it arrives
    res.writeHead(200, {'Content-Type': 'application/octet-stream'});
    let sent = 0;
    const more = () => { while (sent <= cap + 65536) { sent += 65536; if (!res.write(Buffer.alloc(65536))) return res.once('drain', more); } res.end(); };
    more();
  },
  '/fetch/not-a-picture.png': res => { res.writeHead(200, {'Content-Type': 'image/png'}); res.end('not a picture'); },
  '/fetch/picture.png': res => {
    const f = smallestPng(path.join(pageDir, 'content'));
    if (!f) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, {'Content-Type': 'image/png'}); res.end(fs.readFileSync(f));
  },
};
function serve() {
  const server = http.createServer((req, res) => {
    const route = routes[req.url];
    if (route) { route(res); return; }
    let rel;
    try { rel = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname); } catch (e) { res.writeHead(400); res.end(); return; }
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.resolve(pageDir, '.' + rel);
    if (!file.startsWith(pageDir + path.sep)) { res.writeHead(403); res.end(); return; }
    fs.readFile(file, (err, body) => {
      if (err) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
      res.end(body);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => resolve(server));
  });
}

const pause = ms => new Promise(r => setTimeout(r, ms));
const scene = page => page.evaluate(() => window.zbScene());
const call = (page, fn, arg) => page.evaluate((f, a) => Module.ccall(f, 'string', ['string'], [a]), fn, arg);
async function locate(page, selector) {
  const s = await call(page, 'zb_web_locate', selector);
  return s ? JSON.parse(s) : null;
}
async function waitFor(page, what, test, seconds) {
  for (let i = 0; i < seconds * 10; ++i) {
    if (await test()) return;
    await pause(100);
  }
  throw new Error('gave up waiting for ' + what + ' (scene ' + (await scene(page)) + ')');
}
async function tapAt(page, [x, y]) {
  await page.touchscreen.touchStart(x, y);
  await pause(60);
  await page.touchscreen.touchEnd();
}
async function dragAlong(page, [x0, y0, x1, y1]) {
  await page.touchscreen.touchStart(x0, y0);
  for (let i = 1; i <= 8; ++i) {
    await pause(30);
    await page.touchscreen.touchMove(x0 + (x1 - x0) * i / 8, y0 + (y1 - y0) * i / 8);
  }
  await pause(60);
  await page.touchscreen.touchEnd();
}

// The games this test knows how to win, each played like a child who knows the answers.
const solvers = {
  // Tap the balloon with the letter on the sign.
  AlphabetBalloons: async page => {
    const letter = await call(page, 'zb_web_label', 'UI Root/TargetSign/TargetLetter');
    const at = letter && await locate(page, 'AlphabetBalloon_Balloon[id=' + letter + ']');
    if (at) await tapAt(page, at);
    await pause(1000);
  },
  // Dial the number on the display.
  PhoneGame: async page => {
    const n = await call(page, 'zb_web_label', 'UI Root/Phone/Display');
    const at = n && await locate(page, 'PhoneGame_button[id=' + n + ']');
    if (at) await tapAt(page, at);
    await pause(1000);
  },
};
// Drag each item onto its own place.
const dragGame = async page => {
  const pairs = JSON.parse(await call(page, 'zb_web_drag_pairs', ''));
  if (pairs.length) await dragAlong(page, pairs[0]);
  await pause(500);
};
for (const s of ['AnimalBoxes', 'AnimalOutlines', 'CrayonBox', 'JuiceBox', 'ShapeCards', 'ToyBoxes', 'ToyChests',
                 'NumberBooks', 'ToyWords', 'ToyWords_2', 'FireEngineBuild']) solvers[s] = dragGame;

// The canvas fills the window at every shape from 4:3 to 20:9, and the play button stays on it.
async function checkShapes(page) {
  for (const [w, h] of [[1024, 768], [1600, 720], [1280, 720]]) {
    await page.setViewport({width: w, height: h, hasTouch: true});
    await pause(400);
    const c = await page.evaluate(() => {
      const r = Module.canvas.getBoundingClientRect();
      return {w: r.width, h: r.height, iw: innerWidth, ih: innerHeight, bw: Module.canvas.width, bh: Module.canvas.height,
              dpr: devicePixelRatio};
    });
    if (c.w !== c.iw || c.h !== c.ih) throw new Error(`the canvas is ${c.w}x${c.h} in a ${c.iw}x${c.ih} window`);
    if (Math.abs(c.bw - c.iw * c.dpr) > 1 || Math.abs(c.bh - c.ih * c.dpr) > 1)
      throw new Error(`the canvas draws ${c.bw}x${c.bh} for a ${c.iw}x${c.ih} window`);
    const play = await locate(page, 'button:LoadNextGame');
    if (!play || play[0] < 0 || play[1] < 0 || play[0] > w || play[1] > h)
      throw new Error(`the play button is off the ${w}x${h} window: ${play}`);
    await page.screenshot({path: path.join(outDir, `menu-${w}x${h}.png`)});
  }
}

// Downloads through the page's own client (the browser's fetch): what arrives and what is refused.
const downloads = [
  // [address (relative to the page), kind (0 text, 1 bytes, 2 picture), ok, error, size]
  ['fetch/hello.txt', 0, true, '', 5],
  ['fetch/missing', 0, false, 'HTTP 404', 0],
  ['fetch/big', 1, false, 'too large', 0],
  ['fetch/endless', 1, false, 'too large', 0],
  ['fetch/not-a-picture.png', 2, false, /^picture refused/, 0],
  ['fetch/picture.png', 2, true, '', null],
  ['ftp://127.0.0.1/file', 0, false, 'not an http(s) address', 0],
];
async function checkDownloads(page, base) {
  for (const [where, kind, ok, error, size] of downloads) {
    const url = /^[a-z]+:/.test(where) ? where : base + where;
    const id = await page.evaluate((u, k) => Module.ccall('zb_web_fetch', 'number', ['string', 'number'], [u, k]), url, kind);
    if (id < 0) throw new Error('no web client on the page');
    let r = null;
    await waitFor(page, 'the download of ' + where, async () => {
      r = JSON.parse(await page.evaluate(i => Module.ccall('zb_web_fetch_result', 'string', ['number'], [i]), id));
      return r.done;
    }, 30);
    const errorOk = error instanceof RegExp ? error.test(r.error) : r.error === error;
    if (r.ok !== ok || !errorOk || (size !== null && r.size !== size))
      throw new Error(`download ${where}: ${JSON.stringify(r)}`);
  }
}

// Links the game opens: web addresses in a new tab, mail and store links handed to the browser,
// anything else refused.
const links = [
  // [address, how it must go out: 'tab', 'link' or null for refused]
  ['https://zibbleton.example/app', 'tab'],
  ['mailto:support@zibbleton.example?subject=Hello', 'link'],
  ['market://details?id=com.zibbleton.halloween', 'link'],
  ['javascript:alert(1)', null],
  ['file:///etc/passwd', null],
];
async function checkLinks(page) {
  await page.evaluate(() => {
    window.zbOpened = [];
    window.open = () => ({location: {set href(u) { window.zbOpened.push(['tab', u]); }}, opener: window});
    HTMLAnchorElement.prototype.click = function() { window.zbOpened.push(['link', this.href]); };
  });
  for (const [url, how] of links) {
    const seen = await page.evaluate(u => {
      window.zbOpened = [];
      Module.ccall('zb_web_open', null, ['string'], [u]);
      return window.zbOpened;
    }, url);
    const want = how ? [[how, url]] : [];
    if (JSON.stringify(seen) !== JSON.stringify(want)) throw new Error(`opening ${url}: ${JSON.stringify(seen)}`);
  }
}

async function main() {
  fs.mkdirSync(outDir, {recursive: true});
  const server = await serve();
  const base = 'http://127.0.0.1:' + server.address().port + '/';
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zibbleton-chromium-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--user-data-dir=' + profile];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: chromium, headless: true, args});
  const problems = [];
  try {
    const page = await browser.newPage();
    page.on('console', m => { if (/\[error\]|Aborted|page error/.test(m.text())) problems.push(m.text()); });
    page.on('pageerror', e => problems.push('page error: ' + e.message));
    await page.setViewport({width: 1280, height: 720, hasTouch: true});
    // The first rotation game follows the seed: find one this test knows within a few seeds.
    let game = null;
    for (let seed = 1; seed <= 12 && !game; ++seed) {
      await page.goto(base + '?seed=' + seed, {waitUntil: 'load'});
      await page.waitForFunction('window.zbMenuAt !== undefined', {timeout: 120000});
      await waitFor(page, 'the main menu', async () => (await scene(page)) === 'MainMenu', 60);
      if (seed === 1) {
        console.log('main menu after ' + Math.round(await page.evaluate('zbMenuAt')) + ' ms');
        await pause(1500);
        await page.screenshot({path: path.join(outDir, 'menu.png')});
        // The preference file the first start wrote is in the browser's storage after a reload.
        if (!await page.evaluate(() => new Promise(r => Module.zbSave(r)))) throw new Error('preferences not stored');
        await page.reload({waitUntil: 'load'});
        await page.waitForFunction('window.zbMenuAt !== undefined', {timeout: 120000});
        const prefs = await page.evaluate(() => {
          try { return FS.readFile('/data/preferences.json', {encoding: 'utf8'}); } catch (e) { return ''; }
        });
        if (!/firstTimeOpening/.test(prefs)) throw new Error('preferences lost across a reload: "' + prefs + '"');
        await waitFor(page, 'the main menu again', async () => (await scene(page)) === 'MainMenu', 60);
        await checkShapes(page);
        await checkDownloads(page, base);
        await checkLinks(page);
      }
      const play = await locate(page, 'button:LoadNextGame');
      if (!play) throw new Error('no play button on the main menu');
      await tapAt(page, play);
      // The sound output is open and running after the first touch (browsers hold it back
      // until one; headless chromium lets it run from the start, so this shows it runs, not
      // that the touch started it).
      await waitFor(page, 'sound after the first touch', () => page.evaluate(() => {
        const ctx = Module.SDL2 && Module.SDL2.audioContext;
        return !!ctx && ctx.state === 'running';
      }), 10);
      await waitFor(page, 'a game after play', async () => !['MainMenu', 'FirstScene', ''].includes(await scene(page)), 30);
      const name = await scene(page);
      console.log('seed ' + seed + ': play opened ' + name);
      if (solvers[name]) game = name;
    }
    if (!game) throw new Error('no seed opened a game this test can win');
    await pause(2500);  // the game's opening
    await page.screenshot({path: path.join(outDir, 'game.png')});
    for (let i = 0; i < 40 && (await scene(page)) === game; ++i) await solvers[game](page);
    await waitFor(page, 'the next game', async () => (await scene(page)) !== game, 30);
    const next = await scene(page);
    if (['MainMenu', 'FirstScene', ''].includes(next)) throw new Error(game + ' ended in ' + next + ', not in another game');
    console.log('won ' + game + ' with touches; the next game ' + next + ' loaded');
    // The browser's back gesture is the back key: from a game to the main menu, and from the
    // main menu out of the page.
    await page.goBack();
    await waitFor(page, 'the main menu after back', async () => (await scene(page)) === 'MainMenu', 30);
    const url = page.url();
    await pause(500);
    await page.goBack();
    await waitFor(page, 'leaving the page after back on the menu', async () => page.url() !== url, 30);
    if (problems.length) throw new Error('the page reported: ' + problems.slice(0, 5).join(' | '));
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

main().then(() => { console.log('page test: passed'); process.exit(0); },
            e => { console.error('FAILED: ' + (e && e.stack || e)); process.exit(1); });
