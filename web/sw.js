// The page's service worker: one cache per version of the page (named by a hash of all its
// files), so a second visit starts from the device without a network and two versions never
// mix. The page and this worker keep files by one rule: each file of the version is read from
// its cache when there, else from the network, and put into the cache once it has arrived
// whole. The page keeps what it fetches itself (the program and the content parts); installing
// a version keeps the page, the program, what the first game needs and the packs this device
// had opened before (copied from the older version's cache when unchanged). A new version
// waits until the page says it may take over, then deletes every older cache.
'use strict';
const VERSION = '@VERSION@';
const CACHE = 'zibbleton-' + VERSION;
const SHELL_FILES = @SHELL_FILES@;  // the page's own files and the parts the first game needs
const PACKS = @PACKS@;              // every pack of this version: name -> file
const packOf = url => (/\/parts\/([a-z0-9_-]+)-[0-9a-f]{16}\.zbp$/.exec(url) || [])[1];

// Fetched with revalidation (no stale copy from the browser's own cache gets in), and kept only
// when whole.
function keep(cache, file) {
  return cache.match(file).then(hit => hit || fetch(new Request(file, {cache: 'no-cache'})).then(res => {
    if (!res.ok) throw new Error(file + ': HTTP ' + res.status);
    return cache.put(file, res);
  }));
}

// The packs this device holds in older versions' caches, in this version's form.
async function packsHeld(cache) {
  for (const name of await caches.keys()) {
    if (!name.startsWith('zibbleton-') || name === CACHE) continue;
    const old = await caches.open(name);
    for (const req of await old.keys()) {
      const pack = packOf(req.url);
      if (!pack || !PACKS[pack]) continue;
      const mine = new URL(PACKS[pack], self.registration.scope).href;
      const same = mine === req.url && await old.match(req);
      if (same) await cache.put(mine, same);
      else await keep(cache, PACKS[pack]);
    }
  }
}

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE).then(cache => Promise.all(SHELL_FILES.map(f => keep(cache, f)))
    .then(() => packsHeld(cache))));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(n => n.startsWith('zibbleton-') && n !== CACHE).map(n => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', event => {
  if (event.data === 'take-over') self.skipWaiting();
});

// Same-origin reads of the page's files come from this version's cache, else from the network
// as they are (the page keeps what it fetched itself).
self.addEventListener('fetch', event => {
  const req = event.request;
  if (req.method !== 'GET') return;
  const url = new URL(req.url);
  if (url.origin !== self.location.origin) return;
  const path = url.pathname.slice(self.registration.scope.length - self.location.origin.length);
  const mine = req.mode === 'navigate' || SHELL_FILES.includes(path) || /^parts\/[^/]+\.zbp$/.test(path);
  if (!mine) return;  // anything else (downloads the game asks for) goes to the network as it is
  const key = req.mode === 'navigate' ? './' : req;
  event.respondWith(caches.open(CACHE).then(cache => cache.match(key, {ignoreSearch: true}))
    .then(hit => hit || fetch(req)));
});
