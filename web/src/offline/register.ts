// The offline cache: the service worker beside the page, registered only when
// the page comes from a web server (from file:// and as the single file the
// page works without it).
export function registerOffline(): void {
  if (!("serviceWorker" in navigator) || !/^https?:$/.test(location.protocol)) return;
  // Only the folder's page has the worker beside it; the single file has none.
  if (!document.querySelector('link[rel="manifest"]')) return;
  navigator.serviceWorker.register("sw.js").catch(() => {
    // No cache (a private window, a blocked worker): the page works as before.
  });
}
