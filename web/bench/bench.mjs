// make bench-web: the page beside a bare Canvas 2D page drawing the same lines,
// in one headless Chromium, taking turns: navigation to the first drawn
// diagram (the folder's page and the single file), the redraws of "Zeichne" and "S'-Koordinatensystem", and a pointer
// move with its readouts. Prints the medians and writes them to a JSON file.
//   node web/bench/bench.mjs OUT.json
import fs from "node:fs";
import path from "node:path";
import { launch } from "../test/browser.mjs";

const here = path.dirname(new URL(import.meta.url).pathname);
const root = path.resolve(here, "..", "..");
const ours = `file://${path.join(root, "build-web", "lumiquot-web", "index.html")}?v=0.5&T=2&show=zeichne`;
const single = `file://${path.join(root, "build-web", "lumiquot.html")}?v=0.5&T=2&show=zeichne`;
const bare = `file://${path.join(here, "bare.html")}`;
const kLoads = 15, kRounds = 9, kClicks = 100, kMoves = 400;

const median = (a) => {
  const s = [...a].sort((x, y) => x - y);
  return s.length % 2 ? s[s.length >> 1] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// Milliseconds from the navigation's start to the first drawn diagram.
async function firstDiagram(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.ready === "true");
  return page.evaluate(() => performance.getEntriesByName("lumiquot-ready")[0].startTime);
}

// Microseconds per redraw or pointer move, the work done at once by the event.
async function work(page, isOurs, what, n) {
  return page.evaluate(
    (isOurs, what, n) => {
      const canvas = document.getElementById("MinKS");
      const r = canvas.getBoundingClientRect();
      const act = {
        zeichne: () => (isOurs ? document.getElementById("BitBtn1").click() : window.bench.zeichne()),
        ks2: () => (isOurs ? document.getElementById("KS2Btn").click() : window.bench.ks2()),
        move: (i) => {
          const p = (i * 7919) % (476 * 476);
          canvas.dispatchEvent(new PointerEvent("pointermove", { clientX: r.left + (p % 476) + 0.5, clientY: r.top + Math.floor(p / 476) + 0.5, bubbles: true }));
          // With the layout of the fields it changed, which a page may do in
          // its handler or leave to the frame: counted alike for both pages.
          void document.documentElement.offsetWidth;
        },
      }[what];
      const t0 = performance.now();
      for (let i = 0; i < n; ++i) act(i);
      // The canvas's pixels read back, so the drawing has really happened.
      canvas.getContext("2d").getImageData(0, 0, 1, 1);
      return ((performance.now() - t0) * 1000) / n;
    },
    isOurs,
    what,
    n,
  );
}

const browser = await launch();
const page = await browser.newPage();
await page.setViewport({ width: 1366, height: 768 });
const rows = { first: [[], []], firstSingle: [[], []], zeichne: [[], []], ks2: [[], []], move: [[], []] };
for (let i = 0; i < kLoads; ++i)
  for (const side of i % 2 ? [1, 0] : [0, 1]) {
    rows.first[side].push(await firstDiagram(page, side ? bare : ours));
    rows.firstSingle[side].push(await firstDiagram(page, side ? bare : single));
  }
for (let round = 0; round < kRounds; ++round) {
  for (const side of round % 2 ? [1, 0] : [0, 1]) {
    await firstDiagram(page, side ? bare : ours);
    for (const [what, n] of [["zeichne", kClicks], ["ks2", kClicks], ["move", kMoves]])
      rows[what][side].push(await work(page, side === 0, what, n));
  }
}
const version = await browser.version();
await browser.close();

const size = fs.statSync(path.join(root, "build-web", "lumiquot.html")).size;
const result = { chromium: version, size, rows: {} };
const units = { first: "ms", firstSingle: "ms", zeichne: "µs", ks2: "µs", move: "µs" };
const goals = { first: 1.5, firstSingle: 1.5, zeichne: 1.1, ks2: 1.1, move: 1.1 };
for (const [what, [o, b]] of Object.entries(rows)) {
  const mo = median(o), mb = median(b);
  result.rows[what] = { ours: mo, bare: mb, ratio: mo / mb, goal: goals[what], unit: units[what] };
  console.log(`${what.padEnd(11)} ours ${mo.toFixed(1)} ${units[what]}, bare ${mb.toFixed(1)} ${units[what]}, ratio ${(mo / mb).toFixed(2)} (goal ≤ ${goals[what]})`);
}
console.log(`lumiquot.html: ${size} Bytes (goal ≤ 1.5 MB); ${version}`);
if (process.argv[2]) fs.writeFileSync(process.argv[2], JSON.stringify(result, null, 2) + "\n");
