// The page's service worker: every file of the page's folder in one cache
// named after the release, so that after the first visit the page opens
// offline, and a new release (a new worker) replaces the old cache.
// LUMIQUOT_CACHE and LUMIQUOT_FILES are written in front of this script when
// the folder is assembled.
declare const LUMIQUOT_CACHE: string;
declare const LUMIQUOT_FILES: string[];

const sw = self as unknown as ServiceWorkerGlobalScope;

sw.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(LUMIQUOT_CACHE)
      .then((cache) => cache.addAll(LUMIQUOT_FILES.map((f) => new Request(f, { cache: "reload" }))))
      .then(() => sw.skipWaiting()),
  );
});

sw.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("lumiquot-") && n !== LUMIQUOT_CACHE).map((n) => caches.delete(n))))
      .then(() => sw.clients.claim()),
  );
});

sw.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  // The page's address carries the setting (?v=0.5&show=ks2): one cached page for all.
  const page = request.mode === "navigate";
  event.respondWith(
    caches
      .open(LUMIQUOT_CACHE)
      .then(async (cache) => {
        const hit = await cache.match(request, { ignoreSearch: page });
        // The folder's own address ("…/lumiquot/") is its index.html.
        return hit ?? (page ? await cache.match("index.html") : undefined);
      })
      .then((hit) => hit ?? fetch(request)),
  );
});
