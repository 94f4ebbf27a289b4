// The panels of the menu "Ansicht" in headless Chromium: each by keyboard
// alone and by touch, their names in the accessibility tree, their places at
// 1024 × 768 and 768 × 1024, moved by their title bar; and the figure saved
// from a lesson's drawing, with the desktop's title and caption.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { launch, open } from "./browser.mjs";
import { compareLines, pageDiagram } from "./compare.mjs";
import { desktopBuild, lessonProbe } from "./desktop.mjs";
import { drawn, kKeepClear, rectsOverlap, skip, switchOn } from "./lessons.mjs";
import { fileUrl, menuCommand, showTab } from "./pages.mjs";

const report = [];

// The panels' places, for the stage's report.
after(() => {
  if (process.env.LUMIQUOT_WEB_REPORT) fs.appendFileSync(process.env.LUMIQUOT_WEB_REPORT, report.join("\n") + "\n");
});

// One browser for the file.
let browser;
before(async () => {
  browser = await launch();
});
after(() => browser?.close());

describe("the panels by keyboard, screen reader and touch", { skip }, () => {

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
      ["Blitzfolge1", "menuitemcheckbox", "Control+B"],
      ["Zwillinge1", "menuitemcheckbox", "Control+T"],
      ["Addition1", "menuitemcheckbox", "Control+U"],
    ]);
    assert.equal(await page.evaluate(() => document.activeElement.id), "Blitzfolge1");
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
      Blitzfolge: ["menuitemcheckbox", false],
      Zwillingsparadoxon: ["menuitemcheckbox", true],
      Geschwindigkeitsaddition: ["menuitemcheckbox", true],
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
  let dir;
  before(() => {
    dir = fs.mkdtempSync(path.join(os.tmpdir(), "lumiquot-lesson-figure-"));
  });
  after(() => fs.rmSync(dir, { recursive: true, force: true }));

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
