// "Link teilen" copies the setting's link; "Als QR-Code zeigen" shows it as a
// code that a scanner (zbarimg) reads back to the same link, large on the
// screen, with the note about web servers only when the page is from disk.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { chromiumAvailable, launch, open } from "./browser.mjs";
import { fileUrl, menuCommand, serve } from "./pages.mjs";

const skip = !chromiumAvailable() && "kein Chromium";
// Without zbarimg (Debian's zbar-tools) the codes cannot be read back: skipped, but not in CI.
const zbarimg = fs.existsSync("/usr/bin/zbarimg") || process.env.CI === "true";

// What zbarimg reads in the picture of the element `selector`.
async function scan(page, selector) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "lumiquot-qr-")), "qr.png");
  await (await page.$(selector)).screenshot({ path: file });
  try {
    return execFileSync("zbarimg", ["--quiet", "--raw", "-Sdisable", "-Sqrcode.enable", file], {
      encoding: "utf8",
      stdio: ["ignore", "pipe", "ignore"],
    }).trim();
  } finally {
    fs.rmSync(path.dirname(file), { recursive: true, force: true });
  }
}

describe("the link shared", { skip }, () => {
  let browser, server;
  before(async () => {
    browser = await launch();
    server = await serve();
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  // [address, from a web server]
  const cases = [
    ["?version=2&v=0.5&T=2&show=ks2", true],
    ["?k=2.5&T=4&show=go", true],
    ["?v=0.25&show=gz", false],
  ];
  for (const [query, served] of cases) {
    test(`QR code of ${served ? "http" : "file"} ${query}`, { skip: !zbarimg && "kein zbarimg" }, async () => {
      const page = await open(browser, (served ? server.url + "index.html" : fileUrl()) + query);
      // A step after the start, so that the code holds what the address was made into.
      await page.evaluate(() => document.getElementById("KSBtn").click());
      await page.waitForFunction(() => location.search.endsWith("show=ks"));
      const link = await page.evaluate(() => location.href);
      await menuCommand(page, "QrCode1");
      await page.waitForFunction(() => {
        const img = document.getElementById("QrBild");
        return img?.complete && img.naturalWidth > 0 && img.getBoundingClientRect().width > 0;
      });
      assert.equal(await scan(page, "#QrBild"), link);
      // Large: most of the screen's height, for the back of a classroom.
      const [side, screen] = await page.$eval("#QrBild", (e) => [e.getBoundingClientRect().width, Math.min(innerWidth, innerHeight)]);
      assert.ok(side >= 0.7 * screen, `${side} of ${screen}`);
      const [name, note] = await page.evaluate(() => [
        document.getElementById("QrBild").alt,
        !document.getElementById("QrHinweis").hidden,
      ]);
      assert.equal(name, "QR-Code des Links " + link);
      assert.equal(note, !served, "the note on web servers, only from disk");
      // Escape closes the dialog; the focus comes back to the page.
      await page.keyboard.press("Escape");
      await page.waitForFunction(() => !document.getElementById("QrDialog").open);
      await page.close();
    });
  }

  test("Link teilen copies the link", async () => {
    const origin = server.url.replace(/\/$/, "");
    const context = browser.defaultBrowserContext();
    await context.overridePermissions(origin, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    const page = await open(browser, server.url + "index.html?v=0.75&T=3.5&show=ks2");
    await page.focus("#vScroll");
    await page.keyboard.press("ArrowLeft");
    await menuCommand(page, "LinkTeilen1");
    const link = `${server.url}index.html?v=0.74&T=3.5&show=ks2`;
    // The link's copy is announced once it is in the clipboard.
    await page.waitForFunction((l) => document.getElementById("Ansage").textContent === `Link teilen: Link kopiert: ${l}`, {}, link);
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
    await page.close();
  });

  test("Link teilen where the clipboard is refused: the link selected in a field", async () => {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(navigator, "clipboard", { value: { writeText: () => Promise.reject(new DOMException("verweigert", "NotAllowedError")) } });
    });
    await page.goto(fileUrl("?v=0.3&show=w2"));
    await page.waitForFunction(() => document.body.dataset.ready === "true");
    await menuCommand(page, "LinkTeilen1");
    await page.waitForFunction(() => document.getElementById("LinkDialog")?.open);
    const [value, selected, focused] = await page.$eval("#LinkFeld", (f) => [f.value, f.value.slice(f.selectionStart, f.selectionEnd), document.activeElement === f]);
    assert.equal(value, await page.evaluate(() => location.href));
    assert.equal(selected, value);
    assert.ok(focused);
    await page.close();
  });
});
