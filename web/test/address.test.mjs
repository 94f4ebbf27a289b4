// The address follows the setting: sliders and buttons write it (one history
// entry for all steps), a reload draws the same; u and the lesson views' codes
// are read by the command line's rules; a bad parameter gives its German
// message and the start picture.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { chromiumAvailable, launch, open } from "./browser.mjs";
import { canvasDigest, fileUrl, showTab } from "./pages.mjs";

const skip = !chromiumAvailable() && "kein Chromium";

describe("the address follows the setting", { skip }, () => {
  let browser;
  before(async () => (browser = await launch()));
  after(async () => browser?.close());

  const press = (page, id) => page.evaluate((id) => document.getElementById(id).click(), id);
  const keys = async (page, id, key, n) => {
    await showTab(page, id);
    await page.focus(`#${id}`);
    for (let i = 0; i < n; ++i) await page.keyboard.press(key);
  };
  const search = (page) => page.evaluate(() => location.search);
  // The setting's fields (the results are the drawing's: the canvas holds them).
  const fields = (page) =>
    page.evaluate(() => ["vEDit", "lumiquotEdit", "TEDit"].map((id) => document.getElementById(id).value));

  // Waits until the address holds `want`: a number or text each key's value
  // (numbers as numbers: "0.50" is 0.5), true a key that must be there, false
  // one that must not.
  const addressHolds = (page, want) =>
    page.waitForFunction((want) => {
      const q = new URLSearchParams(location.search);
      return Object.entries(want).every(([key, value]) =>
        value === true ? q.has(key) : value === false ? !q.has(key) : typeof value === "number" ? Number(q.get(key)) === value : q.get(key) === value,
      );
    }, {}, want);

  // [start query, steps, what the address then holds]
  const cases = [
    ["", async (p) => (await keys(p, "vScroll", "ArrowRight", 3), await press(p, "BitBtn1")), { v: 0.04, k: false, show: "zeichne" }],
    ["?v=0.5&T=2&show=zeichne", async (p) => (await keys(p, "TScroll", "ArrowLeft", 5), await press(p, "KS2Btn")), { v: 0.5, T: 1.5, show: "ks2" }],
    // k moved last: the address names k, not the v it set.
    ["?v=0.5", async (p) => (await keys(p, "kScroll", "PageDown", 1), await press(p, "GleichOrtBtn")), { k: true, v: false, show: "go" }],
    ["?version=2&k=2&show=w2", async (p) => (await keys(p, "vScroll", "End", 1), await press(p, "W2Btn")), { version: "2", v: 0.99, k: false, show: "w2" }],
    // No bar moved: the fields' stored texts (T = 2) stand, so the address names no bar.
    ["", async (p) => await press(p, "BitBtn1"), { v: false, k: false, T: false, show: "zeichne" }],
  ];
  for (const [start, steps, expected] of cases) {
    test(`from „${start}“`, async () => {
      const page = await open(browser, fileUrl(start));
      const entries = await page.evaluate(() => history.length);
      await steps(page);
      await addressHolds(page, expected);
      const address = await search(page);
      assert.equal(await page.evaluate(() => history.length), entries, "no new history entry per step");
      const drawn = [await fields(page), await canvasDigest(page)];
      // A reload, and the address opened anew in another tab, show the same drawing.
      await page.reload();
      await page.waitForFunction(() => document.body.dataset.ready === "true");
      assert.equal(await search(page), address);
      assert.deepEqual([await fields(page), await canvasDigest(page)], drawn);
      await page.close();
    });
  }

  // A bar named at the position it starts at writes its fields all the same,
  // as the command line's options do (the stored texts are not the bar's).
  test("a bar at its start position", async () => {
    for (const [query, field, text] of [
      ["?T=1&show=zeichne", "TEDit", "1.0000"],
      ["?v=0.01", "lumiquotEdit", "1.0101"],
      ["?version=2&T=1.0", "TEDit", "1.0000"],
    ]) {
      const page = await open(browser, fileUrl(query));
      assert.equal(await page.$eval(`#${field}`, (e) => e.value.trim()), text, query);
      await page.close();
    }
  });

  // A lesson view of "Ansicht": its values are taken, its drawing shown, and
  // the address then names it, with Dreistein's u for the addition.
  test("a lesson view of Ansicht", async () => {
    for (const [query, show, u] of [
      ["?v=0.5&show=zwillinge", "zwillinge", false],
      ["?v=0.5&u=0.3&show=addition", "addition", "0.30"],
    ]) {
      const page = await open(browser, fileUrl(query));
      await page.waitForFunction(() => window.lumiquot.form.drawings > 0);
      assert.equal(await page.$("#Adressfehler"), null);
      assert.equal((await fields(page))[0].trim(), "0.5000");
      await keys(page, "TScroll", "ArrowRight", 1);
      await addressHolds(page, { v: 0.5, T: 1.1, show, u });
      await page.close();
    }
  });

  // A bad parameter: the German message, the start picture, and the first
  // change writes an address without it.
  const bad = [
    ["?v=2", "--v: „2“ ist keine Geschwindigkeit des Rollbalkens"],
    ["?T=0.05&show=zeichne", "--T: „0.05“ ist kein Zeitintervall des Rollbalkens"],
    ["?v=0.5&k=2", "--v und --k sind beide angegeben"],
    ["?u=0.3&show=zeichne", "--u gilt nur für --show addition."],
    ["?u=1.5&show=addition", "--u: „1.5“ ist keine Geschwindigkeit"],
    ["?show=alles", "--show: Eine Zeichnung „alles“ gibt es nicht"],
  ];
  test("a bad parameter", async () => {
    const plain = await open(browser, fileUrl());
    const start = [await fields(plain), await canvasDigest(plain)];
    await plain.close();
    for (const [query, message] of bad) {
      const page = await open(browser, fileUrl(query));
      await page.waitForSelector("#Adressfehler", { visible: true });
      const text = await page.$eval("#Adressfehler", (e) => e.textContent);
      assert.ok(text.includes(message), `${query}: ${text}`);
      assert.deepEqual([await fields(page), await canvasDigest(page)], start, query);
      await page.click("#Adressfehler .ok");
      await keys(page, "TScroll", "ArrowRight", 1);
      await addressHolds(page, { T: 1.1, u: false });
      const written = new URLSearchParams(await search(page));
      for (const [key, value] of new URLSearchParams(query)) assert.notEqual(written.get(key), value, `${query}: ${key} kept`);
      await page.close();
    }
  });
});
