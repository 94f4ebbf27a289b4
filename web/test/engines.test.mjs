// The page from disk in the other engines: Firefox ESR (through WebDriver
// BiDi) and WebKitGTK (the engine of Safari and of every browser on an iPad,
// in a web view under Xvfb). Each opens ?v=0.5&T=2&show=zeichne from file://
// and its diagram's pixels equal Chromium's outside the label cells.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import puppeteer from "puppeteer-core";
import { launch, open } from "./browser.mjs";
import { compareLines, pageDiagram } from "./compare.mjs";
import { readPng } from "./png.mjs";

const here = path.dirname(new URL(import.meta.url).pathname);
const root = path.resolve(here, "..", "..");
const pageUrl = `file://${path.join(root, "build-web", "lumiquot-web", "index.html")}?v=0.5&T=2&show=zeichne`;
const firefox = process.env.LUMIQUOT_FIREFOX || "/usr/lib/firefox-esr/firefox-esr";
const ci = process.env.CI === "true";
const report = [];
let chromium;

function available(file, what, t) {
  if (fs.existsSync(file)) return true;
  if (ci) assert.fail(`${what} fehlt (${file}), und CI=true`);
  t.skip(`${what} fehlt: SKIPPED`);
  return false;
}

function decode(url) {
  const file = path.join(os.tmpdir(), `lumiquot-engine-${process.pid}.png`);
  fs.writeFileSync(file, Buffer.from(url.slice(url.indexOf(",") + 1), "base64"));
  const png = readPng(file);
  fs.rmSync(file);
  return png;
}

before(async () => {
  const browser = await launch();
  const page = await open(browser, pageUrl);
  chromium = { ...(await pageDiagram(page)), ua: await browser.version() };
  await browser.close();
});
after(() => {
  if (process.env.LUMIQUOT_WEB_REPORT) fs.appendFileSync(process.env.LUMIQUOT_WEB_REPORT, report.join("\n") + "\n");
});

describe("the page in the other engines equals Chromium's", () => {
  test("Firefox ESR", async (t) => {
    if (!available(firefox, "Firefox ESR", t)) return;
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "lumiquot-firefox-"));
    const browser = await puppeteer.launch({ browser: "firefox", executablePath: firefox, headless: true, userDataDir: profile });
    try {
      const page = await browser.newPage();
      await page.setViewport({ width: 1024, height: 768 });
      await page.goto(pageUrl);
      await page.waitForFunction(() => document.body.dataset.ready === "true", { timeout: 60000 });
      const got = await pageDiagram(page);
      const c = compareLines(got, chromium);
      const version = await browser.version();
      report.push(`${version} from file://: ${c.compared} pixels, ${c.lines} line pixels, ${c.differing} differ from ${chromium.ua}`);
      assert.equal(c.differing, 0, c.first.join("; "));
      assert.equal(await page.$eval("#T_R_Edit", (e) => e.value), "  6.0003");
    } finally {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
    }
  });

  test("WebKitGTK", async (t) => {
    if (!available("/usr/lib/x86_64-linux-gnu/girepository-1.0/WebKit2-4.1.typelib", "WebKitGTK (gir1.2-webkit2-4.1)", t)) return;
    if (!available("/usr/bin/xvfb-run", "xvfb-run", t)) return;
    const out = path.join(os.tmpdir(), `lumiquot-webkit-${process.pid}.json`);
    execFileSync("xvfb-run", ["-a", "/usr/bin/python3", path.join(here, "webkit_canvas.py"), pageUrl, out], { stdio: "inherit" });
    const shown = JSON.parse(fs.readFileSync(out, "utf8"));
    fs.rmSync(out);
    assert.equal(shown.error, undefined, shown.error);
    assert.deepEqual(shown.errors, []);
    const got = { ...decode(shown.url), cells: shown.cells, ratio: shown.ratio };
    const c = compareLines(got, chromium);
    report.push(`${shown.engine} (${shown.ua}) from file://: ${c.compared} pixels, ${c.lines} line pixels, ${c.differing} differ from ${chromium.ua}`);
    assert.equal(c.differing, 0, c.first.join("; "));
  });
});
