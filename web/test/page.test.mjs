// The page in headless Chromium against the desktop programs: the diagram's
// pixels, the fields and readouts, the keyboard, the accessibility tree, the
// warnings and the address's options, and loading from disk with nothing
// fetched from outside the page's folder.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { launch, open } from "./browser.mjs";
import { compareLines, pageDiagram } from "./compare.mjs";
import { commandLineMessage, exportedDiagram, kShow, probe } from "./desktop.mjs";
import { readPng } from "./png.mjs";

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "..", "..");
const folder = path.join(root, "build-web", "lumiquot-web");
const single = path.join(root, "build-web", "lumiquot.html");
const kSize = 476;
const report = [];
let browser;

function url(file, query) {
  return `file://${file}${query ? "?" + query : ""}`;
}

function query(version, v, T, button) {
  return `version=${version}&v=${v}&T=${T}&show=${kShow[button]}`;
}

before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
  if (process.env.LUMIQUOT_WEB_REPORT) fs.writeFileSync(process.env.LUMIQUOT_WEB_REPORT, report.join("\n") + "\n");
});

// (version, v, T, button): each drawing of both programs, a construction
// whose flash and one whose echo ends beyond the diagram.
const kCases = [
  [1, "0.5", "2", "BitBtn1"],
  [2, "0.5", "2", "BitBtn1"],
  [1, "0.3", "4.5", "KS2Btn"],
  [2, "0.8", "1.5", "KS2Btn"],
  [1, "0.6", "3", "GleichZeitBtn"],
  [2, "0.6", "3", "GleichZeitBtn"],
  [1, "0.45", "3", "GleichOrtBtn"],
  [2, "0.45", "3", "GleichOrtBtn"],
  [1, "0.25", "7", "W2Btn"],
  [2, "0.1", "2", "KSBtn"],
  [2, "0.9", "10", "BitBtn1"],
  [1, "0.5", "8", "BitBtn1"],
];
const kResults = ["t_Zweistein", "xEinsteinEdit", "tEinsteinEdit", "T_R_Edit"];

describe("the diagram and the fields equal the desktop's", () => {
  for (const [version, v, T, button] of kCases) {
    test(`lumiquot${version} v=${v} T=${T} ${button}`, async () => {
      const page = await open(browser, url(path.join(folder, "index.html"), query(version, v, T, button)));
      const want = exportedDiagram(version, v, T, button, 1, kSize);
      const c = compareLines(await pageDiagram(page), want);
      report.push(`1x lumiquot${version} v=${v} T=${T} ${button}: ${c.compared} pixels, ${c.lines} line pixels, ${c.differing} differ`);
      assert.equal(c.differing, 0, c.first.join("; "));
      assert.ok(c.lines > 500, "the desktop's picture has its lines");

      const desk = probe(version, Math.round(Number(v) * 100), Math.round(Number(T) * 10), button);
      const shown = await page.evaluate((names) => Object.fromEntries(names.map((n) => [n, document.getElementById(n).value])), [
        "vEDit", "lumiquotEdit", "TEDit", ...kResults,
      ]);
      for (const [name, text] of Object.entries(shown)) assert.equal(text, desk.fields[name], name);
      report.push(`   fields of lumiquot${version} v=${v} T=${T} ${button}: ${Object.keys(shown).length} equal`);

      // A warning of the desktop is an alert dialog with its text here.
      const dialog = await page.$("dialog#Warnung");
      if (desk.warnings.length) {
        assert.ok(dialog, "the warning is shown");
        const lines = await page.$$eval("#WarnungText p", (ps) => ps.map((p) => p.textContent));
        assert.deepEqual(lines, desk.warnings[0].split("\r"));
        assert.equal(await page.$eval("dialog#Warnung", (d) => d.getAttribute("role")), "alertdialog");
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => !document.querySelector("dialog#Warnung"));
      } else {
        assert.equal(dialog, null, "no warning");
      }
      await page.close();
    });
  }
});

describe("at device pixel ratio 2 the diagram equals the desktop's 2x picture", () => {
  for (const [version, v, T, button] of [kCases[0], kCases[3], kCases[7]]) {
    test(`lumiquot${version} v=${v} T=${T} ${button}`, async () => {
      const page = await open(browser, url(path.join(folder, "index.html"), query(version, v, T, button)), { dpr: 2 });
      const want = exportedDiagram(version, v, T, button, 2, 2 * kSize);
      const c = compareLines(await pageDiagram(page), want);
      report.push(`2x lumiquot${version} v=${v} T=${T} ${button}: ${c.compared} pixels, ${c.lines} line pixels, ${c.differing} differ`);
      assert.equal(c.differing, 0, c.first.join("; "));
      await page.close();
    });
  }
});

describe("at device pixel ratios 1.5, 2 and 3 and on a tablet upright the screen shows the picture's pixels unscaled", () => {
  for (const [dpr, width, height] of [[1.5, 1024, 768], [3, 1366, 768], [2, 1024, 768], [2, 768, 1024]]) {
    test(`ratio ${dpr}, ${width} x ${height}`, async () => {
      const page = await open(browser, url(path.join(folder, "index.html"), "v=0.5&T=2&show=ks2"), { dpr, width, height });
      const got = await pageDiagram(page);
      // Fits: the whole window without scrolling, scaled as one.
      const s = Math.min(1, width / 818, height / 578);
      assert.equal(got.ratio, s * dpr);
      assert.equal(got.width, Math.round(kSize * s * dpr));
      const box = await page.$eval("#MinKS", (c) => {
        const r = c.getBoundingClientRect();
        return { x: r.left, y: r.top, w: r.width, h: r.height };
      });
      assert.equal(Math.round(box.w * dpr), got.width);
      // What the screen shows there is the canvas's picture, pixel for pixel.
      // (The whole screen, cut here at device pixels: a clip is taken in CSS pixels.)
      const shot = await page.screenshot({ encoding: "base64" });
      const file = path.join(os.tmpdir(), `lumiquot-shot-${process.pid}.png`);
      fs.writeFileSync(file, Buffer.from(shot, "base64"));
      const whole = readPng(file);
      fs.rmSync(file);
      const x0 = Math.round(box.x * dpr), y0 = Math.round(box.y * dpr);
      // (Layout positions are kept in 64ths of a CSS pixel.)
      assert.ok(Math.abs(box.x * dpr - x0) < 0.05 && Math.abs(box.y * dpr - y0) < 0.05, "the canvas starts on a device pixel");
      const rgba = new Uint8Array(got.width * got.height * 4);
      for (let y = 0; y < got.height; ++y)
        rgba.set(whole.rgba.subarray(((y + y0) * whole.width + x0) * 4, ((y + y0) * whole.width + x0 + got.width) * 4), y * got.width * 4);
      const screen = { width: got.width, height: got.height, rgba, cells: got.cells, ratio: got.ratio };
      const c = compareLines(screen, got);
      report.push(`screen at ${dpr}x (${width} x ${height}): ${c.compared} pixels, ${c.lines} line pixels, ${c.differing} differ from the canvas`);
      assert.equal(c.differing, 0, c.first.join("; "));
      await page.close();
    });
  }
});

// Pixels of the diagram: corners, the origin's, the middle, inside and beyond the plot.
const kPoints = [[0, 0], [50, 446], [51, 445], [100, 100], [238, 238], [300, 60], [446, 30], [475, 475], [12, 470]];

describe("the readout under the pointer equals the desktop's", () => {
  for (const version of [1, 2]) {
    test(`lumiquot${version}, mouse and finger`, async () => {
      const page = await open(browser, url(path.join(folder, "index.html"), `version=${version}&v=0.6&T=2&show=ks2`), { touch: true });
      const desk = probe(version, 60, 20, "KS2Btn", kPoints);
      const box = await (await page.$("#MinKS")).boundingBox();
      for (let i = 0; i < kPoints.length; ++i) {
        const [x, y] = kPoints[i];
        await page.mouse.move(box.x + x + 0.5, box.y + y + 0.5);
        await page.waitForFunction((n) => window.lumiquot.form.readouts >= n, {}, i + 1);
        const got = await page.evaluate(() => [document.getElementById("EreignisEdit").value, document.getElementById("Ereignis2Edit").value]);
        assert.deepEqual(got, desk.readouts[i], `mouse at (${x}, ${y})`);
      }
      // A finger dragged over the diagram shows the readout of the point under
      // it (touch points may be rounded to whole CSS pixels: a quarter inside).
      const [x, y] = kPoints[4];
      await page.touchscreen.touchStart(box.x + 10.25, box.y + 10.25);
      await page.touchscreen.touchMove(box.x + x + 0.25, box.y + y + 0.25);
      await page.waitForFunction((want) => document.getElementById("EreignisEdit").value === want, {}, desk.readouts[4][0]);
      assert.equal(await page.$eval("#Ereignis2Edit", (e) => e.value), desk.readouts[4][1]);
      await page.touchscreen.touchEnd();
      report.push(`readouts of lumiquot${version}: ${kPoints.length} points by mouse and 1 by finger equal`);
      await page.close();
    });
  }
  // The page keeps the diagram's box between moves: after the window is made
  // smaller (the page scaled down, the diagram elsewhere) and larger again,
  // each point still reads the pixel under the pointer.
  test("lumiquot1, while the window changes its size", async () => {
    const page = await open(browser, url(path.join(folder, "index.html"), "v=0.6&T=2&show=ks2"), { width: 1366, height: 768 });
    const desk = probe(1, 60, 20, "KS2Btn", kPoints);
    let n = 0;
    for (const [i, width, height] of [[3, 1366, 768], [5, 700, 420], [6, 700, 420], [7, 1366, 768], [8, 900, 600]]) {
      await page.setViewport({ width, height });
      await page.waitForFunction((w, h) => innerWidth === w && innerHeight === h, {}, width, height);
      const box = await (await page.$("#MinKS")).boundingBox();
      const [x, y] = kPoints[i];
      await page.mouse.move(box.x + ((x + 0.5) * box.width) / kSize, box.y + ((y + 0.5) * box.height) / kSize);
      await page.waitForFunction((m) => window.lumiquot.form.readouts >= m, {}, ++n);
      const got = await page.evaluate(() => [document.getElementById("EreignisEdit").value, document.getElementById("Ereignis2Edit").value]);
      assert.deepEqual(got, desk.readouts[i], `(${x}, ${y}) in ${width} x ${height}`);
    }
    await page.close();
  });
});

describe("keyboard only", () => {
  test("Tab visits the window's stops in its order", async () => {
    const page = await open(browser, url(path.join(folder, "index.html")));
    const layout = await page.evaluate(() => window.LUMIQUOT_LAYOUTS["1"]);
    const onShownPage = (name) => {
      const c = layout.controls.find((x) => x.name === name);
      return !c || c.page < 0 || c.page === layout.currentPage;
    };
    const want = layout.tabOrder.filter(onShownPage);
    const got = [];
    for (let i = 0; i < want.length; ++i) {
      await page.keyboard.press("Tab");
      got.push(await page.evaluate(() => {
        const e = document.activeElement;
        return e.closest("#PageControl1") ? "PageControl1" : e.id;
      }));
    }
    assert.deepEqual(got, want);
    await page.close();
  });

  test("arrows and page keys move the bars as the desktop's, the fields follow", async () => {
    const page = await open(browser, url(path.join(folder, "index.html"), "v=0.5&T=2"));
    // [bar, key, position after]: from v 50, T 20; the k bar from its start.
    const steps = [
      ["vScroll", "ArrowRight", 51], ["vScroll", "ArrowUp", 50], ["vScroll", "ArrowDown", 51], ["vScroll", "PageDown", 52],
      ["vScroll", "End", 99], ["vScroll", "ArrowRight", 99], ["vScroll", "Home", 1], ["vScroll", "ArrowLeft", 1],
      ["TScroll", "ArrowLeft", 19], ["TScroll", "PageUp", 18], ["TScroll", "End", 100],
      ["kScroll", "ArrowRight", null], ["kScroll", "End", 500],
    ];
    await page.click("#TabSheet1Tab");
    for (const [bar, key, pos] of steps) {
      await page.focus(`#${bar}`);
      const before = await page.$eval(`#${bar}`, (e) => Number(e.getAttribute("aria-valuenow")));
      await page.keyboard.press(key);
      const now = await page.$eval(`#${bar}`, (e) => Number(e.getAttribute("aria-valuenow")));
      assert.equal(now, pos ?? before + 1, `${bar} ${key}`);
    }
    const fields = await page.evaluate(() => ["vEDit", "lumiquotEdit", "TEDit"].map((n) => document.getElementById(n).value));
    // The k bar moved last: the desktop writes k's text and v from it.
    const desk = probe(1, 1, 100, "-");
    assert.equal(fields[2], desk.fields.TEDit);
    const k5 = await page.evaluate(() => window.lumiquot.form.sliders.get("kScroll").position);
    assert.equal(k5, 500);
    assert.match(fields[1], /^ +5\.0000$/);
    assert.match(fields[0], /^ +0\.9231$/);
    await page.close();
  });

  test("Enter and Space press the buttons; the diagram's keys move the crosshair", async () => {
    const page = await open(browser, url(path.join(folder, "index.html"), "v=0.5&T=2"));
    await page.focus("#KSBtn");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.body.dataset.drawings === "1");
    await page.focus("#KS2Btn");
    await page.keyboard.press("Space");
    await page.waitForFunction(() => document.body.dataset.drawings === "2");
    const said = await page.$eval("#Ansage", (e) => e.textContent);
    assert.ok(said.startsWith("S'-Koordinatensystem: "), said);
    await page.focus("#MinKS");
    await page.keyboard.press("Home");
    await page.keyboard.down("Shift");
    await page.keyboard.press("ArrowRight");
    await page.keyboard.up("Shift");
    await page.keyboard.press("ArrowUp");
    const desk = probe(1, 50, 20, "-", [[60, 445]]);
    const got = await page.evaluate(() => [document.getElementById("EreignisEdit").value, document.getElementById("Ereignis2Edit").value]);
    assert.deepEqual(got, desk.readouts[0]);
    const announced = await page.$eval("#Ansage", (e) => e.textContent);
    assert.equal(announced, `Fadenkreuz: S-Koordinaten: ${got[0]}. S'-Koordinaten: ${got[1]}`);
    await page.close();
  });
});

describe("the menu Hilfe", () => {
  test("Erläuterung opens the guide beside the page, Info the About box", async () => {
    const page = await open(browser, url(path.join(folder, "index.html"), "version=2"));
    const layout = await page.evaluate(() => window.LUMIQUOT_LAYOUTS["2"]);
    await page.keyboard.press("F10");
    // F10 goes to the first menu, "Datei", as on the desktop; Right to
    // "Ansicht", Right to "Hilfe".
    await page.keyboard.press("ArrowRight");
    await page.keyboard.press("ArrowRight");
    await page.keyboard.press("Enter");
    await page.waitForSelector("#Erluterung1", { visible: true });
    assert.equal(await page.$eval("#Erluterung1", (e) => e.textContent), "Erläuterung");
    const guide = browser.waitForTarget((t) => t.url().endsWith("/lumiquot-web/lumiquot.pdf"));
    await page.click("#Erluterung1");
    assert.ok(await guide);
    await page.bringToFront();
    await page.click("#Hilfe1");
    await page.click("#Info1");
    await page.waitForSelector("dialog#InfoBox");
    const lines = await page.$$eval("#InfoBoxText p", (ps) => ps.map((p) => p.textContent));
    assert.deepEqual(lines, [layout.info.product, layout.info.version, layout.info.copyright]);
    assert.equal(layout.info.version, "Version 1.2");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.querySelector("dialog#InfoBox"));
    await page.close();
  });
});

describe("assistive technology", () => {
  for (const version of [1, 2]) {
    test(`lumiquot${version}: every control is named as on the desktop`, async () => {
      const page = await open(browser, url(path.join(folder, "index.html"), `version=${version}`));
      const layout = await page.evaluate((v) => window.LUMIQUOT_LAYOUTS[v], String(version));
      const cdp = await page.createCDPSession();
      await cdp.send("Accessibility.enable");
      const { nodes } = await cdp.send("Accessibility.getFullAXTree");
      const { root } = await cdp.send("DOM.getDocument", { depth: -1, pierce: true });
      const ids = new Map();
      const walk = (n) => {
        const i = n.attributes?.indexOf("id");
        if (i !== undefined && i >= 0) ids.set(n.attributes[i + 1], n.backendNodeId);
        for (const c of n.children ?? []) walk(c);
      };
      walk(root);
      const named = layout.controls.filter((c) => ["TScrollBar", "TSingEdit", "QLineEdit", "QPushButton", "TKoordinatensystem"].includes(c.class));
      let checked = 0;
      for (const c of named) {
        const node = nodes.find((n) => n.backendDOMNodeId === ids.get(c.name));
        // Controls on the hidden tab page are not in the tree until it is shown.
        if (!node) {
          assert.notEqual(c.page, layout.currentPage, `${c.name} is in the tree`);
          continue;
        }
        assert.equal(node.name?.value, c.a11yName, c.name);
        ++checked;
      }
      const roles = Object.fromEntries(nodes.filter((n) => ["vScroll", "BitBtn1", "KSBtn", "MinKS"].some((id) => ids.get(id) === n.backendDOMNodeId)).map((n) => [n.name?.value, n.role?.value]));
      assert.equal(roles["Geschwindigkeit"], "slider");
      assert.equal(roles["Raum-Zeit-Diagramm"], "image");
      report.push(`names of lumiquot${version}: ${checked} controls named as on the desktop`);
      await page.close();
    });
  }
});

describe("the address", () => {
  const bad = [
    ["v=2", ["--v", "2"]],
    ["k=0.5", ["--k", "0.5"]],
    ["T=11", ["--T", "11"]],
    ["show=alles", ["--show", "alles"]],
    ["v=0.5&k=2", ["--v", "0.5", "--k", "2"]],
  ];
  for (const [q, args] of bad) {
    test(`?${q}: the command line's message, the window at its start`, async () => {
      const page = await open(browser, url(path.join(folder, "index.html"), q));
      await page.waitForSelector("dialog#Adressfehler");
      const text = await page.$eval("#AdressfehlerText", (e) => e.textContent);
      assert.equal(text, commandLineMessage(1, args));
      const start = probe(1, 1, 20, "-");
      const fields = await page.evaluate(() => ["vEDit", "lumiquotEdit", "TEDit"].map((n) => document.getElementById(n).value));
      const layout = await page.evaluate(() => window.LUMIQUOT_LAYOUTS["1"]);
      const shown = Object.fromEntries(layout.controls.map((c) => [c.name, c.text]));
      assert.deepEqual(fields, [shown.vEDit, shown.lumiquotEdit, shown.TEDit]);
      assert.equal(start.fields.TEDit, shown.TEDit);
      await page.close();
    });
  }

  test("?version=2 is lumiquot2, its k bar set by k", async () => {
    const page = await open(browser, url(path.join(folder, "index.html"), "version=2&k=2&show=ks"));
    assert.equal(await page.$eval("#Label10", (e) => e.textContent), "t = Rechts-Achse; x = Hoch-Achse");
    assert.equal(await page.$eval("#lumiquotEdit", (e) => e.value), "  2.0000");
    assert.equal(await page.$("dialog"), null);
    await page.close();
  });
});

describe("the address follows the setting", () => {
  test("bars and buttons write it; a reload shows the same drawing", async () => {
    const page = await open(browser, url(path.join(folder, "index.html"), "version=2&v=0.5&T=2"));
    await page.click("#KS2Btn");
    await page.waitForFunction(() => document.body.dataset.drawings === "1");
    await page.focus("#vScroll");
    await page.keyboard.press("ArrowRight");
    await page.keyboard.press("ArrowRight");
    await page.click("#GleichOrtBtn");
    await page.waitForFunction(() => document.body.dataset.drawings === "2");
    const length = await page.evaluate(() => history.length);
    assert.equal(await page.evaluate(() => location.search), "?version=2&v=0.52&T=2.0&show=go");
    const before = await pageDiagram(page);
    const fields = () => page.evaluate(() => ["vEDit", "lumiquotEdit", "TEDit"].map((n) => document.getElementById(n).value));
    const shown = await fields();
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.ready === "true");
    assert.deepEqual(await fields(), shown);
    const c = compareLines(await pageDiagram(page), before);
    assert.equal(c.differing, 0, c.first.join("; "));
    assert.equal(await page.evaluate(() => history.length), length, "no history entry per step");
    // After the k bar, the address gives k: the fields' texts come back as they were.
    await page.focus("#kScroll");
    await page.keyboard.press("End");
    assert.match(await page.evaluate(() => location.search), /^\?version=2&k=5\.00&T=2\.0&show=go$/);
    const k = await fields();
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.ready === "true");
    assert.deepEqual(await fields(), k);
    await page.close();
  });
});

describe("from disk, with every request off the page's folder blocked", () => {
  for (const [name, file, allowed] of [
    ["lumiquot-web/index.html", path.join(folder, "index.html"), `file://${folder}/`],
    ["lumiquot.html", single, `file://${single}`],
  ]) {
    test(name, async () => {
      const page = await browser.newPage();
      await page.setViewport({ width: 1366, height: 768 });
      const blocked = [];
      await page.setRequestInterception(true);
      page.on("request", (r) => {
        const u = r.url();
        if (u.startsWith(allowed) || u.startsWith("data:") || u.startsWith("blob:")) r.continue();
        else {
          blocked.push(u);
          r.abort();
        }
      });
      await page.goto(url(file, "v=0.5&T=2&show=zeichne"));
      await page.waitForFunction(() => document.body.dataset.ready === "true", { timeout: 30000 });
      assert.deepEqual(blocked, []);
      const want = exportedDiagram(1, "0.5", "2", "BitBtn1", 1, kSize);
      const c = compareLines(await pageDiagram(page), want);
      assert.equal(c.differing, 0, c.first.join("; "));
      // The whole window is visible without scrolling.
      const fits = await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth && document.documentElement.scrollHeight <= innerHeight);
      assert.ok(fits);
      await page.close();
    });
  }
});
