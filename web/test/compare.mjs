// Pixel comparison of a page's diagram with the desktop's picture: every
// device pixel outside the label cells (which the browser writes in its own
// font) must be equal.
import { readPng } from "./png.mjs";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

// The diagram canvas's device pixels, its label cells and its ratio.
export async function pageDiagram(page) {
  const { url, cells, ratio } = await page.evaluate(() => ({
    url: document.getElementById("MinKS").toDataURL("image/png"),
    cells: window.lumiquot.textCells(),
    ratio: window.lumiquot.ratio(),
  }));
  const file = path.join(os.tmpdir(), `lumiquot-web-canvas-${process.pid}.png`);
  fs.writeFileSync(file, Buffer.from(url.slice(url.indexOf(",") + 1), "base64"));
  const png = readPng(file);
  fs.rmSync(file);
  return { ...png, cells, ratio };
}

// {compared, lines, differing, first} between the page's picture and the
// desktop's; `lines` counts the desktop's pixels that are not background.
export function compareLines(got, want) {
  const r = got.ratio;
  const masked = new Uint8Array(got.width * got.height);
  for (const [x, y, w, h] of got.cells) {
    const x0 = Math.max(0, Math.floor(x * r) - Math.ceil(r)), x1 = Math.min(got.width, Math.ceil((x + w) * r) + Math.ceil(r));
    const y0 = Math.max(0, Math.floor(y * r) - Math.ceil(r)), y1 = Math.min(got.height, Math.ceil((y + h) * r) + Math.ceil(r));
    for (let yy = y0; yy < y1; ++yy) masked.fill(1, yy * got.width + x0, yy * got.width + x1);
  }
  const out = { compared: 0, lines: 0, differing: 0, first: [] };
  if (got.width !== want.width || got.height !== want.height) {
    out.differing = -1;
    out.first.push(`size ${got.width}x${got.height}, desktop ${want.width}x${want.height}`);
    return out;
  }
  const hex = (a, i) => ((a[i] << 16) | (a[i + 1] << 8) | a[i + 2]).toString(16).padStart(6, "0");
  for (let i = 0; i < masked.length; ++i) {
    if (masked[i]) continue;
    ++out.compared;
    const j = i * 4;
    const w = hex(want.rgba, j), g = hex(got.rgba, j);
    if (w !== "ffffff") ++out.lines;
    if (w !== g) {
      ++out.differing;
      if (out.first.length < 5) out.first.push(`(${i % got.width}, ${Math.floor(i / got.width)}): ${g}, desktop ${w}`);
    }
  }
  return out;
}
