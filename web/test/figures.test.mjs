// The figures of the menu "Datei": the SVG's texts are the desktop's export's,
// the PNG at 1x holds the diagram's pixels, the print page is one A4 page
// with the figure's texts and none of the window's, the presentation fills
// the screen and Escape leaves it, the copied picture is the figure at 2x.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { chromiumAvailable, launch, open } from "./browser.mjs";
import { desktopBuild, kShow } from "./desktop.mjs";
import { fileUrl, menuCommand, serve } from "./pages.mjs";
import { readPng } from "./png.mjs";

const skip = !chromiumAvailable() && "kein Chromium";
const env = { ...process.env, QT_QPA_PLATFORM: "offscreen", LC_ALL: "de_DE.UTF-8" };

// The texts of an SVG document, in their order, as they stand (blanks kept).
function svgTexts(svg) {
  const entities = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };
  return [...svg.matchAll(/<text\b[^>]*>([^<]*)<\/text>/g)].map((m) =>
    m[1].replace(/&(amp|lt|gt|quot|apos);|&#(\d+);/g, (_, e, n) => (e ? entities[e] : String.fromCodePoint(Number(n)))),
  );
}

function desktopSvg(version, args, dir) {
  const file = path.join(dir, `desktop-${version}.svg`);
  execFileSync(path.join(desktopBuild, "app", `lumiquot${version}`), ["--export", file, ...args], { env });
  return fs.readFileSync(file, "utf8");
}

// Saves through "Bild speichern unter" with file type `typeId`; resolves to the downloaded file.
async function saveAs(page, dir, typeId, name) {
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: dir, eventsEnabled: true });
  const done = new Promise((resolve, reject) =>
    cdp.on("Browser.downloadProgress", (e) => {
      if (e.state === "completed") resolve();
      else if (e.state === "canceled") reject(new Error("Download abgebrochen"));
    }),
  );
  await menuCommand(page, "BildSpeichern1");
  await page.waitForSelector("#BildSpeichernDialog", { visible: true });
  await page.click(`#${typeId}`);
  // The name's suffix follows the type.
  const shown = await page.$eval("#DateinameEdit", (e) => e.value);
  assert.equal(shown, name);
  // An error of the page fails the test at once instead of leaving it waiting.
  const failed = new Promise((_, reject) => page.once("pageerror", reject));
  await page.click("#SpeichernBtn");
  await Promise.race([done, failed]);
  await page.waitForFunction((n) => document.getElementById("Ansage").textContent === `Bild speichern: Gespeichert: ${n}`, {}, name);
  await cdp.detach();
  return path.join(dir, name);
}

describe("figures", { skip }, () => {
  let browser, dir;
  before(async () => {
    browser = await launch();
    dir = fs.mkdtempSync(path.join(os.tmpdir(), "lumiquot-figures-"));
  });
  after(async () => {
    await browser?.close();
    fs.rmSync(dir, { recursive: true, force: true });
  });

  // [version, v, T, button]: each drawing's title, the caption with and
  // without T, the construction's results, a warning's results left out.
  const cases = [
    [1, "0.5", "2", "BitBtn1"],
    [2, "0.5", "2", "BitBtn1"],
    [1, "0.9", "10", "BitBtn1"],
    [1, "0.3", "4.5", "KS2Btn"],
    [2, "0.6", "3", "GleichZeitBtn"],
    [1, "0.45", "3", "GleichOrtBtn"],
    [2, "0.25", "7", "W2Btn"],
    [1, "0.1", "2", "KSBtn"],
  ];
  for (const [version, v, T, button] of cases) {
    test(`SVG of lumiquot${version} v=${v} T=${T} ${button}: the desktop's texts`, async () => {
      const page = await open(browser, fileUrl(`?version=${version}&v=${v}&T=${T}&show=${kShow[button]}`));
      // A warning of the construction first closed, as a user does.
      if (await page.$("#Warnung")) await page.click("#Warnung .ok");
      const file = await saveAs(page, dir, "TypSvg", "Diagramm.svg");
      const want = svgTexts(desktopSvg(version, ["--v", v, "--T", T, "--show", kShow[button]], dir));
      assert.deepEqual(svgTexts(fs.readFileSync(file, "utf8")), want);
      fs.rmSync(file);
      await page.close();
    });
  }

  test("PNG at 1x holds the diagram's pixels, laid out as the desktop's", async () => {
    const rows = [
      [1, "0.5", "2", "BitBtn1"],
      [2, "0.8", "1.5", "KS2Btn"],
    ];
    for (const [version, v, T, button] of rows) {
      const query = `?version=${version}&v=${v}&T=${T}&show=${kShow[button]}`;
      const page = await open(browser, fileUrl(query));
      const canvas = await page.evaluate(() => {
        const c = document.getElementById("MinKS");
        return { width: c.width, height: c.height, rgba: Array.from(c.getContext("2d").getImageData(0, 0, c.width, c.height).data) };
      });
      const file = await saveAs(page, dir, "TypPng1", "Diagramm.png");
      const png = readPng(file);
      assert.equal(png.width, canvas.width);
      assert.ok(png.height > canvas.height, "the texts around the picture");
      const row = canvas.width * 4;
      // The row where the diagram's pixels stand whole in a figure; in the
      // desktop's, the labels' cells are left out (its font draws them).
      const cells = await page.evaluate(() => window.lumiquot.textCells());
      const inLabel = (x, y) => cells.some(([cx, cy, w, h]) => x >= cx && x < cx + w && y >= cy && y < cy + h);
      const pictureTop = (figure, skipLabels = false) => {
        const at = (top) => {
          for (let i = 0; i < canvas.rgba.length; ++i) {
            if (figure.rgba[top * row + i] === canvas.rgba[i]) continue;
            const pixel = i >> 2;
            if (!skipLabels || !inLabel(pixel % canvas.width, Math.floor(pixel / canvas.width))) return false;
          }
          return true;
        };
        for (let y = 0; y + canvas.height <= figure.height; ++y) if (at(y)) return y;
        return -1;
      };
      const top = pictureTop(png);
      assert.ok(top > 0, `${query}: the diagram's pixels, whole, below the title`);
      fs.rmSync(file);
      // The desktop's figure at 1x: the same size, the picture at the same place.
      const desktopFile = path.join(dir, "desktop.png");
      execFileSync(path.join(desktopBuild, "app", `lumiquot${version}`), ["--export", desktopFile, "--scale", "1", "--v", v, "--T", T, "--show", kShow[button]], { env });
      const desktop = readPng(desktopFile);
      assert.deepEqual([png.width, png.height, top], [desktop.width, desktop.height, pictureTop(desktop, true)], query);
      // At 4x the figure is four times as wide.
      const big = readPng(await saveAs(page, dir, "TypPng4", "Diagramm.png"));
      assert.equal(big.width, 4 * canvas.width);
      assert.equal(big.height, 4 * png.height);
      fs.rmSync(path.join(dir, "Diagramm.png"));
      await page.close();
    }
  });

  test("the print page is one A4 page with the figure's texts only", async () => {
    const page = await open(browser, fileUrl("?v=0.5&T=2&show=zeichne"));
    const file = path.join(dir, "druck.pdf");
    await page.pdf({ path: file, preferCSSPageSize: true, printBackground: true });
    const info = execFileSync("pdfinfo", [file], { encoding: "utf8" });
    assert.match(info, /^Pages:\s+1$/m);
    const [, w, h] = /^Page size:\s+([\d.]+) x ([\d.]+) pts \(A4\)/m.exec(info) ?? [];
    assert.ok(Math.abs(w - 595.28) < 1 && Math.abs(h - 841.89) < 1, info);
    const text = execFileSync("pdftotext", ["-layout", file, "-"], { encoding: "utf8" });
    for (const line of [
      "Lumiquot (Zeit nach oben) – Lichtblitz-Konstruktion",
      "t in s",
      "x in Ls",
      "v = 0.5000   k = 1.7321   T = 2.0000 s",
      "Zweistein empfängt (nach seiner Uhr): 3.4642 s",
      "Ls = Lichtsekunde",
    ])
      assert.ok(text.replace(/ +/g, " ").includes(line.replace(/ +/g, " ")), `${line} in\n${text}`);
    // None of the window's controls: its labels, buttons and menus.
    for (const control of ["Geschwindigkeit", "Koordinatensystem (S)", "Datei", "S-Koordinaten"])
      assert.ok(!text.includes(control), `${control} printed`);
    await page.close();
  });

  test("Präsentation: the diagram alone in full screen, Escape leaves it", async () => {
    const page = await open(browser, fileUrl("?v=0.5&T=2&show=zeichne"), { width: 1366, height: 768 });
    await menuCommand(page, "Praesentation1");
    await page.waitForFunction(() => document.fullscreenElement?.id === "PraesentationAnsicht" && document.body.dataset.praesentation === "true");
    const [w, h, screenW, screenH] = await page.$eval("#PraesentationAnsicht canvas", (c) => [
      c.getBoundingClientRect().width,
      c.getBoundingClientRect().height,
      innerWidth,
      innerHeight,
    ]);
    // As large as the screen allows, the diagram square.
    assert.ok(Math.abs(w - h) <= 1 && h >= 0.95 * Math.min(screenW, screenH), `${w}x${h} on ${screenW}x${screenH}`);
    await page.keyboard.press("Escape");
    await page.waitForFunction(() => !document.fullscreenElement && !document.getElementById("PraesentationAnsicht"));
    assert.equal(await page.evaluate(() => document.activeElement?.id), "Datei1");
    await page.close();
  });

  test("Bild kopieren puts the figure at 2x on the clipboard", async () => {
    const server = await serve();
    try {
      await browser.defaultBrowserContext().overridePermissions(server.url.replace(/\/$/, ""), ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
      const page = await open(browser, server.url + "index.html?v=0.5&show=ks2");
      await menuCommand(page, "BildKopieren1");
      await page.waitForFunction(() => document.getElementById("Ansage").textContent === "Bild kopieren: Das Bild ist in der Zwischenablage.");
      const [w, h, canvasW] = await page.evaluate(async () => {
        const [item] = await navigator.clipboard.read();
        const bitmap = await createImageBitmap(await item.getType("image/png"));
        return [bitmap.width, bitmap.height, document.getElementById("MinKS").width];
      });
      assert.equal(w, 2 * canvasW);
      assert.ok(h > w, "the texts above and below the picture");
      await page.close();
    } finally {
      await server.stop();
    }
  });
});
