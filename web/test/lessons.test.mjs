// The lessons of the menu "Ansicht" in headless Chromium against the desktop:
// "Zwillingsparadoxon", "Geschwindigkeitsaddition" and "Blitzfolge" in both
// programs, for a table of settings: the panels' field texts, the drawing's
// line pixels, the warnings at the edges and the words a screen reader gets;
// the address's show codes; each panel by keyboard alone and by touch; the
// accessibility tree's names; the panels' places at 1024 × 768 and 768 × 1024;
// the figure saved from a lesson's drawing.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";
import { chromiumAvailable, launch, open } from "./browser.mjs";
import { compareLines, pageDiagram } from "./compare.mjs";
import { commandLineMessage, desktopBuild, exportedDiagram, lessonProbe } from "./desktop.mjs";
import { fileUrl, kSingle, menuCommand, showTab } from "./pages.mjs";

const skip = !chromiumAvailable() && "kein Chromium";
const report = [];
const kTwinFields = ["ZwillingeZweisteinEdit", "ZwillingeEinsteinEdit", "ZwillingeVerhaeltnisEdit", "UmkehrXEdit", "UmkehrTEdit"];
const kAdditionFields = ["uEdit", "k2Edit", "wEdit", "k3Edit", "DreisteinEmpfaengtEdit"];
const kKeepClear = ["vScroll", "kScroll", "TScroll", "vEDit", "lumiquotEdit", "TEDit"];

// Sets the window's bars as a user's keys would leave them: each from a
// neighbouring position, so that its field holds what the bar writes, as the
// desktop's probe does (the window's start texts are not all the bars').
async function setBars(page, vPos, tPos) {
  await page.evaluate(
    (v, t) => {
      const s = window.lumiquot.form.sliders;
      for (const [bar, p] of [
        [s.get("vScroll"), v],
        [s.get("TScroll"), t],
      ]) {
        bar.set(p === 1 || p === 10 ? p + 1 : p - 1);
        bar.set(p);
      }
    },
    vPos,
    tPos,
  );
}

// Opens command `id` of "Ansicht" from the menu when it is off.
async function switchOn(page, id) {
  if ((await page.$eval(`#${id}`, (e) => e.getAttribute("aria-checked"))) === "true") return;
  await page.click("#Ansicht1");
  await page.waitForSelector(`#${id}`, { visible: true });
  await page.click(`#${id}`);
}

// Presses button `id` (run by `press`) and waits until its drawing is done:
// a warning's lines when one came (then closed with OK), else [].
async function drawn(page, press) {
  const n = await page.evaluate(() => window.lumiquot.form.drawings);
  await press();
  await page.waitForFunction((n) => window.lumiquot.form.drawings > n || document.querySelector("dialog#Warnung"), {}, n);
  let warning = [];
  if (await page.$("dialog#Warnung")) {
    assert.equal(await page.$eval("dialog#Warnung", (d) => d.getAttribute("role")), "alertdialog");
    warning = await page.$$eval("#WarnungText p", (ps) => ps.map((p) => p.textContent));
    await page.click("dialog#Warnung button.ok");
    await page.waitForFunction((n) => window.lumiquot.form.drawings > n, {}, n);
  }
  return warning;
}

async function texts(page, ids) {
  return page.evaluate((ids) => Object.fromEntries(ids.map((id) => {
    const e = document.getElementById(id);
    return [id, e instanceof HTMLInputElement ? e.value : e.textContent];
  })), ids);
}

function rectsOverlap(a, b) {
  return Math.min(a.right, b.right) > Math.max(a.left, b.left) && Math.min(a.bottom, b.bottom) > Math.max(a.top, b.top);
}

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

describe("the panels by keyboard, screen reader and touch", { skip }, () => {
  let browser;
  before(async () => {
    browser = await launch();
  });
  after(() => browser?.close());

  test("Zwillingsparadoxon by keyboard alone: menu keys, Tab, Space and Enter, Escape", async () => {
    const page = await open(browser, fileUrl("?v=0.6&T=3"));
    await page.focus("#vScroll");
    await page.keyboard.press("F10");
    assert.equal(await page.evaluate(() => document.activeElement.id), "Datei1");
    await page.keyboard.press("ArrowRight");
    assert.equal(await page.evaluate(() => document.activeElement.id), "Ansicht1");
    await page.keyboard.press("ArrowDown");
    // The commands in the desktop's order, those of this page.
    const items = await page.$$eval("#Ansicht1 + [role=menu] > button", (bs) => bs.map((b) => [b.id, b.getAttribute("role"), b.getAttribute("aria-keyshortcuts")]));
    assert.deepEqual(items, [
      ["RadarLichtwege1", "menuitemcheckbox", "Control+R"],
      ["Blitzfolge1", "menuitemcheckbox", "Control+B"],
      ["Zwillinge1", "menuitemcheckbox", "Control+T"],
      ["Addition1", "menuitemcheckbox", "Control+U"],
      ["Schrittweise1", "menuitemcheckbox", "F8"],
    ]);
    assert.equal(await page.evaluate(() => document.activeElement.id), "RadarLichtwege1");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Enter");
    await page.waitForSelector("#ZwillingeBox", { visible: true });
    assert.equal(await page.$eval("#Ansage", (e) => e.textContent), "Zwillingsparadoxon geöffnet: F6 wechselt zwischen den Fenstern.");
    // The focus is in the panel, on its first stop; Tab goes through its stops.
    const order = [await page.evaluate(() => document.activeElement.id)];
    for (let i = 0; i < 7; ++i) {
      await page.keyboard.press("Tab");
      order.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(order, [
      "ReiseBtn", "ZweisteinBlitzeBox", "ZwillingeZweisteinEdit", "ZwillingeEinsteinEdit", "ZwillingeVerhaeltnisEdit",
      "UmkehrXEdit", "UmkehrTEdit", "ZwillingeBoxSchliessen",
    ]);
    // Back to the button: Enter draws, then Space on the box redraws with his flashes.
    await page.focus("#ReiseBtn");
    await drawn(page, () => page.keyboard.press("Enter"));
    assert.equal(await page.evaluate(() => window.lumiquot.form.lastView?.id), "Zwillinge1");
    await page.keyboard.press("Tab");
    await drawn(page, () => page.keyboard.press("Space"));
    assert.equal(await page.$eval("#ZweisteinBlitzeBox", (e) => e.checked), true);
    await page.focus("#ReiseBtn");
    await drawn(page, () => page.keyboard.press("Space"));
    const c = compareLines(await pageDiagram(page), lessonProbe(1, 60, 30, "zwillinge", { flashes: true, scale: 1 }).picture);
    assert.equal(c.differing, 0, c.first.join("; "));
    // F6 to the window and back to the panel.
    await page.keyboard.press("F6");
    assert.equal(await page.evaluate(() => document.activeElement.id), "vScroll");
    await page.keyboard.press("F6");
    assert.equal(await page.evaluate(() => document.activeElement.id), "ReiseBtn");
    // Escape closes it, its command goes off, the focus back where it was.
    await page.keyboard.press("Escape");
    await page.waitForSelector("#ZwillingeBox", { hidden: true });
    assert.equal(await page.$eval("#Zwillinge1", (e) => e.getAttribute("aria-checked")), "false");
    assert.equal(await page.evaluate(() => document.activeElement.id), "vScroll");
    assert.equal(await page.$eval("#Ansage", (e) => e.textContent), "Zwillingsparadoxon geschlossen");
    await page.close();
  });

  test("Geschwindigkeitsaddition by keyboard alone: Ctrl+U, the bar's keys, Space, the close button", async () => {
    const page = await open(browser, fileUrl("?v=0.6&T=3"));
    await showTab(page, "TScroll");
    await page.focus("#TScroll");
    await page.keyboard.down("Control");
    await page.keyboard.press("u");
    await page.keyboard.up("Control");
    await page.waitForSelector("#AdditionBox", { visible: true });
    // By its shortcut the focus stays where it was; F6 goes to the panel.
    assert.equal(await page.evaluate(() => document.activeElement.id), "TScroll");
    await page.keyboard.press("F6");
    assert.equal(await page.evaluate(() => document.activeElement.id), "uScroll");
    for (let i = 0; i < 59; ++i) await page.keyboard.press("ArrowRight");
    assert.equal(await page.$eval("#uEdit", (e) => e.value), "  0.6000");
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "uEdit");
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "DreisteinBtn");
    const warning = await drawn(page, () => page.keyboard.press("Space"));
    const desk = lessonProbe(1, 60, 30, "addition", { u: 60, scale: 1 });
    assert.deepEqual(warning, desk.warnings);
    // The warning gave the focus back to the button.
    assert.equal(await page.evaluate(() => document.activeElement.id), "DreisteinBtn");
    const c = compareLines(await pageDiagram(page), desk.picture);
    assert.equal(c.differing, 0, c.first.join("; "));
    await page.focus("#AdditionBoxSchliessen");
    await page.keyboard.press("Enter");
    await page.waitForSelector("#AdditionBox", { hidden: true });
    assert.equal(await page.$eval("#Addition1", (e) => e.getAttribute("aria-checked")), "false");
    assert.equal(await page.evaluate(() => document.activeElement.id), "TScroll");
    await page.close();
  });

  test("the accessibility tree names the panels' controls as the desktop does", async () => {
    // Before a drawing, whose words then describe its button.
    const page = await open(browser, fileUrl("?v=0.6&T=3"));
    await switchOn(page, "Zwillinge1");
    await switchOn(page, "Addition1");
    const layout = await page.evaluate(() => window.LUMIQUOT_LAYOUTS["1"].toolWindows);
    const roles = { QPushButton: "button", QCheckBox: "checkbox", TSingEdit: "textbox", QLineEdit: "textbox", TScrollBar: "slider" };
    let checked = 0;
    for (const box of ["ZwillingeBox", "AdditionBox"]) {
      const root = await page.$(`#${box}`);
      const tree = await page.accessibility.snapshot({ root, interestingOnly: true });
      assert.equal(tree.role, "dialog");
      assert.equal(tree.name, layout[box].title);
      const nodes = [];
      const walk = (n) => {
        nodes.push(n);
        for (const c of n.children ?? []) walk(c);
      };
      walk(tree);
      for (const c of layout[box].controls) {
        if (!roles[c.class]) continue;
        assert.ok(c.a11yName, `${c.name} has a name on the desktop`);
        const node = nodes.find((n) => n.role === roles[c.class] && n.name === c.a11yName);
        assert.ok(node, `${box}: ${roles[c.class]} „${c.a11yName}“ (${c.name})`);
        if (c.a11yDescription) assert.equal(node.description, c.a11yDescription, c.name);
        ++checked;
      }
      assert.ok(nodes.some((n) => n.role === "button" && n.name === "Schließen"));
    }
    assert.ok(checked >= 10);
    // The menu's commands are check boxes with their state.
    await page.click("#Ansicht1");
    const menu = await page.accessibility.snapshot({ root: await page.$("#Ansicht1 + [role=menu]") });
    const items = Object.fromEntries(menu.children.map((n) => [n.name, [n.role, n.checked]]));
    assert.deepEqual(items, {
      "Radar-Lichtwege": ["menuitemcheckbox", false],
      Blitzfolge: ["menuitemcheckbox", false],
      Zwillingsparadoxon: ["menuitemcheckbox", true],
      Geschwindigkeitsaddition: ["menuitemcheckbox", true],
      "Schrittweise zeichnen": ["menuitemcheckbox", false],
    });
    await page.close();
  });

  for (const [width, height] of [
    [1024, 768],
    [768, 1024],
  ]) {
    test(`the panels cover no bar, field or menu title at ${width} × ${height}`, async () => {
      const page = await open(browser, fileUrl("?v=0.6&T=3"), { width, height });
      await switchOn(page, "Zwillinge1");
      await switchOn(page, "Addition1");
      const rects = await page.evaluate((keep) => {
        const r = (e) => e.getBoundingClientRect().toJSON();
        const form = window.lumiquot.form, s = Number(form.root.style.getPropertyValue("--s"));
        const f = form.root.getBoundingClientRect();
        // The bars and fields by the layout (TScroll lies on a tab page).
        const placed = form.layout.controls
          .filter((c) => keep.includes(c.name))
          .map((c) => ({ name: c.name, left: f.left + c.rect.x * s, top: f.top + (22 + c.rect.y) * s, right: f.left + (c.rect.x + c.rect.w) * s, bottom: f.top + (22 + c.rect.y + c.rect.h) * s }));
        const titles = [...document.querySelectorAll("#MainMenu1 > button")].map((b) => ({ name: b.id, ...r(b) }));
        return {
          keep: [...placed, ...titles],
          panels: ["ZwillingeBox", "AdditionBox"].map((id) => ({ name: id, ...r(document.getElementById(id)) })),
          view: { left: 0, top: 0, right: innerWidth, bottom: innerHeight },
        };
      }, kKeepClear);
      assert.equal(rects.keep.length, kKeepClear.length + 3);
      for (const p of rects.panels) {
        for (const k of rects.keep) assert.ok(!rectsOverlap(p, k), `${p.name} covers ${k.name}`);
        assert.ok(p.left >= 0 && p.top >= 0 && p.right <= rects.view.right + 0.5 && p.bottom <= rects.view.bottom + 0.5, `${p.name} inside the view`);
      }
      const [a, b] = rects.panels;
      const shared = Math.max(0, Math.min(a.right, b.right) - Math.max(a.left, b.left)) * Math.max(0, Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top));
      report.push(`panels at ${width} x ${height}: ${rects.panels.map((p) => `${p.name} (${Math.round(p.left)}, ${Math.round(p.top)})–(${Math.round(p.right)}, ${Math.round(p.bottom)})`).join(", ")}; shared ${Math.round(shared)} px²`);
      // Where there is room for both side by side, they do not cover each other.
      const w = a.right - a.left + b.right - b.left;
      if (w <= width) assert.equal(shared, 0);
      else assert.ok(shared < 0.02 * (a.right - a.left) * (a.bottom - a.top), `the panels share ${shared} px²`);
      await page.close();
    });
  }

  test("a panel moved by its title bar stays where it was left, inside the view", async () => {
    const page = await open(browser, fileUrl("?v=0.6&T=3"));
    await switchOn(page, "Zwillinge1");
    const box = () => page.$eval("#ZwillingeBox", (e) => e.getBoundingClientRect().toJSON());
    const from = await box();
    const title = await page.$eval("#ZwillingeBoxTitel", (e) => e.getBoundingClientRect().toJSON());
    await page.mouse.move(title.x + 20, title.y + 5);
    await page.mouse.down();
    await page.mouse.move(title.x - 180, title.y - 200, { steps: 5 });
    await page.mouse.up();
    const to = await box();
    assert.deepEqual([Math.round(to.x - from.x), Math.round(to.y - from.y)], [-200, -205]);
    // A smaller view keeps it inside.
    await page.setViewport({ width: 900, height: 600 });
    await page.waitForFunction(() => {
      const r = document.getElementById("ZwillingeBox").getBoundingClientRect();
      return r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5;
    });
    await page.close();
  });

  test("by touch at 768 × 1024: the menu, Dreistein's bar, the buttons", async () => {
    const page = await open(browser, fileUrl("?v=0.6&T=3"), { width: 768, height: 1024, touch: true });
    const tap = async (sel) => {
      const r = await page.$eval(sel, (e) => e.getBoundingClientRect().toJSON());
      await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
    };
    await tap("#Ansicht1");
    await page.waitForSelector("#Addition1", { visible: true });
    await tap("#Addition1");
    await page.waitForSelector("#AdditionBox", { visible: true });
    // The thumb dragged by a finger to the bar's right end.
    const thumb = await page.$eval("#uScroll .thumb", (e) => e.getBoundingClientRect().toJSON());
    const track = await page.$eval("#uScroll .track", (e) => e.getBoundingClientRect().toJSON());
    const y = thumb.y + thumb.height / 2;
    await page.touchscreen.touchStart(thumb.x + thumb.width / 2, y);
    for (let i = 1; i <= 10; ++i) await page.touchscreen.touchMove(thumb.x + ((track.right - thumb.x) * i) / 10, y);
    await page.touchscreen.touchEnd();
    assert.equal(await page.$eval("#uScroll", (e) => e.getAttribute("aria-valuenow")), "99");
    assert.equal(await page.$eval("#uEdit", (e) => e.value), "  0.9900");
    const warning = await drawn(page, () => tap("#DreisteinBtn"));
    const desk = lessonProbe(1, 60, 30, "addition", { u: 99, scale: 1 });
    assert.deepEqual(warning, desk.warnings);
    assert.equal(await page.evaluate(() => window.lumiquot.form.lastView?.id), "Addition1");
    await tap("#Ansicht1");
    await page.waitForSelector("#Zwillinge1", { visible: true });
    await tap("#Zwillinge1");
    await page.waitForSelector("#ZwillingeBox", { visible: true });
    await drawn(page, () => tap("#ReiseBtn"));
    assert.equal(await page.evaluate(() => window.lumiquot.form.lastView?.id), "Zwillinge1");
    const ratio = await page.evaluate(() => window.lumiquot.ratio());
    report.push(`touch at 768 x 1024 (ratio ${ratio}): menu, uScroll dragged to 99, DreisteinBtn and ReiseBtn tapped`);
    await tap("#ZwillingeBoxSchliessen");
    await page.waitForSelector("#ZwillingeBox", { hidden: true });
    await page.close();
  });
});

describe("a lesson's figure", { skip }, () => {
  let browser, dir;
  before(async () => {
    browser = await launch();
    dir = fs.mkdtempSync(path.join(os.tmpdir(), "lumiquot-lesson-figure-"));
  });
  after(async () => {
    await browser?.close();
    fs.rmSync(dir, { recursive: true, force: true });
  });

  const svgTexts = (svg) =>
    [...svg.matchAll(/<text\b[^>]*>([^<]*)<\/text>/g)].map((m) => m[1].replace(/&amp;/g, "&").replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, '"'));

  // "Bild speichern unter" as SVG: the saved file's texts in their order.
  async function savedSvgTexts(page) {
    const cdp = await page.createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: dir, eventsEnabled: true });
    const done = new Promise((resolve) => cdp.on("Browser.downloadProgress", (e) => e.state === "completed" && resolve()));
    await menuCommand(page, "BildSpeichern1");
    await page.waitForSelector("#BildSpeichernDialog", { visible: true });
    await page.click("#TypSvg");
    await page.click("#SpeichernBtn");
    await done;
    await cdp.detach();
    const file = path.join(dir, "Diagramm.svg");
    const texts = svgTexts(fs.readFileSync(file, "utf8"));
    fs.rmSync(file);
    return texts;
  }

  for (const [version, query, args] of [
    [1, "v=0.6&T=3&show=zwillinge", ["--v", "0.6", "--T", "3", "--show", "zwillinge"]],
    [2, "version=2&v=0.3&T=2&u=0.3&show=addition", ["--v", "0.3", "--T", "2", "--u", "0.3", "--show", "addition"]],
  ]) {
    test(`Bild speichern saves the ${args.at(-1)} drawing with the desktop's title and results (lumiquot${version})`, async () => {
      const page = await open(browser, fileUrl(`?${query}`));
      await page.waitForFunction(() => window.lumiquot.form.drawings > 0);
      const mine = (await savedSvgTexts(page)).join("\n");
      const file = path.join(dir, `desktop-${version}.svg`);
      execFileSync(path.join(desktopBuild, "app", `lumiquot${version}`), ["--export", file, ...args], {
        env: { ...process.env, QT_QPA_PLATFORM: "offscreen", LC_ALL: "de_DE.UTF-8" },
        stdio: "ignore",
      });
      // The texts in their order; the desktop writes a character its font
      // lacks (the subscript of k₃) as a text of its own.
      const want = svgTexts(fs.readFileSync(file, "utf8")).join("\n").replace(/\n(₃)\n/g, "$1");
      assert.equal(mine, want);
      assert.ok(mine.includes(args.at(-1) === "zwillinge" ? "Zwillingsparadoxon" : "Geschwindigkeitsaddition"));
      await page.close();
    });
  }

  test("Bild speichern after Blitzfolge: the desktop's title and the train's caption line", async () => {
    const page = await open(browser, fileUrl("?v=0.5&T=2"));
    await page.click("#Ansicht1");
    await page.click("#Blitzfolge1");
    await drawn(page, () => page.$eval("#BitBtn1", (b) => b.click()));
    const texts = await savedSvgTexts(page);
    const desk = lessonProbe(1, 50, 20, "blitzfolge");
    // Title, the axes' names, then the caption's lines, last.
    const figure = texts.slice(-(desk.caption.length + 3));
    assert.equal(figure[0], desk.title);
    assert.deepEqual(figure.slice(3), desk.caption);
    await page.close();
  });
});
