// "Radar-Lichtwege" and "Schrittweise zeichnen" from disk in Firefox ESR
// (WebDriver BiDi) and WebKitGTK (a web view under Xvfb): each view opens from
// the menu, draws the desktop's line pixels and fills its fields as the
// desktop: the radar's paths and times at a pixel, the second step of a run.
import assert from "node:assert/strict";
import fs from "node:fs";
import { after, describe, test } from "node:test";
import { compareLines } from "./compare.mjs";
import { firefoxAvailable, webkitAvailable, webkitShown, withFirefox } from "./engines.mjs";
import { fileUrl } from "./pages.mjs";
import { composite, decode, kRadarFields, kResults, pointAt, radarProbe } from "./radarsteps.mjs";

const report = [];
const kUrl = fileUrl("?v=0.5&T=2&show=zeichne");
const kPixel = [300, 200];

// Run once the page is ready: the radar on, the pointer over the pixel, its
// picture kept, the pointer gone; then the steps on and "Zeichne" twice.
const kAct = `(() => {
  const composite = ${composite.toString()};
  const pointAt = ${pointAt.toString()};
  const click = (id) => document.getElementById(id).click();
  click("Ansicht1"); click("RadarLichtwege1");
  pointAt(${kPixel[0]}, ${kPixel[1]});
  window.radarShown = { picture: composite(), fields: ${JSON.stringify(kRadarFields)}.map((id) => document.getElementById(id).value) };
  document.getElementById("MinKS").dispatchEvent(new PointerEvent("pointerleave"));
  click("Ansicht1"); click("Schrittweise1");
  click("TabSheet1Tab"); click("BitBtn1"); click("BitBtn1");
})()`;
// Read once the second step is shown: what the radar showed, the step's
// picture, label and fields.
const kRead = `JSON.stringify(document.body.dataset.step === "2" ? {
  radar: window.radarShown,
  step: (${composite.toString()})(),
  label: document.getElementById("SchrittLabel").textContent,
  fields: ${JSON.stringify(kResults)}.map((id) => document.getElementById(id).value),
  errors: window.lumiquot.errors } : null)`;

// Checks what the engine showed against the desktop's.
function check(engine, shown) {
  assert.deepEqual(shown.errors, []);
  const radar = radarProbe("radar", 1, 50, 20, "BitBtn1", kPixel.join(",")).points[0];
  assert.deepEqual(shown.radar.fields, kRadarFields.map((id) => radar.fields[id]));
  const p = shown.radar.picture;
  const r = compareLines({ ...decode(p.url), cells: p.cells, ratio: p.ratio }, radar.picture);
  assert.equal(r.differing, 0, r.first.join("; "));
  const step = radarProbe("steps", 1, 50, 20, "press", "press").steps[1];
  assert.equal(shown.label, step.label);
  assert.deepEqual(shown.fields, kResults.map((id) => step.fields[id]));
  const s = compareLines({ ...decode(shown.step.url), cells: shown.step.cells, ratio: shown.step.ratio }, step.picture);
  assert.equal(s.differing, 0, s.first.join("; "));
  report.push(`${engine}: Radar-Lichtwege at ${kPixel.join(",")} (${r.lines} line pixels) and Schritt 2 von 5 (${s.lines} line pixels) equal the desktop's, fields and label too`);
}

after(() => {
  if (process.env.LUMIQUOT_WEB_REPORT) fs.appendFileSync(process.env.LUMIQUOT_WEB_REPORT, report.join("\n") + "\n");
});

describe("Radar-Lichtwege and Schrittweise zeichnen in the other engines equal the desktop's", () => {
  test("Firefox ESR", async (t) => {
    if (!firefoxAvailable(t)) return;
    await withFirefox(async (browser, page) => {
      await page.goto(kUrl);
      await page.waitForFunction(() => document.body.dataset.ready === "true", { timeout: 60000 });
      await page.evaluate(kAct);
      await page.waitForFunction((read) => eval(read) !== "null", { timeout: 60000 }, kRead);
      check(await browser.version(), JSON.parse(await page.evaluate(kRead)));
    });
  });

  test("WebKitGTK", async (t) => {
    if (!webkitAvailable(t)) return;
    const shown = webkitShown("webkit_views.py", kUrl, [kAct, kRead]);
    check(shown.engine, shown);
  });
});
