// Starts Debian's Chromium headless for the page's tests, with a fresh profile
// and nothing that reaches the network; --no-sandbox only when run as root.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

export const kChromium = process.env.LUMIQUOT_CHROMIUM || "/usr/bin/chromium";

export function chromiumAvailable() {
  return fs.existsSync(kChromium);
}

export async function launch(extra = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "lumiquot-chromium-"));
  const args = [
    "--headless",
    "--disable-gpu",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--font-render-hinting=none",
    `--user-data-dir=${profile}`,
    ...extra,
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: kChromium, args, headless: true, userDataDir: profile });
  // The profile goes with the browser (Chromium may still write to it while it quits).
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
  };
  return browser;
}

// Opens `url` and waits until the page has set up its window (and drawn what
// its address asks for).
export async function open(browser, url, { width = 1024, height = 768, dpr = 1, touch = false } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: dpr, hasTouch: touch });
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.ready === "true", { timeout: 30000 });
  page.lumiquotErrors = errors;
  return page;
}
