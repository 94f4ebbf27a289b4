// "Radar-Lichtwege" and "Schrittweise zeichnen" in headless Chromium against
// the desktop (lumiquot_web_radar_probe), both programs, a table of settings:
// the radar panel's field texts at several pixels and the light paths' pixels
// over the diagram, at 1 and at 2 device pixels per pixel; each step's label, fields (shown or empty, "noch
// verdeckt"), words and picture, the flash not received (2 steps) and its
// warning, the restart after a bar moves, the rest at once when switched off;
// both views by keyboard alone and in the accessibility tree; a smoke of both
// in Firefox ESR and WebKitGTK (radar-steps_engines.test.mjs); both in the
// single file lumiquot.html.
import assert from "node:assert/strict";
import fs from "node:fs";
import { after, before, describe, test } from "node:test";
import { launch, open } from "./browser.mjs";
import { compareLines } from "./compare.mjs";
import { setBars, skip } from "./lessons.mjs";
import { fileUrl, kSingle, showTab } from "./pages.mjs";
import { pathToFileURL } from "node:url";
import { composite, decode, kRadarFields, kResults, pointAt, radarProbe, radarProbeAt } from "./radarsteps.mjs";

const report = [];
async function shownPicture(page) {
  const got = await page.evaluate(composite);
  return { ...decode(got.url), cells: got.cells, ratio: got.ratio };
}

async function values(page, ids) {
  return page.evaluate((ids) => Object.fromEntries(ids.map((id) => [id, document.getElementById(id).value])), ids);
}

// Switches command `id` of "Ansicht" to `on` from the menu.
async function switchTo(page, id, on) {
  if (((await page.$eval(`#${id}`, (e) => e.getAttribute("aria-checked"))) === "true") === on) return;
  await page.click("#Ansicht1");
  await page.waitForSelector(`#${id}`, { visible: true });
  await page.click(`#${id}`);
  await page.waitForFunction((id, on) => document.getElementById(id).getAttribute("aria-checked") === String(on), {}, id, on);
}

// Switches "Schrittweise zeichnen" off; a run under way then shows its last
// step at once, with its warning where that step has one (closed with OK).
async function stepsOff(page) {
  await pressed(page, () => switchTo(page, "Schrittweise1", false), "document.getElementById('SchrittLabel').hidden");
}

// Presses "Zeichne" (or runs `act`) and waits until the page has drawn: a
// warning's lines when one came (closed with OK), else [].
async function pressed(page, act, done) {
  await act();
  await page.waitForFunction((d) => eval(d) || document.querySelector("dialog#Warnung"), {}, done);
  let warning = [];
  if (await page.$("dialog#Warnung")) {
    assert.equal(await page.$eval("dialog#Warnung", (d) => d.getAttribute("role")), "alertdialog");
    warning = await page.$$eval("#WarnungText p", (ps) => ps.map((p) => p.textContent));
    await page.click("dialog#Warnung button.ok");
    await page.waitForFunction((d) => eval(d) && !document.querySelector("dialog#Warnung"), {}, done);
  }
  return warning;
}

describe("Radar-Lichtwege and Schrittweise zeichnen equal the desktop's", { skip }, () => {
  let browser;
  const pages = {};
  before(async () => {
    browser = await launch();
  });
  after(async () => {
    await browser?.close();
    if (process.env.LUMIQUOT_WEB_REPORT) fs.appendFileSync(process.env.LUMIQUOT_WEB_REPORT, report.join("\n") + "\n");
  });
  async function pageOf(version) {
    pages[version] ??= await open(browser, fileUrl(version === 2 ? "?version=2" : ""));
    await pages[version].bringToFront();
    return pages[version];
  }

  // [version, vPos, TPos, button, pixels]: slow and fast, over a construction,
  // and frames; pixels in the middle, at the plot's corners
  // and edges (paths cut off there, ticks beyond it), and outside the plot.
  const radars = [
    [1, 50, 20, "BitBtn1", [[220, 210], [120, 300], [400, 60], [50, 446], [446, 30], [20, 20]]],
    [2, 50, 20, "BitBtn1", [[220, 210], [120, 300], [400, 60], [446, 446], [52, 31], [470, 470]]],
    [1, 90, 40, "KS2Btn", [[301, 177], [163, 95], [377, 333], [60, 440]]],
    [2, 10, 70, "W2Btn", [[301, 177], [163, 95], [90, 120], [440, 40]]],
    [1, 75, 30, "GleichOrtBtn", [[250, 250], [100, 420], [445, 445]]],
    [2, 99, 50, "KSBtn", [[250, 250], [60, 60], [300, 440]]],
  ];
  for (const [version, vPos, tPos, button, points] of radars) {
    test(`Radar-Lichtwege lumiquot${version} v=${vPos / 100} ${button}`, async () => {
      const page = await pageOf(version);
      await stepsOff(page);
      await switchTo(page, "RadarLichtwege1", false);
      await setBars(page, vPos, tPos);
      await showTab(page, button);
      const n = await page.evaluate(() => window.lumiquot.form.drawings);
      await pressed(page, () => page.click(`#${button}`), `window.lumiquot.form.drawings > ${n}`);
      const desk = radarProbe("radar", version, vPos, tPos, button, ...points.map(([x, y]) => `${x},${y}`));
      // Empty until the pointer moves.
      await switchTo(page, "RadarLichtwege1", true);
      assert.deepEqual(Object.values(await values(page, kRadarFields)), ["", "", ""]);
      let lines = 0, compared = 0;
      for (let i = 0; i < points.length; ++i) {
        const [x, y] = points[i];
        const n = await page.evaluate(() => window.lumiquot.form.readouts);
        await page.evaluate(pointAt, x, y);
        await page.waitForFunction((n) => window.lumiquot.form.readouts > n, {}, n);
        assert.deepEqual(await values(page, kRadarFields), desk.points[i].fields, `fields at ${x},${y}`);
        const shownPaths = await page.$eval("#MinKS", (c) => Number(c.dataset.radarPaths) > 0);
        assert.equal(shownPaths, desk.points[i].shown, `paths shown at ${x},${y}`);
        const c = compareLines(await shownPicture(page), desk.points[i].picture);
        assert.equal(c.differing, 0, `at ${x},${y}: ${c.first.join("; ")}`);
        lines += c.lines;
        compared += c.compared;
      }
      report.push(`Radar-Lichtwege lumiquot${version} v=${vPos / 100} ${button}: ${points.length} pixels' fields equal, ${compared} pixels (${lines} line pixels) equal`);
      // The pointer leaves the diagram: the paths go, the fields stay.
      await page.evaluate(() => document.getElementById("MinKS").dispatchEvent(new PointerEvent("pointerleave")));
      assert.equal(await page.$eval("#MinKS", (c) => c.dataset.radarPaths), "0");
      assert.deepEqual(await values(page, kRadarFields), desk.points.at(-1).fields);
      await switchTo(page, "RadarLichtwege1", false);
      assert.equal(await page.$eval("#RadarBox", (b) => b.hidden), true);
    });
  }

  // [ratio, version, vPos, TPos, button, pixels]: the desktop at a device
  // pixel ratio strokes its one-pixel pen that many device pixels wide; the
  // page's paths are the device pixels of its grab at that ratio. Pixels in
  // the middle, at a corner and the edges (paths cut off there).
  const scaled = [
    [2, 1, 50, 20, "BitBtn1", [[220, 210], [400, 60], [50, 446], [446, 30]]],
    [2, 2, 90, 40, "KS2Btn", [[301, 177], [163, 95], [446, 446], [52, 31]]],
    [1.5, 1, 75, 30, "GleichOrtBtn", [[250, 250], [100, 420], [445, 445]]],
    [3, 2, 10, 70, "W2Btn", [[301, 177], [90, 120], [440, 40]]],
  ];
  for (const [ratio, version, vPos, tPos, button, points] of scaled) {
    test(`Radar-Lichtwege at ${ratio}x lumiquot${version} v=${vPos / 100} ${button}`, async () => {
      const page = await open(browser, fileUrl(version === 2 ? "?version=2" : ""), { dpr: ratio });
      try {
        assert.equal(await page.evaluate(() => window.lumiquot.ratio()), ratio);
        await setBars(page, vPos, tPos);
        await showTab(page, button);
        const n = await page.evaluate(() => window.lumiquot.form.drawings);
        await pressed(page, () => page.click(`#${button}`), `window.lumiquot.form.drawings > ${n}`);
        const desk = radarProbeAt(ratio, "radar", version, vPos, tPos, button, ...points.map(([x, y]) => `${x},${y}`));
        await switchTo(page, "RadarLichtwege1", true);
        let lines = 0, compared = 0;
        for (let i = 0; i < points.length; ++i) {
          const [x, y] = points[i];
          const n = await page.evaluate(() => window.lumiquot.form.readouts);
          await page.evaluate(pointAt, x, y);
          await page.waitForFunction((n) => window.lumiquot.form.readouts > n, {}, n);
          assert.deepEqual(await values(page, kRadarFields), desk.points[i].fields, `fields at ${x},${y}`);
          assert.ok(desk.points[i].shown, `the desktop's paths at ${x},${y}`);
          const c = compareLines(await shownPicture(page), desk.points[i].picture);
          assert.equal(c.differing, 0, `at ${x},${y}: ${c.first.join("; ")}`);
          lines += c.lines;
          compared += c.compared;
        }
        report.push(`Radar-Lichtwege at ${ratio}x lumiquot${version} ${button}: ${compared} pixels (${lines} line pixels) equal`);
      } finally {
        await page.close();
      }
    });
  }

  // [version, vPos, TPos, actions]: a run of 5 steps and a new one; the echo
  // beyond the diagram (its warning with step 4); the flash not received (2
  // steps, its warning with step 2); new values during a run, then the run
  // again; switched off during a run (the rest at once); Space on the
  // diagram; with "Blitzfolge" on, its train part of the construction.
  const runs = [
    [1, 50, 20, ["press", "press", "press", "press", "press", "press"]],
    [2, 50, 20, ["press", "press", "press", "press", "press"]],
    [1, 80, 30, ["press", "press", "press", "press", "press"]],
    [2, 80, 30, ["press", "press", "press", "press"]],
    [1, 90, 80, ["press", "press", "press"]],
    [2, 90, 80, ["press", "press"]],
    [1, 30, 45, ["press", "press", "v=60", "press", "press", "press"]],
    [2, 30, 45, ["press", "press", "press", "off"]],
    [1, 60, 25, ["press", "press", "v=40", "off"]],
    [2, 45, 35, ["space", "space", "space"]],
    [1, 25, 30, ["train", "press", "press", "press", "press", "press"]],
    [2, 50, 40, ["train", "press", "press", "press", "press"]],
  ];
  for (const [version, vPos, tPos, actions] of runs) {
    test(`Schrittweise zeichnen lumiquot${version} v=${vPos / 100} T=${tPos / 10}: ${actions.join(" ")}`, async () => {
      const page = await pageOf(version);
      await switchTo(page, "RadarLichtwege1", false);
      await stepsOff(page);
      await setBars(page, vPos, tPos);
      // A drawing of its own first: a run starts from any picture.
      await showTab(page, "KSBtn");
      await page.click("#KSBtn");
      await switchTo(page, "Schrittweise1", true);
      const desk = radarProbe("steps", version, vPos, tPos, ...actions);
      let seen = 0, pixels = 0;
      for (let i = 0; i < actions.length; ++i) {
        const action = actions[i];
        const want = desk.steps[i];
        const label = (t) => `${action} (${i + 1}): ${t}`;
        let warning = [];
        if (action === "press" || action === "space") {
          const n = await page.evaluate(() => Number(document.body.dataset.stepsShown ?? 0));
          const act =
            action === "press"
              ? async () => {
                  await showTab(page, "BitBtn1");
                  await page.click("#BitBtn1");
                }
              : async () => {
                  await page.focus("#MinKS");
                  await page.keyboard.press("Space");
                };
          warning = await pressed(page, act, `Number(document.body.dataset.stepsShown ?? 0) > ${n}`);
          // (The focus frame is drawn over a focused diagram, on the desktop too.)
          await page.evaluate(() => document.activeElement?.blur());
        } else if (action === "train") {
          await switchTo(page, "Blitzfolge1", true);
        } else if (action === "off") {
          warning = await pressed(page, () => switchTo(page, "Schrittweise1", false), "document.getElementById('SchrittLabel').hidden");
        } else {
          await setBars(page, Number(action.slice(2)), tPos);
        }
        // The warnings the desktop gave at this action.
        const newWarnings = want.warnings.slice(seen).map((w) => w.split("\r")).flat();
        seen = want.warnings.length;
        assert.deepEqual(warning, newWarnings, label("warning"));
        const shown = await page.evaluate((ids) => {
          const l = document.getElementById("SchrittLabel");
          return {
            label: l.hidden ? "" : l.textContent,
            fields: Object.fromEntries(ids.map((id) => [id, document.getElementById(id).value])),
            descriptions: Object.fromEntries(ids.map((id) => [id, document.getElementById(id).getAttribute("aria-description") ?? ""])),
            said: document.getElementById("Ansage").textContent,
          };
        }, kResults);
        assert.equal(shown.label, want.label, label("label"));
        // (Switching "Blitzfolge" on changes no field and no picture; the page,
        // shared by the table's rows, still shows the row before's.)
        if (action === "train") continue;
        assert.deepEqual(shown.fields, want.fields, label("fields"));
        for (const id of kResults)
          assert.equal(shown.descriptions[id] === "noch verdeckt", want.descriptions[id] === "noch verdeckt", label(`${id} hidden`));
        if (action === "press" || action === "space") assert.equal(shown.said, want.spoken, label("announcement"));
        if (action.startsWith("v=")) assert.equal(shown.said, `Schrittweise zeichnen: ${want.label}`, label("announcement"));
        // The picture: its lines' pixels, and its labels at the desktop's places.
        const got = await shownPicture(page);
        const c = compareLines(got, want.picture);
        assert.equal(c.differing, 0, label(c.first.join("; ")));
        pixels += c.lines;
        const places = (l) => l.map(([x, y]) => `${x},${y}`).sort();
        assert.deepEqual(places(got.cells), places(want.labels), label("label places"));
      }
      report.push(`Schrittweise zeichnen lumiquot${version} v=${vPos / 100} T=${tPos / 10} ${actions.join(" ")}: ${actions.length} states, label, fields, words and pictures equal (${pixels} line pixels)`);
      await stepsOff(page);
      await switchTo(page, "Blitzfolge1", false);
    });
  }

  test("another drawing ends a run; the label goes with the command", async () => {
    const page = await pageOf(1);
    await stepsOff(page);
    await setBars(page, 50, 20);
    await switchTo(page, "Schrittweise1", true);
    assert.equal(await page.$eval("#SchrittLabel", (l) => [l.hidden, l.textContent].join()), "false,Schrittweise zeichnen: „Zeichne“ zeigt Schritt 1 von 5.");
    await showTab(page, "BitBtn1");
    const n = await page.evaluate(() => Number(document.body.dataset.stepsShown ?? 0));
    await page.click("#BitBtn1");
    await page.waitForFunction((n) => Number(document.body.dataset.stepsShown) > n, {}, n);
    assert.equal(await page.$eval("#T_R_Edit", (e) => e.getAttribute("aria-description")), "noch verdeckt");
    await showTab(page, "KS2Btn");
    const d = await page.evaluate(() => window.lumiquot.form.drawings);
    await page.click("#KS2Btn");
    await page.waitForFunction((d) => window.lumiquot.form.drawings > d, {}, d);
    assert.notEqual(await page.$eval("#T_R_Edit", (e) => e.getAttribute("aria-description")), "noch verdeckt");
    assert.equal(await page.$eval("#SchrittLabel", (l) => l.textContent), "Schrittweise zeichnen: „Zeichne“ zeigt Schritt 1 von 5.");
    await switchTo(page, "Schrittweise1", false);
    assert.equal(await page.$eval("#SchrittLabel", (l) => l.hidden), true);
  });

  test("by keyboard alone: the radar at the crosshair, its panel by F6 and Escape; the steps by F8 and Space", async () => {
    const page = await open(browser, fileUrl("?v=0.5&T=2&show=zeichne"));
    try {
      // The menu by F10, Ansicht to the right of Datei, down to the command.
      await page.keyboard.press("F10");
      await page.waitForFunction(() => document.activeElement?.getAttribute("role") === "menuitem");
      let opened = false;
      for (let i = 0; i < 4 && !opened; ++i) {
        opened = await page.evaluate(() => document.activeElement?.id === "Ansicht1");
        if (!opened) await page.keyboard.press("ArrowRight");
      }
      assert.ok(opened, "Ansicht reached by Right");
      await page.keyboard.press("Enter");
      await page.waitForFunction(() => document.activeElement?.id === "RadarLichtwege1");
      await page.keyboard.press("Enter");
      await page.waitForFunction(() => !document.getElementById("RadarBox").hidden);
      // From the menu the focus is in the panel; F6 goes back to the window.
      await page.waitForFunction(() => document.getElementById("RadarBox").contains(document.activeElement));
      await page.keyboard.press("F6");
      await page.waitForFunction(() => document.activeElement?.id === "MinKS");
      await page.keyboard.press("Home");
      await page.waitForFunction(() => document.getElementById("RadarEinsteinEdit").value !== "");
      for (let i = 0; i < 3; ++i) await page.keyboard.press("ArrowUp", { delay: 0 });
      await page.keyboard.down("Shift");
      for (let i = 0; i < 12; ++i) await page.keyboard.press("ArrowUp");
      for (let i = 0; i < 8; ++i) await page.keyboard.press("ArrowRight");
      await page.keyboard.up("Shift");
      const said = await page.$eval("#Ansage", (a) => a.textContent);
      const fields = await values(page, kRadarFields);
      assert.ok(said.startsWith("Fadenkreuz: "), said);
      for (const f of Object.values(fields)) assert.ok(said.includes(f), `${f} in ${said}`);
      assert.ok(Number(await page.$eval("#MinKS", (c) => c.dataset.radarPaths)) > 0, "the paths at the crosshair");
      // F6 into the panel, Escape closes it: the command is off, the focus back.
      await page.keyboard.press("F6");
      await page.waitForFunction(() => document.getElementById("RadarBox").contains(document.activeElement));
      await page.keyboard.press("Escape");
      await page.waitForFunction(() => document.getElementById("RadarBox").hidden);
      assert.equal(await page.$eval("#RadarLichtwege1", (e) => e.getAttribute("aria-checked")), "false");
      assert.equal(await page.$eval("#MinKS", (c) => c.dataset.radarPaths), "0");

      // F8 switches the steps on; Space on the diagram shows one after another.
      assert.equal(await page.evaluate(() => document.activeElement.id), "MinKS");
      await page.keyboard.press("F8");
      await page.waitForFunction(() => document.getElementById("Schrittweise1").getAttribute("aria-checked") === "true");
      assert.equal(await page.$eval("#Ansage", (a) => a.textContent), "Schrittweise zeichnen: an");
      for (let step = 1; step <= 5; ++step) {
        await page.keyboard.press("Space");
        await page.waitForFunction((s) => document.getElementById("Ansage").textContent.startsWith(`Schritt ${s} von 5: `), {}, step);
        const said = await page.$eval("#Ansage", (a) => a.textContent);
        assert.ok(said.startsWith(`Schritt ${step} von 5: `), said);
        assert.equal(await page.evaluate(() => document.activeElement.id), "MinKS");
      }
      await page.keyboard.press("F8");
      await page.waitForFunction(() => document.getElementById("SchrittLabel").hidden);
      assert.deepEqual(page.lumiquotErrors, []);
    } finally {
      await page.close();
    }
  });

  test("by touch on a tablet: a tap gives the radar there, the panel clear of the bars; taps on Zeichne go step by step", async () => {
    const page = await open(browser, fileUrl("?v=0.5&T=2&show=zeichne"), { touch: true });
    try {
      await switchTo(page, "RadarLichtwege1", true);
      const [x, y] = [220, 210];
      const at = await page.$eval(
        "#MinKS",
        (c, x, y) => {
          const r = c.getBoundingClientRect();
          const w = window.lumiquot.form.diagram.width;
          return [r.left + ((x + 0.5) * r.width) / w, r.top + ((y + 0.5) * r.height) / w];
        },
        x,
        y,
      );
      // The pixel the finger came down on, as the page took it.
      await page.evaluate(() => window.lumiquot.form.pointerMoved.push((x, y) => void (window.tapped = [x, y])));
      await page.touchscreen.tap(at[0], at[1]);
      await page.waitForFunction(() => window.tapped);
      const [tx, ty] = await page.evaluate(() => window.tapped);
      assert.ok(Math.abs(tx - x) <= 1 && Math.abs(ty - y) <= 1, `tapped ${tx},${ty}`);
      const desk = radarProbe("radar", 1, 50, 20, "BitBtn1", `${tx},${ty}`).points[0];
      assert.deepEqual(await values(page, kRadarFields), desk.fields);
      // The panel covers none of the bars and their fields.
      const overlaps = await page.evaluate((ids) => {
        const p = document.getElementById("RadarBox").getBoundingClientRect();
        return ids.filter((id) => {
          const r = document.getElementById(id).getBoundingClientRect();
          return Math.min(r.right, p.right) > Math.max(r.left, p.left) && Math.min(r.bottom, p.bottom) > Math.max(r.top, p.top);
        });
      }, ["vScroll", "kScroll", "TScroll", "vEDit", "lumiquotEdit", "TEDit"]);
      assert.deepEqual(overlaps, []);
      await switchTo(page, "Schrittweise1", true);
      // The tab page of "Zeichne", by a tap on its tab.
      const tab = await page.$eval("#BitBtn1", (b) => b.closest("[role=tabpanel]").getAttribute("aria-labelledby"));
      await page.tap(`#${tab}`);
      await page.waitForSelector("#BitBtn1", { visible: true });
      for (let step = 1; step <= 2; ++step) {
        await page.tap("#BitBtn1");
        await page.waitForFunction((s) => document.getElementById("Ansage").textContent.startsWith(`Schritt ${s} von 5: `), {}, step);
      }
    } finally {
      await page.close();
    }
  });

  test("the single file lumiquot.html from disk has both views", async () => {
    const page = await open(browser, `${pathToFileURL(kSingle).href}?v=0.5&T=2&show=zeichne`);
    try {
      await switchTo(page, "RadarLichtwege1", true);
      const n = await page.evaluate(() => window.lumiquot.form.readouts);
      await page.evaluate(pointAt, 220, 210);
      await page.waitForFunction((n) => window.lumiquot.form.readouts > n, {}, n);
      const desk = radarProbe("radar", 1, 50, 20, "BitBtn1", "220,210").points[0];
      assert.deepEqual(await values(page, kRadarFields), desk.fields);
      const c = compareLines(await shownPicture(page), desk.picture);
      assert.equal(c.differing, 0, c.first.join("; "));
      await switchTo(page, "Schrittweise1", true);
      await showTab(page, "BitBtn1");
      await page.click("#BitBtn1");
      await page.waitForFunction(() => document.getElementById("Ansage").textContent.startsWith("Schritt 1 von 5: "));
      assert.deepEqual(page.lumiquotErrors, []);
    } finally {
      await page.close();
    }
  });

  test("the accessibility tree names the panel's controls and the step mode's", async () => {
    const page = await open(browser, fileUrl("?v=0.5&T=2"));
    try {
      await switchTo(page, "RadarLichtwege1", true);
      await switchTo(page, "Schrittweise1", true);
      await showTab(page, "BitBtn1");
      await page.click("#BitBtn1");
      await page.waitForFunction(() => document.body.dataset.step === "1");
      const tree = await page.accessibility.snapshot({ interestingOnly: false });
      const nodes = [];
      (function walk(n) {
        nodes.push(n);
        for (const c of n.children ?? []) walk(c);
      })(tree);
      const named = (role, name) => nodes.find((n) => n.role === role && n.name === name);
      assert.ok(named("dialog", "Radarkoordinaten"), "the panel is a dialog named by its title");
      for (const name of ["Radarzeiten Einstein", "Radarzeiten Zweistein", "Produkt der Radarzeiten"])
        assert.ok(named("textbox", name), `textbox ${name}`);
      assert.ok(named("button", "Schließen"), "its close button");
      // The hidden results say so; the label is read as text.
      const hidden = nodes.filter((n) => n.role === "textbox" && n.description === "noch verdeckt");
      assert.equal(hidden.length, 4, hidden.map((n) => n.name).join(", "));
      assert.ok(nodes.some((n) => n.name?.startsWith("Schritt 1 von 5: Das Koordinatensystem")), "the step's label");
      await page.click("#Ansicht1");
      await page.waitForSelector("#Schrittweise1", { visible: true });
      const menu = await page.accessibility.snapshot({ interestingOnly: true });
      const items = [];
      (function walk(n) {
        if (n.role === "menuitemcheckbox") items.push(`${n.name}:${n.checked}`);
        for (const c of n.children ?? []) walk(c);
      })(menu);
      assert.ok(items.some((i) => i.includes("Radar-Lichtwege") && i.endsWith(":true")), items.join("; "));
      assert.ok(items.some((i) => i.includes("Schrittweise zeichnen") && i.endsWith(":true")), items.join("; "));
      await page.keyboard.press("Escape");
    } finally {
      await page.close();
    }
  });
});
