// The page from disk in the other engines: Firefox ESR (through WebDriver
// BiDi) and WebKitGTK (the engine of Safari and of every browser on an iPad,
// in a web view under Xvfb). Each opens ?v=0.5&T=2&show=zeichne from file://
// and its diagram's pixels equal Chromium's outside the label cells.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { launch, open } from "./browser.mjs";
import { compareLines, pageDiagram } from "./compare.mjs";
import { decode, firefoxAvailable, webkitAvailable, webkitShown, withFirefox } from "./engines.mjs";

const here = path.dirname(new URL(import.meta.url).pathname);
const root = path.resolve(here, "..", "..");
const pageUrl = `file://${path.join(root, "build-web", "lumiquot-web", "index.html")}?v=0.5&T=2&show=zeichne`;
const report = [];
let chromium;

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
    if (!firefoxAvailable(t)) return;
    await withFirefox(async (browser, page) => {
      await page.goto(pageUrl);
      await page.waitForFunction(() => document.body.dataset.ready === "true", { timeout: 60000 });
      const got = await pageDiagram(page);
      const c = compareLines(got, chromium);
      const version = await browser.version();
      report.push(`${version} from file://: ${c.compared} pixels, ${c.lines} line pixels, ${c.differing} differ from ${chromium.ua}`);
      assert.equal(c.differing, 0, c.first.join("; "));
      assert.equal(await page.$eval("#T_R_Edit", (e) => e.value), "  6.0003");
    });
  });

  test("WebKitGTK", async (t) => {
    if (!webkitAvailable(t)) return;
    const shown = webkitShown("webkit_canvas.py", pageUrl);
    assert.deepEqual(shown.errors, []);
    const got = { ...decode(shown.url), cells: shown.cells, ratio: shown.ratio };
    const c = compareLines(got, chromium);
    report.push(`${shown.engine} (${shown.ua}) from file://: ${c.compared} pixels, ${c.lines} line pixels, ${c.differing} differ from ${chromium.ua}`);
    assert.equal(c.differing, 0, c.first.join("; "));
  });
});
