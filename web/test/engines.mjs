// What the tests of the page in the other engines share: whether an engine is
// installed (with CI=true a missing one fails), Firefox ESR started headless
// with a fresh profile, a WebKitGTK runner's answer, a canvas's PNG decoded.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { readPng } from "./png.mjs";

const here = path.dirname(new URL(import.meta.url).pathname);
const firefox = process.env.LUMIQUOT_FIREFOX || "/usr/lib/firefox-esr/firefox-esr";
const ci = process.env.CI === "true";

function available(file, what, t) {
  if (fs.existsSync(file)) return true;
  if (ci) assert.fail(`${what} fehlt (${file}), und CI=true`);
  t.skip(`${what} fehlt: SKIPPED`);
  return false;
}

export function firefoxAvailable(t) {
  return available(firefox, "Firefox ESR", t);
}

export function webkitAvailable(t) {
  return (
    available("/usr/lib/x86_64-linux-gnu/girepository-1.0/WebKit2-4.1.typelib", "WebKitGTK (gir1.2-webkit2-4.1)", t) &&
    available("/usr/bin/xvfb-run", "xvfb-run", t)
  );
}

// Runs `body(browser, page)` in headless Firefox ESR (WebDriver BiDi), its
// page 1024 × 768; the browser and its profile go afterwards.
export async function withFirefox(body) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "lumiquot-firefox-"));
  const browser = await puppeteer.launch({ browser: "firefox", executablePath: firefox, headless: true, userDataDir: profile });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 768 });
    return await body(browser, page);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
  }
}

// Runs WebKitGTK runner `runner` (a script beside this file) under Xvfb on
// `url` with `args`; gives what it wrote, which holds no error.
export function webkitShown(runner, url, args = []) {
  const out = path.join(os.tmpdir(), `lumiquot-${path.basename(runner, ".py")}-${process.pid}.json`);
  execFileSync("xvfb-run", ["-a", "/usr/bin/python3", "-B", path.join(here, runner), url, out, ...args], { stdio: "inherit" });
  const shown = JSON.parse(fs.readFileSync(out, "utf8"));
  fs.rmSync(out);
  assert.equal(shown.error, undefined, shown.error);
  return shown;
}

// A canvas's PNG data URL as { width, height, data }.
export function decode(url) {
  const file = path.join(os.tmpdir(), `lumiquot-engine-${process.pid}.png`);
  fs.writeFileSync(file, Buffer.from(url.slice(url.indexOf(",") + 1), "base64"));
  const png = readPng(file);
  fs.rmSync(file);
  return png;
}
