// The lessons of the menu "Ansicht" in headless Chromium against the desktop:
// "Zwillingsparadoxon", "Geschwindigkeitsaddition" and "Blitzfolge" in both
// programs, for a table of settings: the panels' field texts, the drawing's
// line pixels, the warnings at the edges and the words a screen reader gets;
// the address's show codes, from the folder and the single file.
import assert from "node:assert/strict";
import fs from "node:fs";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";
import { launch, open } from "./browser.mjs";
import { compareLines, pageDiagram } from "./compare.mjs";
import { commandLineMessage, exportedDiagram, lessonProbe } from "./desktop.mjs";
import { drawn, kAdditionFields, kTwinFields, setBars, skip, switchOn, texts } from "./lessons.mjs";
import { fileUrl, kSingle } from "./pages.mjs";

const report = [];

// The comparisons, for the stage's report.
after(() => {
  if (process.env.LUMIQUOT_WEB_REPORT) fs.appendFileSync(process.env.LUMIQUOT_WEB_REPORT, report.join("\n") + "\n");
});

describe("the lessons of Ansicht equal the desktop's", { skip }, () => {
  let browser;
  const pages = {};
  before(async () => {
    browser = await launch();
  });
  after(() => browser?.close());
  // One page per program for the table, kept from row to row; in front, where
  // its frames are drawn (the waits poll at each frame).
  async function pageOf(version) {
    pages[version] ??= await open(browser, fileUrl(version === 2 ? "?version=2" : ""));
    await pages[version].bringToFront();
    return pages[version];
  }

  // [version, vPos, TPos, flashes]: a journey inside the diagram, with
  // Zweistein's flashes, the meeting beyond the top, the turn beyond it, and
  // a slow journey whose ages differ in the last decimal.
  const twins = [
    [1, 60, 30, false],
    [2, 60, 30, true],
    [1, 60, 50, false],
    [2, 90, 80, false],
    [1, 5, 45, true],
    [2, 30, 20, false],
  ];
  for (const [version, vPos, tPos, flashes] of twins) {
    test(`Zwillingsparadoxon lumiquot${version} v=${vPos / 100} T=${tPos / 10}${flashes ? " with his flashes" : ""}`, async () => {
      const page = await pageOf(version);
      await switchOn(page, "Zwillinge1");
      await setBars(page, vPos, tPos);
      const desk = lessonProbe(version, vPos, tPos, "zwillinge", { flashes, scale: 1 });
      // The fields follow the bars before anything is drawn.
      const before = lessonProbe(version, vPos, tPos, "fields-zwillinge");
      assert.deepEqual(await texts(page, [...kTwinFields, "JuengerLabel"]), Object.fromEntries([...kTwinFields, "JuengerLabel"].map((n) => [n, before.fields[n]])));
      await page.$eval("#ZweisteinBlitzeBox", (e, on) => (e.checked = on), flashes);
      const warning = await drawn(page, () => page.$eval("#ReiseBtn", (b) => b.click()));
      assert.deepEqual(warning, desk.warnings.map((w) => w.split("\r")).flat());
      const got = await texts(page, [...kTwinFields, "JuengerLabel"]);
      for (const [id, text] of Object.entries(got)) assert.equal(text, desk.fields[id], id);
      const c = compareLines(await pageDiagram(page), desk.picture);
      report.push(`Zwillinge lumiquot${version} v=${vPos / 100} T=${tPos / 10} flashes=${flashes}: ${c.compared} pixels, ${c.lines} line pixels, ${c.differing} differ; ${Object.keys(got).length} fields equal; warning ${desk.warnings.length ? "equal" : "none"}`);
      assert.equal(c.differing, 0, c.first.join("; "));
      assert.ok(c.lines > 1000, "the desktop's picture has its lines");
      assert.equal(await page.$eval("#Ansage", (e) => e.textContent), `Reise zeichnen: ${desk.description}`);
      assert.equal(await page.$eval("#ReiseBtn", (e) => e.getAttribute("aria-description")), desk.description);
    });
  }

  test("Zweisteins Blitze zeigen redraws the journey shown, and only then", async () => {
    const page = await pageOf(1);
    await switchOn(page, "Zwillinge1");
    await setBars(page, 60, 30);
    await page.$eval("#ZweisteinBlitzeBox", (e) => (e.checked = false));
    await drawn(page, () => page.$eval("#ReiseBtn", (b) => b.click()));
    await drawn(page, () => page.click("#ZweisteinBlitzeBox"));
    const c = compareLines(await pageDiagram(page), lessonProbe(1, 60, 30, "zwillinge", { flashes: true, scale: 1 }).picture);
    assert.equal(c.differing, 0, c.first.join("; "));
    // After another drawing the switch draws nothing.
    await drawn(page, () => page.$eval("#KSBtn", (b) => b.click()));
    const n = await page.evaluate(() => window.lumiquot.form.drawings);
    await page.click("#ZweisteinBlitzeBox");
    assert.equal(await page.evaluate(() => window.lumiquot.form.drawings), n);
    assert.equal(await page.$eval("#ReiseBtn", (e) => e.getAttribute("aria-description")), null);
  });

  // [version, vPos, TPos, uPos]: Dreistein receiving inside the diagram, his
  // reception beyond it, Zweistein's beyond it, u at the bar's ends.
  const additions = [
    [1, 30, 20, 30],
    [2, 30, 20, 30],
    [1, 60, 30, 60],
    [2, 90, 100, 50],
    [1, 10, 10, 99],
    [2, 1, 60, 1],
  ];
  for (const [version, vPos, tPos, uPos] of additions) {
    test(`Geschwindigkeitsaddition lumiquot${version} v=${vPos / 100} T=${tPos / 10} u=${uPos / 100}`, async () => {
      const page = await pageOf(version);
      await switchOn(page, "Addition1");
      await setBars(page, vPos, tPos);
      // Dreistein's bar by its keys: Home, then single steps up to u.
      await page.focus("#uScroll");
      await page.keyboard.press("Home");
      for (let p = 1; p < uPos; ++p) await page.keyboard.press("ArrowRight");
      assert.equal(await page.$eval("#uScroll", (e) => Number(e.getAttribute("aria-valuenow"))), uPos);
      const before = lessonProbe(version, vPos, tPos, "fields-addition", { u: uPos });
      assert.deepEqual(await texts(page, kAdditionFields), Object.fromEntries(kAdditionFields.map((n) => [n, before.fields[n]])));
      assert.equal(await page.$eval("#uScroll", (e) => e.getAttribute("aria-valuetext")), before.fields.uEdit.trim());
      const desk = lessonProbe(version, vPos, tPos, "addition", { u: uPos, scale: 1 });
      const warning = await drawn(page, () => page.$eval("#DreisteinBtn", (b) => b.click()));
      assert.deepEqual(warning, desk.warnings.map((w) => w.split("\r")).flat());
      const got = await texts(page, kAdditionFields);
      for (const [id, text] of Object.entries(got)) assert.equal(text, desk.fields[id], id);
      const c = compareLines(await pageDiagram(page), desk.picture);
      report.push(`Addition lumiquot${version} v=${vPos / 100} T=${tPos / 10} u=${uPos / 100}: ${c.compared} pixels, ${c.lines} line pixels, ${c.differing} differ; ${Object.keys(got).length} fields equal; warning ${desk.warnings.length ? "equal" : "none"}`);
      assert.equal(c.differing, 0, c.first.join("; "));
      assert.ok(c.lines > 1000, "the desktop's picture has its lines");
      assert.equal(await page.$eval("#Ansage", (e) => e.textContent), `Dreistein zeichnen: ${desk.description}`);
    });
  }

  // [version, vPos, TPos]: trains with echoes inside, one whose first echo is
  // beyond the diagram, one whose first flash is.
  const trains = [
    [1, 50, 20],
    [2, 50, 20],
    [1, 20, 10],
    [2, 80, 30],
    [1, 95, 90],
  ];
  for (const [version, vPos, tPos] of trains) {
    test(`Blitzfolge lumiquot${version} v=${vPos / 100} T=${tPos / 10}`, async () => {
      const page = await pageOf(version);
      // Ctrl+B, its shortcut, switches it on and says so.
      if ((await page.$eval("#Blitzfolge1", (e) => e.getAttribute("aria-checked"))) !== "true") {
        await page.focus("#MinKS");
        await page.keyboard.down("Control");
        await page.keyboard.press("b");
        await page.keyboard.up("Control");
        assert.equal(await page.$eval("#Blitzfolge1", (e) => e.getAttribute("aria-checked")), "true");
        assert.equal(await page.$eval("#Ansage", (e) => e.textContent), "Blitzfolge: an");
        assert.equal(await page.evaluate(() => document.activeElement.id), "MinKS");
      }
      await setBars(page, vPos, tPos);
      const desk = lessonProbe(version, vPos, tPos, "blitzfolge", { scale: 1 });
      const warning = await drawn(page, () => page.$eval("#BitBtn1", (b) => b.click()));
      assert.deepEqual(warning, desk.warnings.map((w) => w.split("\r")).flat());
      const c = compareLines(await pageDiagram(page), desk.picture);
      report.push(`Blitzfolge lumiquot${version} v=${vPos / 100} T=${tPos / 10}: ${c.compared} pixels, ${c.lines} line pixels, ${c.differing} differ`);
      assert.equal(c.differing, 0, c.first.join("; "));
      assert.equal(await page.$eval("#Ansage", (e) => e.textContent), `Zeichne: ${desk.description}`);
    });
  }

  test("Blitzfolge off: Zeichne draws the construction alone again", async () => {
    const page = await pageOf(1);
    if ((await page.$eval("#Blitzfolge1", (e) => e.getAttribute("aria-checked"))) !== "false") {
      await page.click("#Ansicht1");
      await page.click("#Blitzfolge1");
    }
    assert.equal(await page.$eval("#Blitzfolge1", (e) => e.getAttribute("aria-checked")), "false");
    await setBars(page, 50, 20);
    await drawn(page, () => page.$eval("#BitBtn1", (b) => b.click()));
    const c = compareLines(await pageDiagram(page), exportedDiagram(1, "0.5", "2", "BitBtn1", 1, 476));
    assert.equal(c.differing, 0, c.first.join("; "));
  });

  test("at 2 device pixels per pixel: the desktop's picture at scale 2", async () => {
    for (const [query, probe] of [
      ["?version=2&v=0.6&T=3&show=zwillinge", [2, 60, 30, "zwillinge", {}]],
      ["?v=0.3&T=2&u=0.3&show=addition", [1, 30, 20, "addition", { u: 30 }]],
    ]) {
      const page = await open(browser, fileUrl(query), { dpr: 2 });
      await page.waitForFunction(() => window.lumiquot.form.drawings > 0);
      const [version, vPos, tPos, lesson, options] = probe;
      const c = compareLines(await pageDiagram(page), lessonProbe(version, vPos, tPos, lesson, { ...options, scale: 2 }).picture);
      report.push(`2x ${query}: ${c.compared} pixels, ${c.lines} line pixels, ${c.differing} differ`);
      assert.equal(c.differing, 0, `${query}: ${c.first.join("; ")}`);
      assert.ok(c.lines > 4000);
      await page.close();
    }
  });

  test("the address restores zwillinge and addition, and follows them (the folder and the single file)", async () => {
    for (const [version, query, lesson, u, file] of [
      [1, "v=0.6&T=3&show=zwillinge", "zwillinge", 1, fileUrl()],
      [2, "version=2&v=0.3&T=2&u=0.3&show=addition", "addition", 30, fileUrl()],
      [1, "v=0.45&T=1.5&u=0.75&show=addition", "addition", 75, pathToFileURL(kSingle).href],
    ]) {
      const page = await open(browser, `${file}?${query}`);
      await page.waitForFunction(() => window.lumiquot.form.drawings > 0);
      const vPos = Number(/v=([\d.]+)/.exec(query)[1]) * 100, tPos = Number(/T=([\d.]+)/.exec(query)[1]) * 10;
      const desk = lessonProbe(version, Math.round(vPos), Math.round(tPos), lesson, { u, scale: 1 });
      const c = compareLines(await pageDiagram(page), desk.picture);
      assert.equal(c.differing, 0, `${query}: ${c.first.join("; ")}`);
      const box = lesson === "zwillinge" ? "ZwillingeBox" : "AdditionBox";
      assert.equal(await page.$eval(`#${box}`, (e) => e.hidden), false, "the panel is open");
      assert.equal(await page.$eval(lesson === "zwillinge" ? "#Zwillinge1" : "#Addition1", (e) => e.getAttribute("aria-checked")), "true");
      for (const id of lesson === "zwillinge" ? kTwinFields : kAdditionFields)
        assert.equal(await page.$eval(`#${id}`, (e) => e.value), desk.fields[id], id);
      // The address the page writes holds the drawing and Dreistein's u.
      const params = new URLSearchParams(await page.evaluate(() => location.search));
      assert.equal(params.get("show"), lesson);
      if (lesson === "addition") assert.equal(params.get("u"), (u / 100).toFixed(2));
      // Another drawing takes the show code back.
      await drawn(page, () => page.$eval("#KSBtn", (b) => b.click()));
      assert.equal(new URLSearchParams(await page.evaluate(() => location.search)).get("show"), "ks");
      await page.close();
    }
    // A bad u is the command line's message.
    const page = await open(browser, fileUrl("?u=1.5&show=addition"));
    await page.waitForSelector("dialog#Adressfehler");
    assert.equal(
      await page.$eval("#AdressfehlerText", (e) => e.textContent),
      commandLineMessage(1, ["--u", "1.5", "--show", "addition"]),
    );
    await page.close();
  });
});
