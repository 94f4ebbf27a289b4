// The lessons of "Ansicht" from disk in Firefox ESR (WebDriver BiDi) and
// WebKitGTK (a web view under Xvfb): each view opens (by the address or the
// menu), draws the desktop's line pixels and fills its fields as the desktop.
import assert from "node:assert/strict";
import fs from "node:fs";
import { after, describe, test } from "node:test";
import { compareLines, pageDiagram } from "./compare.mjs";
import { lessonProbe } from "./desktop.mjs";
import { decode, firefoxAvailable, webkitAvailable, webkitShown, withFirefox } from "./engines.mjs";
import { fileUrl } from "./pages.mjs";

const report = [];

// [name, address, script run once ready (the menu, a button), the desktop's
// probe, the fields compared]: each view, in both programs between them.
const kViews = [
  ["Zwillingsparadoxon", "?v=0.6&T=3&show=zwillinge", null, [1, 60, 30, "zwillinge", {}], ["ZwillingeZweisteinEdit", "ZwillingeEinsteinEdit", "ZwillingeVerhaeltnisEdit", "UmkehrXEdit", "UmkehrTEdit"]],
  ["Geschwindigkeitsaddition", "?version=2&v=0.3&T=2&u=0.3&show=addition", null, [2, 30, 20, "addition", { u: 30 }], ["uEdit", "k2Edit", "wEdit", "k3Edit", "DreisteinEmpfaengtEdit"]],
  [
    "Blitzfolge",
    "?v=0.5&T=2",
    'document.getElementById("Ansicht1").click(); document.getElementById("Blitzfolge1").click(); document.getElementById("BitBtn1").click(); 0',
    [1, 50, 20, "blitzfolge", {}],
    ["t_Zweistein", "xEinsteinEdit", "tEinsteinEdit", "T_R_Edit"],
  ],
];

function desktop(probe) {
  const [version, vPos, tPos, lesson, options] = probe;
  return lessonProbe(version, vPos, tPos, lesson, { ...options, scale: 1 });
}

after(() => {
  if (process.env.LUMIQUOT_WEB_REPORT) fs.appendFileSync(process.env.LUMIQUOT_WEB_REPORT, report.join("\n") + "\n");
});

describe("the lessons in the other engines equal the desktop's", () => {
  test("Firefox ESR", async (t) => {
    if (!firefoxAvailable(t)) return;
    await withFirefox(async (browser, page) => {
      for (const [name, query, script, probe, fields] of kViews) {
        await page.goto(fileUrl(query));
        await page.waitForFunction(() => document.body.dataset.ready === "true", { timeout: 60000 });
        if (script) {
          const n = await page.evaluate(() => window.lumiquot.form.drawings);
          await page.evaluate(script);
          await page.waitForFunction((n) => window.lumiquot.form.drawings > n, {}, n);
        }
        await page.waitForFunction(() => window.lumiquot.form.drawings > 0 || document.querySelector("dialog#Warnung"));
        const desk = desktop(probe);
        const c = compareLines(await pageDiagram(page), desk.picture);
        report.push(`Firefox ${name}: ${c.compared} pixels, ${c.lines} line pixels, ${c.differing} differ from the desktop`);
        assert.equal(c.differing, 0, `${name}: ${c.first.join("; ")}`);
        for (const id of fields) assert.equal(await page.$eval(`#${id}`, (e) => e.value), desk.fields[id], `${name} ${id}`);
      }
    });
  });

  test("WebKitGTK", async (t) => {
    if (!webkitAvailable(t)) return;
    for (const [name, query, script, probe, fields] of kViews) {
      const shown = webkitShown("webkit_canvas.py", fileUrl(query), script ? [script] : []);
      assert.deepEqual(shown.errors, []);
      const desk = desktop(probe);
      const c = compareLines({ ...decode(shown.url), cells: shown.cells, ratio: shown.ratio }, desk.picture);
      report.push(`${shown.engine} ${name}: ${c.compared} pixels, ${c.lines} line pixels, ${c.differing} differ from the desktop`);
      assert.equal(c.differing, 0, `${name}: ${c.first.join("; ")}`);
      for (const id of fields) assert.equal(shown.fields[id], desk.fields[id], `${name} ${id}`);
    }
  });
});
