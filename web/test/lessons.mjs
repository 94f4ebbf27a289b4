// What the tests of the lessons of "Ansicht" share: the window's bars set,
// a command switched on, a drawing waited for, the panels' texts read.
import assert from "node:assert/strict";
import { chromiumAvailable } from "./browser.mjs";

export const skip = !chromiumAvailable() && "kein Chromium";
export const kTwinFields = ["ZwillingeZweisteinEdit", "ZwillingeEinsteinEdit", "ZwillingeVerhaeltnisEdit", "UmkehrXEdit", "UmkehrTEdit"];
export const kAdditionFields = ["uEdit", "k2Edit", "wEdit", "k3Edit", "DreisteinEmpfaengtEdit"];
export const kKeepClear = ["vScroll", "kScroll", "TScroll", "vEDit", "lumiquotEdit", "TEDit"];

// Sets the window's bars as a user's keys would leave them: each from a
// neighbouring position, so that its field holds what the bar writes, as the
// desktop's probe does (the window's start texts are not all the bars').
export async function setBars(page, vPos, tPos) {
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
export async function switchOn(page, id) {
  if ((await page.$eval(`#${id}`, (e) => e.getAttribute("aria-checked"))) === "true") return;
  await page.click("#Ansicht1");
  await page.waitForSelector(`#${id}`, { visible: true });
  await page.click(`#${id}`);
}

// Presses a button (by `press`) and waits until its drawing is done:
// a warning's lines when one came (then closed with OK), else [].
export async function drawn(page, press) {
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

export async function texts(page, ids) {
  return page.evaluate((ids) => Object.fromEntries(ids.map((id) => {
    const e = document.getElementById(id);
    return [id, e instanceof HTMLInputElement ? e.value : e.textContent];
  })), ids);
}

export function rectsOverlap(a, b) {
  return Math.min(a.right, b.right) > Math.max(a.left, b.left) && Math.min(a.bottom, b.bottom) > Math.max(a.top, b.top);
}
