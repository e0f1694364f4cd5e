// The page's service worker: one cache per version of the page (named by a hash of all its
// files), so a second visit starts from the device without a network and two versions never
// mix. Installing keeps the page, the program and the start-up content; the parts fetched
// later (packs) are kept as they arrive. A new version waits until the page says it may take
// over (on the main menu, or before the game has started), then deletes every older cache.
'use strict';
const VERSION = '@VERSION@';
const CACHE = 'zibbleton-' + VERSION;
const SHELL_FILES = @SHELL_FILES@;

// What the page has kept already (the parts it fetched before this worker ran) is not fetched
// again; the rest is asked for with revalidation, so no stale copy of an older version gets in.
self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE).then(cache => Promise.all(SHELL_FILES.map(f =>
    cache.match(f).then(hit => hit || cache.add(new Request(f, {cache: 'no-cache'})))))));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(n => n.startsWith('zibbleton-') && n !== CACHE).map(n => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', event => {
  if (event.data === 'take-over') self.skipWaiting();
});

// Same-origin reads come from this version's cache, else from the network (and are kept when
// they are part of the page: the page itself, its program and its content parts).
self.addEventListener('fetch', event => {
  const req = event.request;
  if (req.method !== 'GET') return;
  const url = new URL(req.url);
  if (url.origin !== self.location.origin) return;
  const path = url.pathname.slice(self.registration.scope.length - self.location.origin.length);
  const keep = req.mode === 'navigate' || /^(index\.(js|wasm)|parts\.json|manifest\.webmanifest|turn\.svg|parts\/[^/]+\.zbp|icons\/[^/]+\.png)$/.test(path);
  if (!keep) return;  // anything else (downloads the game asks for) goes to the network as it is
  const key = req.mode === 'navigate' ? './' : req;
  event.respondWith(caches.open(CACHE).then(cache => cache.match(key, {ignoreSearch: true}).then(hit => {
    if (hit) return hit;
    return fetch(req).then(res => {
      if (res.ok && res.type === 'basic') cache.put(key, res.clone()).catch(() => {});
      return res;
    });
  })));
});
