// Installable and offline: the manifest names the page in German with its
// icons; served over http the service worker caches the folder, so that with
// the server stopped a reload still draws; from disk no worker is asked for.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { chromiumAvailable, launch, open } from "./browser.mjs";
import { canvasDigest, fileUrl, kSingle, serve } from "./pages.mjs";

const skip = !chromiumAvailable() && "kein Chromium";

describe("offline", { skip }, () => {
  let browser, server;
  before(async () => {
    browser = await launch();
    server = await serve();
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  test("the manifest and its icons", async () => {
    const page = await open(browser, server.url + "index.html");
    const manifest = await page.evaluate(async () => {
      const href = document.querySelector('link[rel="manifest"]').href;
      const m = await (await fetch(href)).json();
      const icons = [];
      for (const icon of m.icons) {
        const img = new Image();
        img.src = new URL(icon.src, href).href;
        await img.decode();
        icons.push([icon.sizes, img.naturalWidth, img.naturalHeight]);
      }
      return { ...m, icons };
    });
    assert.equal(manifest.lang, "de");
    assert.match(manifest.name, /^Lumiquot – /);
    assert.equal(manifest.display, "standalone");
    assert.equal(new URL(manifest.start_url, server.url).href, server.url + "index.html");
    for (const [sizes, w, h] of manifest.icons) {
      if (sizes === "any") continue;
      assert.equal(`${w}x${h}`, sizes, "each PNG icon has the size it names");
    }
    assert.ok(manifest.icons.some(([s]) => s === "512x512"));
    await page.close();
  });

  test("served, then the server stopped: a reload still draws", async () => {
    const query = "?version=2&v=0.5&T=2&show=ks2";
    const page = await open(browser, server.url + "index.html" + query);
    const drawn = await canvasDigest(page);
    // Installed and active after this first visit: every file is in the cache.
    await page.waitForFunction(async () => (await navigator.serviceWorker.ready).active?.state === "activated");
    const cached = await page.evaluate(async () => {
      const names = await caches.keys();
      const cache = await caches.open(names.find((n) => n.startsWith("lumiquot-")));
      return (await cache.keys()).map((r) => new URL(r.url).pathname.slice(1)).sort();
    });
    for (const f of ["index.html", "lumiquot.js", "lumiquot.css", "lumiquot.pdf", "lumiquot.webmanifest"])
      assert.ok(cached.includes(f), `${f} in ${cached}`);
    await server.stop();
    const response = await page.reload();
    assert.ok(response.fromServiceWorker(), "the page from the worker's cache");
    await page.waitForFunction(() => document.body.dataset.ready === "true");
    assert.equal(await canvasDigest(page), drawn);
    // The folder's own address opens the page too.
    assert.ok((await page.goto(server.url)).fromServiceWorker());
    await page.waitForFunction(() => document.body.dataset.ready === "true");
    await page.close();
  });

  test("from disk, folder and single file, without a worker", async () => {
    for (const url of [fileUrl("?v=0.5&show=ks2"), `file://${kSingle}?v=0.5&show=ks2`]) {
      const page = await open(browser, url);
      assert.deepEqual(page.lumiquotErrors, []);
      assert.equal(await page.evaluate(() => navigator.serviceWorker?.controller ?? null), null);
      await page.close();
    }
  });
});
