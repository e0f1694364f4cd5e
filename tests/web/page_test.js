// The page in a real headless chromium (Debian's), driven by puppeteer-core: loads build/web
// from a loopback server, waits for the main menu, taps play, wins the first mini-game with real
// touches on the canvas and sees the next game load. Then the page as an app: the manifest (its
// icons of 192 and 512 pixels and a maskable one) and the service worker make it installable; a
// first visit from a fresh profile, left to fetch what it fetches by itself, plays a rotation game
// offline after a reload; with the server gone and the network cut a reload still plays the
// first game (and a pack not yet fetched says so); a pack's content is fetched on its first tile
// (the bar on that tile) and the pack is played; at 412 x 915 the turn-me picture covers the
// game; a new version is found at once and taken on the next return to the main menu, never in
// a game; on a first visit the program and the start part come side by side under one bar; an
// English visit fetches no Catalan, and a browser in Catalan gets its part before the main menu
// and hears Catalan lines.
// Screenshots go to build/web-test/. Exits 77 (skipped) when the page, chromium or
// puppeteer-core is missing.
//   node page_test.js            the test
//   node page_test.js --measure [downloads] [frames] [frames-cpu]
//       bytes and time to the main menu at 4, 12 and 50 Mbit/s from a plain server; frame
//       times on the menu and in a game at tablet and phone shapes, with WebGL and without a GPU
'use strict';
const fs = require('fs');
const zlib = require('zlib');
const http = require('http');
const os = require('os');
const path = require('path');

const SKIP = 77;
const root = path.resolve(__dirname, '../..');
const pageDir = process.env.ZIB_WEB_DIR || path.join(root, 'build/web');
const outDir = process.env.ZIB_WEB_TEST_OUT || path.join(root, 'build/web-test');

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
    const f = smallestPng(path.join(pageDir, 'icons'));
    if (!f) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, {'Content-Type': 'image/png'}); res.end(fs.readFileSync(f));
  },
};
// Like a static host: text, the program and the manifest gzipped when the browser takes it,
// the content parts (gzip files already) as they are.
const zipped = new Set(['.html', '.js', '.wasm', '.json', '.webmanifest', '.svg']);
types['.webmanifest'] = 'application/manifest+json';
types['.svg'] = 'image/svg+xml';
types['.zbp'] = 'application/octet-stream';
// What the server has sent (bytes on the wire, by path), and parts it holds back halfway until
// the test lets them go.
const sent = {total: 0, paths: []};
const held = {pattern: null, release: null, waiting: [], refuse: null};
// The folder served (the test puts a newer version of the page in its place).
const served = {dir: pageDir};
// plain: nothing compressed on the way (as python3 -m http.server serves).
function serve(port = 0, {plain = false} = {}) {
  const sockets = new Set();
  const server = http.createServer((req, res) => {
    const route = routes[req.url];
    if (route) { route(res); return; }
    let rel;
    try { rel = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname); } catch (e) { res.writeHead(400); res.end(); return; }
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.resolve(served.dir, '.' + rel);
    if (!file.startsWith(served.dir + path.sep)) { res.writeHead(403); res.end(); return; }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) { res.writeHead(404); res.end(); return; }
      if (held.refuse && held.refuse.pattern.test(rel)) {  // as a busy server would
        if (--held.refuse.times <= 0) held.refuse = null;
        sent.paths.push(rel);
        res.writeHead(503); res.end(); return;
      }
      // Asked again with the copy the browser has: 304 when unchanged.
      const tag = '"' + st.size.toString(16) + '-' + Math.round(st.mtimeMs).toString(16) + '"';
      if (req.headers['if-none-match'] === tag) { res.writeHead(304, {ETag: tag}); res.end(); return; }
      send(req, res, file, tag, rel);
    });
  });
  function send(req, res, file, tag, rel) {
    fs.readFile(file, (err, body) => {
      if (err) { res.writeHead(404); res.end(); return; }
      const ext = path.extname(file);
      const headers = {'Content-Type': types[ext] || 'application/octet-stream', 'Cache-Control': 'no-cache', ETag: tag};
      if (!plain && zipped.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
        body = zlib.gzipSync(body, {level: 6});
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = String(body.length);
      sent.total += body.length;
      sent.paths.push(rel);
      if (sent.sizes) sent.sizes.push([rel, body.length]);
      res.writeHead(200, headers);
      if (held.pattern && held.pattern.test(rel)) {
        const half = body.length >> 1;
        res.write(body.subarray(0, half));
        const go = () => res.end(body.subarray(half));
        held.waiting.push(go);
        held.release = () => { held.waiting.splice(0).forEach(f => f()); held.release = null; };
        return;
      }
      res.end(body);
    });
  }
  server.on('connection', s => { sockets.add(s); s.on('close', () => sockets.delete(s)); });
  // Gone at once: no new connections, and the open ones cut.
  server.cut = () => new Promise(r => { server.close(() => r()); for (const s of sockets) s.destroy(); });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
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

// A fresh profile each time; gpu: WebGL through chromium's own rasteriser (SwiftShader), as
// headless chromium offers it, else no GPU at all.
async function launch({gpu = false, lang = null} = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zibbleton-chromium-'));
  const args = ['--headless', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--user-data-dir=' + profile];
  args.push(...(gpu ? ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'] : ['--disable-gpu']));
  if (lang) args.push('--lang=' + lang);
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: chromium, headless: true, args});
  browser.done = async () => { await browser.close(); fs.rmSync(profile, {recursive: true, force: true}); };
  return browser;
}

async function toMenu(page, url) {
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForFunction('window.zbMenuAt !== undefined', {timeout: 120000});
  await waitFor(page, 'the main menu', async () => (await scene(page)) === 'MainMenu', 60);
}

// Play on the main menu until a game opens; its name.
async function play(page) {
  const at = await locate(page, 'button:LoadNextGame');
  if (!at) throw new Error('no play button on the main menu');
  await tapAt(page, at);
  await waitFor(page, 'a game after play', async () => !['MainMenu', 'FirstScene', ''].includes(await scene(page)), 60);
  return scene(page);
}

// Wins the game on screen with the solver given; the scene that follows.
async function win(page, game, solver) {
  await pause(2500);  // the game's opening
  for (let i = 0; i < 40 && (await scene(page)) === game; ++i) await solver(page);
  await waitFor(page, 'the end of ' + game, async () => (await scene(page)) !== game, 30);
  return scene(page);
}

// The manifest and the service worker: chromium's own installability check finds nothing
// missing, and the manifest says what the app is.
async function checkInstallable(page) {
  await waitFor(page, 'the service worker in control', () => page.evaluate(() =>
    !!navigator.serviceWorker && !!navigator.serviceWorker.controller), 60);
  const cdp = await page.target().createCDPSession();
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  if (installabilityErrors.length) throw new Error('not installable: ' + JSON.stringify(installabilityErrors));
  const {data, errors} = await cdp.send('Page.getAppManifest');
  if (errors && errors.length) throw new Error('manifest: ' + JSON.stringify(errors));
  const m = JSON.parse(data);
  if (m.name !== 'Zibbleton' || m.display !== 'fullscreen' || m.orientation !== 'landscape' || !m.theme_color)
    throw new Error('manifest: ' + data);
  // The icons: 192 and 512 pixels for any use and a maskable one, each a picture of its size.
  const want = [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']];
  for (const [sizes, purpose] of want)
    if (!m.icons.some(i => i.sizes === sizes && (i.purpose || 'any').split(' ').includes(purpose)))
      throw new Error('no ' + purpose + ' icon of ' + sizes + ': ' + JSON.stringify(m.icons));
  for (const icon of m.icons) {
    const got = await page.evaluate(src => fetch(src).then(r => r.blob()).then(b => createImageBitmap(b))
      .then(p => p.width + 'x' + p.height, e => 'not a picture: ' + e), icon.src);
    if (got !== icon.sizes) throw new Error('the icon ' + icon.src + ' is ' + got + ', not ' + icon.sizes);
  }
  console.log('installable: manifest (' + m.icons.map(i => i.sizes + ' ' + i.purpose).join(', ') + ') and service worker in control');
}

// The parts of the content as the page's index lists them.
const partsIndex = page => page.evaluate(() => zbParts.index());

// With the server gone and the browser offline, a reload starts from the device and plays the
// first game; a pack not yet fetched says so, and closing that leaves the pack picker as it was.
async function checkOffline(page, server, base, seed, game) {
  await waitFor(page, 'the page kept on the device', () => page.evaluate(() => !!window.zbOffline), 120);
  await server.cut();
  await page.setOfflineMode(true);
  await toMenu(page, base + '?seed=' + seed);
  const first = await play(page);
  if (first !== game) throw new Error('offline, play opened ' + first + ' instead of ' + game);
  const next = await win(page, game, solvers[game]);
  if (['MainMenu', 'FirstScene', ''].includes(next)) throw new Error('offline, ' + game + ' ended in ' + next);
  console.log('offline: the page started from the device and ' + game + ' was won; next ' + next);
  await page.goBack();
  await waitFor(page, 'the main menu after back', async () => (await scene(page)) === 'MainMenu', 30);
  await tapAt(page, await locate(page, 'button:ShowPacks'));
  await waitFor(page, 'the pack picker', async () => (await scene(page)) === 'Packs', 30);
  await pause(800);
  await tapAt(page, await locate(page, 'UI Root/Tiles/Tile_trucks'));
  await waitFor(page, 'the message that the pack did not arrive', () => page.evaluate(() =>
    document.getElementById('part').className === 'failed'), 30);
  const words = await page.evaluate(() => document.getElementById('part-why').textContent);
  if (!/internet/.test(words)) throw new Error('offline, the pack says: ' + words);
  await page.screenshot({path: path.join(outDir, 'pack-offline.png')});
  await page.click('#part-close');
  await pause(500);
  if (await page.evaluate(() => document.getElementById('part').className) !== '' || (await scene(page)) !== 'Packs')
    throw new Error('closing the message did not leave the pack picker');
  await page.setOfflineMode(false);
  console.log('offline: a pack not fetched yet says so: "' + words + '"');
}

// A first visit, from a fresh profile: the page is loaded once and left to fetch what it fetches
// by itself (the program, the start part, then the shell and the rotation, then the service
// worker); then the network goes, and a reload starts from the device and plays a rotation game.
async function checkFirstVisitOffline(seed, game) {
  const server = await serve();
  const base = 'http://127.0.0.1:' + server.address().port + '/';
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 1280, height: 720, hasTouch: true});
    await toMenu(page, base + '?seed=' + seed);
    await waitFor(page, 'the page kept on the device', () => page.evaluate(() => !!window.zbOffline), 120);
    const kept = await page.evaluate(() => caches.open(zbFiles.cacheName).then(c => c.keys()).then(ks => ks.map(k => new URL(k.url).pathname)));
    const ix = await partsIndex(page);
    const need = [ix.program.js.url, ix.program.wasm.url, ix.parts.start.url, ix.parts.shell.url, ix.parts.rotation.url, ''];
    const missing = need.filter(u => !kept.includes('/' + u));
    if (missing.length) throw new Error('after the first visit the device lacks ' + JSON.stringify(missing));
    await server.cut();
    await page.setOfflineMode(true);
    await toMenu(page, base + '?seed=' + seed);
    const first = await play(page);
    if (first !== game) throw new Error('offline after one visit, play opened ' + first + ' instead of ' + game);
    const next = await win(page, game, solvers[game]);
    if (['MainMenu', 'FirstScene', ''].includes(next)) throw new Error('offline after one visit, ' + game + ' ended in ' + next);
    await page.screenshot({path: path.join(outDir, 'first-visit-offline.png')});
    console.log('first visit: ' + kept.length + ' files kept; offline a reload played ' + game + ' (won, next ' + next + ')');
  } finally {
    await browser.done();
    server.close();
  }
}

// A pack's content starts coming when its tile is touched (while the pack's name is said) and
// the bar shows on that tile until it is here; then the pack is played. Packs are tried in turn
// until one's first game is one this test can win. Then another pack whose download is refused
// (the quiet first try and the scene's own) says so, and trying again from the message opens it.
async function toPacks(page) {
  if ((await scene(page)) === 'Packs') return;
  if ((await scene(page)) !== 'MainMenu') {
    await page.goBack();
    await waitFor(page, 'the main menu', async () => (await scene(page)) === 'MainMenu', 30);
  }
  await tapAt(page, await locate(page, 'button:ShowPacks'));
  await waitFor(page, 'the pack picker', async () => (await scene(page)) === 'Packs', 30);
  await pause(800);
}

async function checkPack(page) {
  const ix = await partsIndex(page);
  // Trucks first: its games are drag games this test can win.
  const packs = Object.keys(ix.parts).filter(p => !['start', 'shell', 'rotation'].includes(p))
    .sort((a, b) => (b === 'trucks') - (a === 'trucks'));
  const fetched = before => sent.paths.slice(before).filter(p => p.startsWith('/parts/'));
  held.pattern = /^\/parts\/(?!start|shell|rotation)[a-z]+-[0-9a-f]+\.zbp$/;
  let played = null;
  try {
    for (const pack of packs) {
      await toPacks(page);
      const tile = await locate(page, 'UI Root/Tiles/Tile_' + pack);
      if (!tile) throw new Error('no tile for the pack ' + pack);
      const before = sent.paths.length;
      await tapAt(page, tile);
      await waitFor(page, 'half of the ' + pack + ' part', async () => !!held.release, 30);
      if (await page.evaluate(() => document.getElementById('part').className) !== '' || (await scene(page)) !== 'Packs')
        throw new Error('the ' + pack + ' part did not start on the touch');
      await waitFor(page, 'the bar on the ' + pack + ' tile', () => page.evaluate(() =>
        document.getElementById('part').className === 'busy'), 30);
      await pause(300);
      const bar = await page.evaluate(() => {
        const r = document.getElementById('part-bar').getBoundingClientRect();
        return {x: r.left + r.width / 2, y: r.top + r.height / 2, fill: document.getElementById('part-fill').style.width};
      });
      if (Math.abs(bar.x - tile[0]) > 40 || Math.abs(bar.y - tile[1]) > 40) throw new Error('the bar is not on the tile: ' + JSON.stringify(bar) + ' ' + tile);
      if (!/^[1-9][0-9]?%$/.test(bar.fill)) throw new Error('the bar shows ' + bar.fill + ' with half the pack here');
      await page.screenshot({path: path.join(outDir, 'pack-loading.png')});
      held.release();
      const asked = fetched(before);
      if (asked.length !== 1 || !asked[0].startsWith('/parts/' + pack + '-')) throw new Error('the tile fetched ' + JSON.stringify(asked));
      await waitFor(page, 'a game of ' + pack, async () => ix.scenes[await scene(page)] === pack, 60);
      const game = await scene(page);
      const pairs = JSON.parse(await call(page, 'zb_web_drag_pairs', ''));
      console.log('pack ' + pack + ': fetched from its tile on the touch (' + (ix.parts[pack].bytes / 1e6).toFixed(2) + ' MB), opened ' + game);
      if (!pairs.length) continue;
      await pause(2000);
      await page.screenshot({path: path.join(outDir, 'pack-game.png')});
      const next = await win(page, game, dragGame);
      if (ix.scenes[next] !== pack && next !== 'GameEnd') throw new Error(game + ' ended in ' + next);
      console.log('pack ' + pack + ': won ' + game + ' with touches; next ' + next);
      played = pack;
      break;
    }
    if (!played) throw new Error('no pack opened with a game this test can win');

    held.pattern = null;
    const other = packs.find(p => p !== played && !sent.paths.some(q => q.startsWith('/parts/' + p + '-')));
    if (!other) throw new Error('no pack left to refuse');
    await toPacks(page);
    const before = sent.paths.length;
    held.refuse = {pattern: new RegExp('^/parts/' + other + '-'), times: 2};
    await tapAt(page, await locate(page, 'UI Root/Tiles/Tile_' + other));
    await waitFor(page, 'the message that ' + other + ' did not arrive', () => page.evaluate(() =>
      document.getElementById('part').className === 'failed'), 30);
    const words = await page.evaluate(() => document.getElementById('part-why').textContent);
    if (!/did not download/.test(words)) throw new Error('a refused pack says: ' + words);
    await page.click('#part-retry');
    await waitFor(page, 'a game of ' + other + ' after trying again', async () => ix.scenes[await scene(page)] === other, 60);
    const asked = fetched(before);
    if (asked.length !== 3) throw new Error('refused twice, then ' + JSON.stringify(asked));
    console.log('pack ' + other + ': a refused download says "' + words + '"; trying again opened ' + (await scene(page)));
    return played;
  } finally {
    held.pattern = null;
    held.refuse = null;
    if (held.release) held.release();
  }
}

// A first visit: the program and the start part are asked for side by side, and the bar counts
// the program too (held halfway here, the start part in: the bar stands between).
async function checkFirstBar(browser, base) {
  const context = await browser.createBrowserContext();
  held.pattern = /^\/program-[0-9a-f]+\.wasm\.gz$/;
  try {
    const page = await context.newPage();
    await page.setViewport({width: 1280, height: 720, hasTouch: true});
    const before = sent.paths.length;
    page.goto(base + '?seed=1').catch(() => {});
    await waitFor(page, 'half of the program', async () => !!held.release, 60);
    await waitFor(page, 'the start part', async () => sent.paths.slice(before).some(p => p.startsWith('/parts/start-')), 30);
    await pause(1000);
    const bar = await page.evaluate(() => document.getElementById('fill').style.width);
    if (!/^[1-9][0-9]?%$/.test(bar)) throw new Error('with half the program here the bar shows ' + bar);
    const asked = sent.paths.slice(before).filter(p => /^\/(program-|parts\/)/.test(p));
    await page.screenshot({path: path.join(outDir, 'loading.png')});
    held.pattern = null;
    held.release();
    await page.waitForFunction('window.zbMenuAt !== undefined', {timeout: 120000});
    console.log('first bar: ' + bar + ' with half the program here; asked side by side: ' + asked.join(', '));
  } finally {
    held.pattern = null;
    if (held.release) held.release();
    await context.close();
  }
}

// A first visit where play is tapped before the games' parts are there: the bar in the middle
// of the main menu until they are, then the game.
async function checkEarlyPlay(browser, base) {
  const context = await browser.createBrowserContext();
  held.pattern = /^\/parts\/(shell|rotation)-[0-9a-f]+\.zbp$/;
  try {
    const page = await context.newPage();
    await page.setViewport({width: 1280, height: 720, hasTouch: true});
    await toMenu(page, base + '?seed=1');
    await waitFor(page, 'the shell part on its way', async () => !!held.release, 30);
    await tapAt(page, await locate(page, 'button:LoadNextGame'));
    await waitFor(page, 'the bar on the main menu', () => page.evaluate(() =>
      document.getElementById('part').className === 'busy'), 30);
    await pause(300);
    const bar = await page.evaluate(() => {
      const r = document.getElementById('part-bar').getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 2, document.getElementById('part-fill').style.width];
    });
    // Half of the shell part is here (the background download the tap joined): more than nothing.
    if (Math.abs(bar[0] - 640) > 2 || Math.abs(bar[1] - 360) > 2 || !/^[1-9][0-9]?%$/.test(bar[2]))
      throw new Error('the bar is at ' + bar);
    if ((await scene(page)) !== 'MainMenu') throw new Error('a game started without its part');
    await page.screenshot({path: path.join(outDir, 'menu-waiting.png')});
    held.pattern = null;
    while (held.release) { held.release(); await pause(300); }
    await waitFor(page, 'a game once its parts are here', async () => !['MainMenu', 'FirstScene', ''].includes(await scene(page)), 60);
    if (await page.evaluate(() => document.getElementById('part').className) !== '') throw new Error('the bar stays over the game');
    console.log('early play: the bar in the middle of the main menu, then ' + (await scene(page)));
  } finally {
    held.pattern = null;
    if (held.release) held.release();
    await context.close();
  }
}

// Each language's texts and voices are a part of their own: an English visit fetches no byte of
// Catalan, before the main menu or after; a visit from a browser in Catalan fetches the Catalan
// part beside the start part, before the main menu, and the voice lines of the game that play
// opens are the Catalan ones. Bytes before the main menu are counted on the wire.
async function checkLanguages(base) {
  const rows = [];
  for (const lang of ['en-US', 'ca']) {
    const browser = await launch({lang});
    try {
      const page = await browser.newPage();
      await page.setViewport({width: 1280, height: 720, hasTouch: true});
      // Where chromium's --lang does not reach the page's navigator, the browser's language is
      // what the page is told.
      await page.goto(base + 'manifest.webmanifest');
      if (!(await page.evaluate(() => navigator.language)).startsWith(lang.slice(0, 2)))
        await page.evaluateOnNewDocument(l => {
          Object.defineProperty(navigator, 'language', {get: () => l});
          Object.defineProperty(navigator, 'languages', {get: () => [l]});
        }, lang);
      sent.sizes = [];
      const before = sent.paths.length;
      await toMenu(page, base + '?seed=1');
      const atMenu = sent.sizes.slice();
      await waitFor(page, 'the first download kept', () => page.evaluate(() => !!window.zbOffline), 120);
      const fetched = sent.paths.slice(before);
      await play(page);
      await waitFor(page, 'a voice line', async () => JSON.parse(await call(page, 'zb_web_heard', '')).length > 0, 20);
      const heard = JSON.parse(await call(page, 'zb_web_heard', ''));
      const catalan = heard.filter(f => f.startsWith('/assets/ca/'));
      // What the main menu waited for (the shell and rotation parts start as it shows).
      const menuBytes = atMenu.filter(([p]) => !/^\/(fetch\/|parts\/(shell|rotation)-)/.test(p)).reduce((n, [, b]) => n + b, 0);
      const langAtMenu = atMenu.some(([p]) => /^\/parts\/lang-ca-/.test(p));
      if (lang === 'ca') {
        if (!langAtMenu) throw new Error('a Catalan visit reached the main menu without the Catalan part');
        if (!catalan.length) throw new Error('a Catalan visit spoke ' + JSON.stringify(heard));
      } else {
        if (fetched.some(p => /^\/parts\/lang-/.test(p))) throw new Error('an English visit fetched ' + fetched.filter(p => /lang-/.test(p)));
        if (catalan.length) throw new Error('an English visit spoke ' + JSON.stringify(catalan));
      }
      rows.push(lang + ': ' + (menuBytes / 1e6).toFixed(2) + ' MB before the main menu, heard ' + heard[0]);
      if (lang === 'ca') continue;
      // The preference says Catalan where the browser does not (and the page has no copy of the
      // choice): the page cannot tell before the program runs, so the game holds the switch and
      // the main menu waits for the part; then the lines are Catalan.
      await page.evaluate(() => {
        const p = JSON.parse(FS.readFile('/data/preferences.json', {encoding: 'utf8'}));
        p.language = 'ca';
        FS.writeFile('/data/preferences.json', JSON.stringify(p));
        localStorage.removeItem('zibbleton-language');
        return new Promise(r => Module.zbSave(r));
      });
      const from = sent.paths.length;
      await toMenu(page, base + '?seed=1');
      if (!sent.paths.slice(from).some(p => /^\/parts\/lang-ca-/.test(p))) throw new Error('the preference Catalan fetched no Catalan part');
      await waitFor(page, 'a Catalan line with the preference', async () =>
        JSON.parse(await call(page, 'zb_web_heard', '')).some(f => f.startsWith('/assets/ca/')), 20);
      const spoke = JSON.parse(await call(page, 'zb_web_heard', ''));
      if (!spoke[0].startsWith('/assets/ca/')) throw new Error('with the preference Catalan the menu spoke ' + spoke[0] + ' first');
      rows.push('en-US with the preference ca: the part once the program ran, the menu then said ' + spoke[0]);
    } finally {
      sent.sizes = null;
      await browser.done();
    }
  }
  console.log('languages: ' + rows.join('; '));
}

// Taller than wide: the turn-me picture covers the game; wide again, it is gone.
async function checkPortrait(page) {
  await page.setViewport({width: 412, height: 915, hasTouch: true});
  await pause(500);
  const shown = await page.evaluate(() => {
    const t = document.getElementById('turn'), img = t.querySelector('img'), r = img.getBoundingClientRect();
    return {display: getComputedStyle(t).display, loaded: img.complete && img.naturalWidth > 0, w: r.width, h: r.height};
  });
  if (shown.display === 'none' || !shown.loaded || shown.w < 200) throw new Error('no turn-me picture at 412x915: ' + JSON.stringify(shown));
  await page.screenshot({path: path.join(outDir, 'portrait-412x915.png')});
  await page.setViewport({width: 1280, height: 720, hasTouch: true});
  await pause(300);
  if (await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display) !== 'none')
    throw new Error('the turn-me picture stays in landscape');
  console.log('portrait: the turn-me picture at 412x915');
}

// A newer version on the server: the page in use, started from the device, finds it at once
// (no minute's wait); while the child is on the menu and in a game the page goes on with its
// own version; back on the main menu it starts again on the new one, only the new version's
// cache is left, and the pack opened before is in it.
async function checkUpdate(page, base, pack) {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'zibbleton-page-'));
  try {
    for (const n of fs.readdirSync(pageDir)) fs.cpSync(path.join(pageDir, n), path.join(tmp, n), {recursive: true});
    const old = await page.evaluate(() => zbIndex.version);
    const fresh = old.split('').reverse().join('');
    for (const n of ['index.html', 'sw.js']) {
      const f = path.join(tmp, n);
      fs.writeFileSync(f, fs.readFileSync(f, 'utf8').split(old).join(fresh));
    }
    served.dir = tmp;
    // The new version's page comes halfway until the game has started (on a loopback server it
    // would otherwise be in before the old one starts, and taken over then, as it should).
    held.pattern = /^\/index\.html$/;
    const t0 = Date.now();
    await toMenu(page, base + '?seed=1');
    const first = await page.evaluate(() => document.documentElement.dataset.version);
    if (first !== old) throw new Error('the page in use changed version at once: ' + first);
    await waitFor(page, 'the new version asked for', async () => !!held.release, 30);
    const found = (Date.now() - t0) / 1000;
    held.pattern = null;
    held.release();
    await waitFor(page, 'the new version installed', () => page.evaluate(() =>
      !!(window.zbWorker && window.zbWorker.waiting)), 60);
    await pause(1500);
    if (await page.evaluate(() => document.documentElement.dataset.version) !== old || (await scene(page)) !== 'MainMenu')
      throw new Error('the page changed version under the child on the main menu');
    const game = await play(page);
    await pause(3000);
    if (await page.evaluate(() => document.documentElement.dataset.version) !== old || (await scene(page)) !== game)
      throw new Error('the page changed version in a game');
    const t1 = Date.now();
    await page.goBack();
    await waitFor(page, 'the new version on the main menu', async () => {
      try {
        return await page.evaluate(() => document.documentElement.dataset.version) === fresh && (await scene(page)) === 'MainMenu';
      } catch (e) { return false; }  // between the two pages
    }, 60);
    const shown = (Date.now() - t1) / 1000;
    const caches = await page.evaluate(() => caches.keys());
    const ix = await partsIndex(page);
    if (JSON.stringify(caches) !== JSON.stringify(['zibbleton-' + fresh]) || ix.version !== fresh)
      throw new Error('after the update: caches ' + JSON.stringify(caches) + ', parts of ' + ix.version);
    const kept = await page.evaluate(() => caches.open(zbFiles.cacheName).then(c => c.keys()).then(ks => ks.map(k => new URL(k.url).pathname)));
    if (pack && !kept.includes('/' + ix.parts[pack].url)) throw new Error('the pack ' + pack + ' opened before is not kept by the new version');
    console.log(`update: asked for ${found.toFixed(1)} s after the visit; kept through the menu and ${game}; ` +
                `on the main menu again the page moved from ${old} to ${fresh} in ${shown.toFixed(1)} s; only its cache is left, the ${pack} pack in it`);
  } finally {
    held.pattern = null;
    if (held.release) held.release();
    served.dir = pageDir;
    fs.rmSync(tmp, {recursive: true, force: true});
  }
}

async function main() {
  fs.mkdirSync(outDir, {recursive: true});
  let server = await serve();
  const port = server.address().port;
  const base = 'http://127.0.0.1:' + port + '/';
  const browser = await launch();
  const problems = [];
  try {
    const page = await browser.newPage();
    page.on('console', m => { if (/\[error\]|Aborted|page error|resources: no /.test(m.text())) problems.push(m.text()); });
    page.on('pageerror', e => problems.push('page error: ' + e.message));
    await page.setViewport({width: 1280, height: 720, hasTouch: true});
    // The first rotation game follows the seed: find one this test knows within a few seeds.
    let game = null, seed = 0;
    while (!game && ++seed <= 12) {
      await toMenu(page, base + '?seed=' + seed);
      if (seed === 1) {
        const ix = await partsIndex(page);
        console.log('main menu after ' + Math.round(await page.evaluate('zbMenuAt')) + ' ms; the start part ' +
                    (ix.parts.start.bytes / 1e6).toFixed(2) + ' MB');
        await pause(1500);
        await page.screenshot({path: path.join(outDir, 'menu.png')});
        await checkInstallable(page);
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
        await checkPortrait(page);
      }
      const name = await play(page);
      // The sound output is open and running after the first touch (browsers hold it back
      // until one; headless chromium lets it run from the start, so this shows it runs, not
      // that the touch started it).
      await waitFor(page, 'sound after the first touch', () => page.evaluate(() => {
        const ctx = Module.SDL2 && Module.SDL2.audioContext;
        return !!ctx && ctx.state === 'running';
      }), 10);
      console.log('seed ' + seed + ': play opened ' + name);
      if (solvers[name]) game = name;
    }
    if (!game) throw new Error('no seed opened a game this test can win');
    await page.screenshot({path: path.join(outDir, 'game.png')});
    const next = await win(page, game, solvers[game]);
    if (['MainMenu', 'FirstScene', ''].includes(next)) throw new Error(game + ' ended in ' + next + ', not in another game');
    console.log('won ' + game + ' with touches; the next game ' + next + ' loaded');

    await checkFirstVisitOffline(seed, game);
    await checkOffline(page, server, base, seed, game);
    server = await serve(port);
    const pack = await checkPack(page);
    await checkUpdate(page, base, pack);
    await checkEarlyPlay(browser, base);
    await checkFirstBar(browser, base);
    await checkLanguages(base);

    // The browser's back gesture is the back key: from a game to the main menu, and from the
    // main menu out of the page.
    await toMenu(page, base + '?seed=' + seed);
    await play(page);
    await page.goBack();
    await waitFor(page, 'the main menu after back', async () => (await scene(page)) === 'MainMenu', 30);
    const url = page.url();
    await pause(500);
    await page.goBack();
    await waitFor(page, 'leaving the page after back on the menu', async () => page.url() !== url, 30);
    if (problems.length) throw new Error('the page reported: ' + problems.slice(0, 5).join(' | '));
  } finally {
    await browser.done();
    server.close();
  }
}

// Bytes on the wire before the main menu and the time to it, on a first visit (an empty
// profile) through chromium's network emulation, from a plain server (nothing compressed on
// the way, as python3 -m http.server serves).
const speeds = [[4, 150], [12, 150], [50, 30]];  // Mbit/s, latency ms
async function measureDownloads(base) {
  const rows = [];
  for (const [mbit, latency] of speeds) {
    const browser = await launch();
    try {
      const page = await browser.newPage();
      await page.setViewport({width: 1280, height: 720, hasTouch: true});
      await page.setBypassServiceWorker(true);
      const bytesPerSecond = mbit * 1e6 / 8;
      await page.emulateNetworkConditions({download: bytesPerSecond, upload: bytesPerSecond, latency});
      sent.total = 0;
      sent.paths = [];
      sent.sizes = [];
      await page.goto(base, {waitUntil: 'load', timeout: 300000});
      await page.waitForFunction('window.zbMenuAt !== undefined', {timeout: 300000, polling: 50});
      const at = await page.evaluate('zbMenuAt');
      // Before the menu: everything but the parts fetched after it (shell, rotation).
      const files = sent.sizes.filter(([p]) => !/^\/parts\/(?!start-)/.test(p));
      const before = files.reduce((a, [, n]) => a + n, 0);
      rows.push({mbit, latency, ms: Math.round(at), bytes: before, files});
      console.log(`${mbit} Mbit/s, ${latency} ms: main menu after ${(at / 1000).toFixed(1)} s, ${(before / 1e6).toFixed(2)} MB before it`);
    } finally {
      await browser.done();
    }
  }
  console.log(JSON.stringify(rows));
}

// Frames on the main menu and in a game at tablet and phone shapes: the gaps between animation
// frames over a few seconds (what the child sees), with WebGL where the browser offers it
// (SwiftShader in headless chromium) and with the GPU switched off (the fallback).
const shapes = [[2048, 1536, 1], [1280, 800, 2], [1024, 768, 2], [915, 412, 2.625], [1280, 800, 1]];
async function frameGaps(page, seconds) {
  await page.evaluate(() => { window.zbFrames = {drawn: 0, unchanged: 0, share: 0, rects: 0}; });
  return page.evaluate(s => new Promise(resolve => {
    const gaps = [];
    let last = null;
    const end = performance.now() + s * 1000;
    function step(t) {
      if (last !== null) gaps.push(t - last);
      last = t;
      if (t < end) requestAnimationFrame(step); else resolve({gaps, drawn: Object.assign({}, window.zbFrames)});
    }
    requestAnimationFrame(step);
  }), seconds);
}
// Frames a second, the 95th percentile and the worst gap; with the page's own counts (where it
// keeps them): the share of the canvas drawn a frame, frames that drew nothing, its own work a frame.
function summary({gaps, drawn}) {
  const sorted = gaps.slice().sort((a, b) => a - b);
  const total = gaps.reduce((a, b) => a + b, 0);
  const s = {fps: +(gaps.length * 1000 / total).toFixed(1), p95: +sorted[Math.floor(sorted.length * 0.95)].toFixed(1),
             worst: +sorted[sorted.length - 1].toFixed(1)};
  if (drawn && drawn.frames) {
    s.drawnShare = +(drawn.share / Math.max(1, drawn.drawn)).toFixed(2);
    s.unchanged = drawn.unchanged;
    s.workMs = +(drawn.work / drawn.frames).toFixed(2);
  }
  return s;
}
const extra = s => s.drawnShare === undefined ? '' : `, ${Math.round(s.drawnShare * 100)} % of the canvas drawn a frame, ${s.unchanged} frames unchanged, own work ${s.workMs} ms`;
async function measureFrames(base, gpu) {
  const rows = [];
  const browser = await launch({gpu});
  try {
    for (const [w, h, dpr] of shapes) {
      const page = await browser.newPage();
      try {
        let renderer = '';
        page.on('console', m => { const r = /window renderer: (.*)/.exec(m.text()); if (r) renderer = r[1]; });
        await page.setViewport({width: w, height: h, deviceScaleFactor: dpr, hasTouch: true});
        await toMenu(page, base + '?seed=1');
        await pause(2500);
        const menu = summary(await frameGaps(page, 5));
        await page.screenshot({path: path.join(outDir, `frames-${gpu ? 'gpu' : 'cpu'}-menu-${w}x${h}@${dpr}.png`)});
        const game = await play(page);
        await pause(3000);
        const inGame = summary(await frameGaps(page, 5));
        await page.screenshot({path: path.join(outDir, `frames-${gpu ? 'gpu' : 'cpu'}-${game}-${w}x${h}@${dpr}.png`)});
        rows.push({w, h, dpr, gpu, renderer, menu, game, inGame});
        console.log(`${gpu ? 'webgl' : 'no gpu'} ${w}x${h} at ${dpr}x (${renderer || '?'}): menu ${menu.fps} fps ` +
                    `(p95 ${menu.p95} ms, worst ${menu.worst} ms${extra(menu)}); ${game} ${inGame.fps} fps (p95 ${inGame.p95} ms, worst ${inGame.worst} ms${extra(inGame)})`);
      } finally {
        await page.close();
      }
    }
  } finally {
    await browser.done();
  }
  console.log(JSON.stringify(rows));
}

async function measure() {
  fs.mkdirSync(outDir, {recursive: true});
  const server = await serve(0, {plain: true});
  const base = 'http://127.0.0.1:' + server.address().port + '/';
  try {
    const what = process.argv.slice(process.argv.indexOf('--measure') + 1);
    if (!what.length || what.includes('downloads')) await measureDownloads(base);
    if (!what.length || what.includes('frames')) await measureFrames(base, true);
    if (!what.length || what.includes('frames-cpu')) await measureFrames(base, false);
  } finally {
    server.close();
  }
}

if (process.argv.includes('--measure')) {
  measure().then(() => process.exit(0), e => { console.error('FAILED: ' + (e && e.stack || e)); process.exit(1); });
} else {
  main().then(() => { console.log('page test: passed'); process.exit(0); },
              e => { console.error('FAILED: ' + (e && e.stack || e)); process.exit(1); });
}
