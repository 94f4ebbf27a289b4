// "Arbeitsblatt speichern" in the page against the desktop's worksheet: the
// print page (DevTools Page.printToPDF) is two A4 pages; the results the
// desktop's solution page shows (read from the desktop's own PDF) are all on
// the page's second page and none on its first; the texts of both pages equal
// the desktop's, and so do the diagram's line pixels; every line of both
// lies inside the text area, above the footnote; a sheet the desktop
// refuses gives its message and no print page; the figure prints again after
// the sheet; the single file prints it too; the dialog by keyboard alone,
// named in the accessibility tree.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { after, before, describe, test } from "node:test";
import { chromiumAvailable, launch, open } from "./browser.mjs";
import { desktopBuild } from "./desktop.mjs";
import { active, axNames, fileUrl, kSingle, menuCommand, showTab } from "./pages.mjs";

const skip = !chromiumAvailable() && "kein Chromium";
const env = { ...process.env, QT_QPA_PLATFORM: "offscreen", LC_ALL: "de_DE.UTF-8" };
const kKinds = ["zeichne", "ks2", "zwillinge", "addition"];
const kGroups = { A: 1, B: 2 };

// A PDF page's text in the order it was drawn (pdftotext -raw), its runs of
// white space (blanks, line breaks, the narrow no-break space) as one blank:
// the two programs break the lines of a paragraph at other words.
function pageText(pdf, n) {
  const raw = execFileSync("pdftotext", ["-raw", "-f", String(n), "-l", String(n), pdf, "-"], { encoding: "utf8" });
  return raw.replace(/[\s\u00a0\u202f]+/g, " ").trim();
}

// The text lines of a PDF page with their boxes in points (pdftotext
// -bbox-layout): [xMin, yMin, xMax, yMax, words].
function textLines(pdf, n) {
  const xml = execFileSync("pdftotext", ["-bbox-layout", "-f", String(n), "-l", String(n), pdf, "-"], { encoding: "utf8" });
  const lines = [];
  for (const [, x0, y0, x1, y1, inner] of xml.matchAll(
    /<line xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([\s\S]*?)<\/line>/g,
  ))
    lines.push([Number(x0), Number(y0), Number(x1), Number(y1), [...inner.matchAll(/<word[^>]*>([^<]*)<\/word>/g)].map((w) => w[1]).join(" ")]);
  return lines;
}

// Why a page's text leaves the text area (A4 less 20 mm all round) or runs
// into the footnote at its foot, or "". Half a point of slack: the boxes
// come from the font's ascent and descent, the layout from its line height.
function textOutside(pdf, n, footnote) {
  const mm = 72 / 25.4;
  const slack = 0.5;
  const lines = textLines(pdf, n);
  const foot = lines.find((l) => l[4] === footnote);
  if (!foot) return `no footnote on page ${n}`;
  const wrong = [];
  for (const l of lines) {
    const [x0, y0, x1, y1, words] = l;
    if (x0 < 20 * mm - slack || x1 > 190 * mm + slack || y0 < 20 * mm - slack || y1 > 277 * mm + slack)
      wrong.push(`outside the text area: ${words} ${[x0, y0, x1, y1]}`);
    else if (l !== foot && y1 > foot[1]) wrong.push(`into the footnote (top ${foot[1]}): ${words} ${[x0, y0, x1, y1]}`);
  }
  return wrong.join("\n");
}

function pdfPages(pdf) {
  const info = execFileSync("pdfinfo", [pdf], { encoding: "utf8" });
  const pages = Number(/^Pages:\s+(\d+)$/m.exec(info)?.[1]);
  const [, w, h] = /^Page size:\s+([\d.]+) x ([\d.]+) pts \(A4\)/m.exec(info) ?? [];
  return { pages, w: Number(w), h: Number(h), info };
}

// The desktop's worksheet for `c`, written by its command line.
function desktopSheet(c, dir) {
  const file = path.join(dir, `desktop-${c.version}-${c.kind}.pdf`);
  const args = ["--worksheet", file, "--kind", c.kind];
  for (const bar of ["v", "k", "T", "u"]) if (c[bar]) args.push(`--${bar}`, c[bar]);
  if (c.variant) args.push("--variant", c.variant);
  if (c.hints) args.push("--hints");
  try {
    execFileSync(path.join(desktopBuild, "app", `lumiquot${c.version}`), args, { env, stdio: ["ignore", "pipe", "pipe"] });
  } catch (e) {
    return { refusal: e.stderr.toString("utf8").trim().replace(/^lumiquot[12]: /, "") };
  }
  return { file };
}

// The numbers with a decimal comma (each result is written with its four
// decimals) of the solution page that the exercise page does not give.
const numbersOf = (text) => new Set(text.match(/−?\d+,\d+/g) ?? []);
function resultsOf(exercise, solution) {
  const given = numbersOf(exercise);
  return [...numbersOf(solution)].filter((n) => !given.has(n));
}

// The page's window set as the case asks, through its scroll bars (the bars
// the address sets when the page opens).
async function setBars(page, c) {
  await page.evaluate(
    ({ v, k, T }) => {
      const { sliders } = window.lumiquot.form;
      if (v) sliders.get("vScroll").set(Math.round(Number(v) * 100));
      if (k) sliders.get("kScroll").set(Math.round(Number(k) * 100));
      sliders.get("TScroll").set(Math.round(Number(T ?? "1") * 10));
    },
    { v: c.v, k: c.k, T: c.T },
  );
}

// window.print() recorded instead of a print dialog: the tests print with
// Page.printToPDF once the print page is ready.
async function stubPrint(page) {
  await page.evaluate(() => {
    window.printed = 0;
    window.print = () => ++window.printed;
  });
}

// Chooses the case's kind, group and formulas in the dialog, as a mouse does.
async function chooseSheet(page, c) {
  await menuCommand(page, "Arbeitsblatt1");
  await page.waitForSelector("#ArbeitsblattDialog", { visible: true });
  await page.select("#fileTypeCombo", String(kKinds.indexOf(c.kind)));
  await page.select("#GruppeCombo", String(kGroups[c.variant] ?? 0));
  if (c.hints) await page.click("#FormelhilfenCheck");
  await page.click("#SpeichernBtn");
}

// The inks of the sheet's lines as the desktop prints them: Einstein,
// Zweistein, the light, Dreistein, Zweistein's lines of equal time and place.
const kInks = [
  [0, 150, 0],
  [0, 0, 255],
  [220, 0, 0],
  [128, 0, 128],
  [0, 150, 170],
  [200, 0, 200],
];

// The resolution the pages are compared at: a pixel is 0.13 mm.
const kDpi = 200;
const kPixelsPerMm = kDpi / 25.4;

// A PDF page at kDpi (its RGB bytes), with the ink each pixel shows (its index in kInks,
// or -1: the blends at a line's edges and every other colour are none).
function rendered(pdf, n) {
  // A binary PPM: "P6", width, height, 255, then the RGB bytes.
  const ppm = execFileSync("pdftoppm", ["-r", String(kDpi), "-f", String(n), "-l", String(n), "-singlefile", pdf], {
    maxBuffer: 1 << 26,
  });
  const [head, width, height] = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(ppm.subarray(0, 40).toString("latin1"));
  const png = { width: Number(width), height: Number(height), rgb: ppm.subarray(head.length) };
  const { rgb } = png;
  png.inks = new Int8Array(png.width * png.height);
  for (let i = 0; i < png.inks.length; ++i) {
    const r = rgb[3 * i];
    const g = rgb[3 * i + 1];
    const b = rgb[3 * i + 2];
    let ink = -1;
    // White, black and the greys of the grid and the text are no ink.
    if (Math.max(r, g, b) - Math.min(r, g, b) > 60) {
      let least = 70 * 70;
      for (let k = 0; k < kInks.length; ++k) {
        const d = (r - kInks[k][0]) ** 2 + (g - kInks[k][1]) ** 2 + (b - kInks[k][2]) ** 2;
        if (d < least) {
          least = d;
          ink = k;
        }
      }
    }
    png.inks[i] = ink;
  }
  png.frame = frameOf(png);
  return png;
}

const inkAt = (png, x, y) => (x < 0 || y < 0 || x >= png.width || y >= png.height ? -1 : png.inks[y * png.width + x]);

// The diagram's frame: the outermost rows and columns with a run of 100 mm
// of pixels that are not light (the frame, the grid of five and the lines
// across them; no text has one).
function frameOf(png) {
  const { width, height, rgb } = png;
  const dark = new Uint8Array(width * height);
  for (let i = 0; i < dark.length; ++i) dark[i] = rgb[3 * i] * 299 + rgb[3 * i + 1] * 587 + rgb[3 * i + 2] * 114 < 170000 ? 1 : 0;
  const need = Math.round((width * 100) / 210);
  // Whether a run of `need` dark pixels starts somewhere on the line of n
  // pixels from `at`, `step` apart.
  const run = (at, n, step) => {
    for (let i = 0, length = 0; i < n; ++i, at += step) if ((length = dark[at] ? length + 1 : 0) >= need) return true;
    return false;
  };
  let top = -1;
  let bottom = -1;
  let right = -1;
  for (let y = 0; y < height; ++y)
    if (run(y * width, width, 1)) {
      if (top < 0) top = y;
      bottom = y;
    }
  for (let x = 0; x < width; ++x) if (run(top * width + x, bottom - top + 1, width)) right = x;
  return { top, left: right - (bottom - top), side: bottom - top };
}

// For each ink, the share of its pixels in and around `a`'s diagram that have
// a pixel of the same ink within one pixel at the same place of `b`'s, the
// frames laid over each other (to the pixel that fits best: the frame found
// in a raster may lie a pixel off). Not on the frame: a line along an edge
// shows only its slivers beside the frame, which a pixel's shift of the
// raster shows or hides.
function inkCoverage(a, b) {
  const [fa, fb] = [a.frame, b.frame];
  const room = Math.round(10 * kPixelsPerMm); // the labels around the square
  const edge = Math.round(0.75 * kPixelsPerMm);
  const along = (d, from) => Math.abs(d) <= edge && from >= -edge && from <= fa.side + edge;
  const pixels = [];
  for (let y = fa.top - room; y <= fa.top + fa.side + room; ++y)
    for (let x = fa.left - room; x <= fa.left + fa.side + room; ++x) {
      const ink = inkAt(a, x, y);
      const [u, w] = [x - fa.left, y - fa.top];
      if (ink >= 0 && !(along(u, w) || along(u - fa.side, w) || along(w, u) || along(w - fa.side, u)))
        pixels.push([x - fa.left + fb.left, y - fa.top + fb.top, ink]);
    }
  const hit = ([X, Y, ink], ox, oy) => {
    for (let dy = -1; dy <= 1; ++dy) for (let dx = -1; dx <= 1; ++dx) if (inkAt(b, X + ox + dx, Y + oy + dy) === ink) return true;
    return false;
  };
  // The offset that fits best, found on every eighth pixel.
  let best = [0, 0, -1];
  for (let oy = -1; oy <= 1; ++oy)
    for (let ox = -1; ox <= 1; ++ox) {
      let near = 0;
      for (let i = 0; i < pixels.length; i += 8) if (hit(pixels[i], ox, oy)) ++near;
      if (near > best[2]) best = [ox, oy, near];
    }
  const counts = kInks.map(() => [0, 0]);
  for (const p of pixels) {
    ++counts[p[2]][0];
    if (hit(p, best[0], best[1])) ++counts[p[2]][1];
  }
  return { frames: [fa, fb], counts };
}

// Each kind in both programs, with the groups and the formulas in turn. The
// addition sheets take Dreistein's u as the desktop does before its tool
// window is opened.
const kSheets = [
  { version: 1, kind: "zeichne", v: "0.5", T: "2" },
  { version: 2, kind: "zeichne", v: "0.3", T: "4" },
  { version: 1, kind: "ks2", k: "2" },
  { version: 2, kind: "ks2", v: "0.4", variant: "A" },
  { version: 1, kind: "ks2", v: "0.99", variant: "B", hints: true },
  { version: 1, kind: "zwillinge", v: "0.6", T: "3" },
  { version: 2, kind: "zwillinge", v: "0.8", T: "2", variant: "B", hints: true },
  { version: 1, kind: "addition", v: "0.6", T: "2", hints: true },
  { version: 2, kind: "addition", v: "0.5", T: "1.5", variant: "B" },
  // With the formulas the questions need less room after them to stay
  // above the footnote.
  { version: 1, kind: "zeichne", v: "0.5", T: "2", hints: true },
  { version: 2, kind: "zeichne", v: "0.5", T: "2", variant: "A", hints: true },
  { version: 1, kind: "zwillinge", v: "0.6", T: "3", variant: "A", hints: true },
  { version: 2, kind: "addition", v: "0.5", T: "1.5", variant: "B", hints: true },
];

// Sheets the desktop refuses: their construction leaves the diagram, or
// group B finds no other v that fits.
const kRefused = [
  { version: 1, kind: "zeichne", v: "0.9", T: "9" },
  { version: 2, kind: "zeichne", v: "0.5", T: "7" },
  { version: 1, kind: "ks2", v: "0.9" },
  { version: 2, kind: "zwillinge", v: "0.8", T: "2.1" },
  { version: 1, kind: "addition", v: "0.9", T: "3" },
  { version: 2, kind: "zeichne", v: "0.9", T: "9", variant: "B" },
];

describe("Arbeitsblatt in the browser, against the desktop's worksheet", { skip }, () => {
  let browser, dir;
  const pages = new Map();
  // One page for each program, opened once; the bars set for each case.
  const pageOf = async (version) => {
    if (!pages.has(version)) {
      const page = await open(browser, fileUrl(version === 2 ? "?version=2" : ""));
      await stubPrint(page);
      pages.set(version, page);
    }
    // The page in front: a page behind another is not drawn.
    await pages.get(version).bringToFront();
    return pages.get(version);
  };
  before(async () => {
    browser = await launch();
    dir = fs.mkdtempSync(path.join(os.tmpdir(), "lumiquot-worksheet-"));
  });
  after(async () => {
    await browser?.close();
    if (dir) fs.rmSync(dir, { recursive: true, force: true });
  });

  test("each kind: two A4 pages, the results only on the second, the desktop's texts", async () => {
    for (const c of kSheets) {
      const name = JSON.stringify(c);
      const desktop = desktopSheet(c, dir);
      assert.ok(desktop.file, `${name}: the desktop refused: ${desktop.refusal}`);
      const page = await pageOf(c.version);
      await setBars(page, c);
      const printed = await page.evaluate(() => window.printed);
      await chooseSheet(page, c);
      await page.waitForFunction((n) => window.printed > n && document.body.dataset.druck === "arbeitsblatt", {}, printed);
      const file = path.join(dir, `page-${c.version}-${c.kind}.pdf`);
      await page.pdf({ path: file, preferCSSPageSize: true, printBackground: true });

      const { pages: count, w, h, info } = pdfPages(file);
      assert.equal(count, 2, `${name}\n${info}`);
      assert.ok(Math.abs(w - 595.28) < 1 && Math.abs(h - 841.89) < 1, `${name}\n${info}`);

      const [d1, d2] = [pageText(desktop.file, 1), pageText(desktop.file, 2)];
      const [p1, p2] = [pageText(file, 1), pageText(file, 2)];
      const results = resultsOf(d1, d2);
      assert.ok(results.length >= 3, `${name}: results ${results}`);
      const [n1, n2] = [numbersOf(p1), numbersOf(p2)];
      for (const r of results) {
        assert.ok(!n1.has(r), `${name}: ${r} on the exercise page\n${p1}`);
        assert.ok(n2.has(r), `${name}: ${r} not on the solution page\n${p2}`);
      }
      assert.equal(p1, d1, `${name}: the exercise page`);
      assert.equal(p2, d2, `${name}: the solution page`);
      // The diagram's lines as the desktop's, on both pages: each ink's pixels
      // where the desktop's are, and no more of them.
      for (const n of [1, 2]) {
        const [d, p] = [rendered(desktop.file, n), rendered(file, n)];
        const there = inkCoverage(d, p);
        const more = inkCoverage(p, d);
        const sides = there.frames.map((f) => f.side);
        assert.ok(Math.abs(sides[0] - sides[1]) <= 2, `${name}: the square's side on page ${n}: ${sides}`);
        there.counts.forEach(([all, near], ink) => {
          const [allP, nearP] = more.counts[ink];
          const what = `${name}, page ${n}, ink ${kInks[ink]}: ${near}/${all} of the desktop's, ${nearP}/${allP} of the page's`;
          // A tenth may differ, and some pixels of the names in the ink
          // (each program draws its letters a little otherwise).
          const letters = 2.5 * kPixelsPerMm ** 2;
          assert.ok(all - near <= 0.1 * all + letters && allP - nearP <= 0.1 * allP + letters, what);
        });
      }
      // Every line inside the text area and above the footnote, on both
      // pages of both.
      for (const [pdf, who] of [
        [desktop.file, "the desktop"],
        [file, "the page"],
      ])
        for (const n of [1, 2]) assert.equal(textOutside(pdf, n, "Ls = Lichtsekunde"), "", `${name}: ${who}, page ${n}`);
      // Before each unit the narrow no-break space, as the desktop prints it.
      const sheet = await page.$eval("#Arbeitsblattseite", (e) => e.textContent);
      assert.match(sheet, /\d\u202f(s|Ls)\b/, name);
      assert.doesNotMatch(sheet, /\d (s|Ls)\b/, name);
    }
  });

  test("a sheet the desktop refuses: its message, no print page", async () => {
    for (const c of kRefused) {
      const name = JSON.stringify(c);
      const desktop = desktopSheet(c, dir);
      assert.ok(desktop.refusal?.startsWith("Das Arbeitsblatt wird nicht geschrieben: "), `${name}: ${desktop.refusal}`);
      const page = await pageOf(c.version);
      await setBars(page, c);
      const printed = await page.evaluate(() => window.printed);
      await chooseSheet(page, c);
      await page.waitForSelector("#ArbeitsblattWarnung", { visible: true });
      const [title, text] = await page.evaluate(() => [
        document.getElementById("ArbeitsblattWarnungTitel").textContent,
        document.getElementById("ArbeitsblattWarnungText").textContent,
      ]);
      assert.equal(title, "Warnung", name);
      assert.equal(text, desktop.refusal, name);
      assert.equal(await page.evaluate(() => window.printed), printed, `${name}: printed`);
      assert.equal(await page.evaluate(() => document.body.dataset.druck), undefined, `${name}: a print page`);
      await page.keyboard.press("Enter");
      await page.waitForFunction(() => !document.getElementById("ArbeitsblattWarnung"));
      assert.equal(await active(page), "Datei1", name);
    }
  });

  test("after the worksheet, Drucken prints the figure again", async () => {
    const page = await pageOf(1);
    await setBars(page, { v: "0.5", T: "2" });
    await chooseSheet(page, { kind: "zwillinge" });
    await page.waitForFunction(() => document.body.dataset.druck === "arbeitsblatt");
    await menuCommand(page, "Drucken1");
    await page.waitForFunction(() => document.body.dataset.druck === undefined);
    const file = path.join(dir, "figure.pdf");
    await page.pdf({ path: file, preferCSSPageSize: true, printBackground: true });
    assert.equal(pdfPages(file).pages, 1);
    const text = pageText(file, 1);
    assert.ok(text.includes("Lumiquot (Zeit nach oben)"), text);
    assert.ok(!text.includes("Arbeitsblatt"), text);
  });

  test("the single lumiquot.html prints the worksheet too", async () => {
    const page = await open(browser, pathToFileURL(kSingle).href + "?v=0.5&T=2");
    await stubPrint(page);
    await chooseSheet(page, { kind: "addition" });
    await page.waitForFunction(() => window.printed === 1 && document.body.dataset.druck === "arbeitsblatt");
    const file = path.join(dir, "single.pdf");
    await page.pdf({ path: file, preferCSSPageSize: true, printBackground: true });
    assert.equal(pdfPages(file).pages, 2);
    assert.ok(pageText(file, 2).startsWith("Lösungen: Geschwindigkeitsaddition"), pageText(file, 2));
    await page.close();
  });

  // A lesson of "Ansicht" drawn last: its sheet is offered first, as on the
  // desktop, and the addition sheet takes Dreistein's u from its panel.
  test("after a lesson's drawing, its sheet first, with the panel's u", async () => {
    const cases = [
      { version: 1, kind: "zwillinge", v: "0.6", T: "3", query: "?v=0.60&T=3.0&show=zwillinge" },
      { version: 2, kind: "addition", v: "0.6", u: "0.6", T: "2", query: "?version=2&v=0.60&T=2.0&u=0.60&show=addition" },
      { version: 1, kind: "addition", v: "0.3", u: "0.45", T: "1.5", query: "?v=0.30&T=1.5&u=0.45&show=addition" },
    ];
    for (const c of cases) {
      const name = JSON.stringify(c);
      const desktop = desktopSheet(c, dir);
      assert.ok(desktop.file, `${name}: the desktop refused: ${desktop.refusal}`);
      const page = await open(browser, fileUrl(c.query));
      await stubPrint(page);
      await page.waitForFunction((code) => window.lumiquot.form.lastView?.code === code, {}, c.kind);
      await menuCommand(page, "Arbeitsblatt1");
      await page.waitForSelector("#ArbeitsblattDialog", { visible: true });
      assert.equal(await page.$eval("#fileTypeCombo", (e) => e.value), String(kKinds.indexOf(c.kind)), name);
      await page.click("#SpeichernBtn");
      await page.waitForFunction(() => window.printed > 0 && document.body.dataset.druck === "arbeitsblatt");
      const file = path.join(dir, `lesson-${c.version}-${c.kind}.pdf`);
      await page.pdf({ path: file, preferCSSPageSize: true, printBackground: true });
      for (const n of [1, 2]) assert.equal(pageText(file, n), pageText(desktop.file, n), `${name}: page ${n}`);
      await page.close();
    }
  });

  test("the dialog by keyboard alone: named controls, Escape cancels, the focus returns", async () => {
    const page = await open(browser, fileUrl("?v=0.5&T=2"));
    await stubPrint(page);
    const command = async () => {
      await page.keyboard.press("F10");
      await page.keyboard.press("ArrowDown");
      while ((await active(page)) !== "Arbeitsblatt1") await page.keyboard.press("ArrowDown");
      await page.keyboard.press("Enter");
      await page.waitForSelector("#ArbeitsblattDialog", { visible: true });
    };
    // The desktop's order: after Drucken, before Präsentation.
    assert.deepEqual(
      await page.$$eval("#Datei1 + [role=menu] [role=menuitem]", (items) => items.map((i) => i.id).slice(2, 5)),
      ["Drucken1", "Arbeitsblatt1", "Praesentation1"],
    );
    await page.keyboard.press("F10");
    await page.keyboard.press("ArrowDown");
    assert.deepEqual(await axNames(page, ["Arbeitsblatt1"]), { Arbeitsblatt1: ["menuitem", "Arbeitsblatt speichern …"] });
    await page.keyboard.press("Escape");
    await command();
    assert.equal(await active(page), "fileTypeCombo");
    assert.deepEqual(
      await axNames(page, ["ArbeitsblattDialog", "fileTypeCombo", "GruppeCombo", "FormelhilfenCheck", "SpeichernBtn", "AbbrechenBtn"]),
      {
        ArbeitsblattDialog: ["dialog", "Arbeitsblatt speichern"],
        fileTypeCombo: ["combobox", "Arbeitsblatt:"],
        GruppeCombo: ["combobox", "Gruppe:"],
        FormelhilfenCheck: ["checkbox", "Formelhilfen"],
        SpeichernBtn: ["button", "Speichern"],
        AbbrechenBtn: ["button", "Abbrechen"],
      },
    );
    // The desktop's choices and defaults: the S' sheet first while its tab
    // page is shown, as at the start.
    assert.deepEqual(
      await page.evaluate(() => [
        [...document.getElementById("fileTypeCombo").options].map((o) => o.text),
        [...document.getElementById("GruppeCombo").options].map((o) => o.text),
        document.getElementById("fileTypeCombo").value,
        document.getElementById("GruppeCombo").value,
        document.getElementById("FormelhilfenCheck").checked,
      ]),
      [
        [
          "Lichtblitz-Konstruktion, PDF-Dokument (*.pdf)",
          "S'-Koordinaten ablesen, PDF-Dokument (*.pdf)",
          "Zwillingsparadoxon, PDF-Dokument (*.pdf)",
          "Geschwindigkeitsaddition, PDF-Dokument (*.pdf)",
        ],
        ["eine Gruppe", "Gruppe A", "Gruppe B (andere Werte)"],
        "1",
        "0",
        false,
      ],
    );
    // Tab goes through the controls in their order.
    for (const id of ["GruppeCombo", "FormelhilfenCheck", "SpeichernBtn", "AbbrechenBtn"]) {
      await page.keyboard.press("Tab");
      assert.equal(await active(page), id);
    }
    // Escape cancels: no print page, the focus back on the menu's title.
    await page.keyboard.press("Escape");
    await page.waitForFunction(() => !document.getElementById("ArbeitsblattDialog"));
    assert.equal(await active(page), "Datei1");
    assert.equal(await page.evaluate(() => [window.printed, document.body.dataset.druck].join()), "0,");

    // With the first tab page shown the construction comes first; Down
    // chooses the next kind twice, Space the formulas, Enter prints.
    await showTab(page, "BitBtn1");
    await command();
    assert.equal(await page.$eval("#fileTypeCombo", (e) => e.value), "0");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowDown");
    assert.equal(await page.$eval("#fileTypeCombo", (e) => e.value), "2");
    await page.keyboard.press("Tab");
    await page.keyboard.press("Tab");
    await page.keyboard.press("Space");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => window.printed === 1 && !document.getElementById("ArbeitsblattDialog"));
    assert.equal(await active(page), "Datei1");
    const sheet = await page.$eval("#Arbeitsblattseite", (e) => e.textContent);
    assert.ok(sheet.startsWith("Arbeitsblatt: Zwillingsparadoxon"), sheet);
    assert.ok(sheet.includes("(2kT)"), `the formulas asked for: ${sheet}`);
    await page.close();
  });
});
