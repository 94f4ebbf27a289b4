// A worksheet's diagram as SVG for paper, as the desktop draws it: both axes
// at one scale (1 s as long as 1 Ls), so that light runs at 45°; a fine grid
// of one unit under the grid of five, the scales, the axis names, the scene's
// lines, marks and labels, each label where it covers no line and no text
// placed before it (or the least of them). Lengths in millimetres, fonts in
// points, as on the desktop's sheet.
import { Scene } from "../SheetData";

const kEnd = 20; // the diagram runs from 0 to 20 on both axes
export const kSideMm = 120;
export const kLeftMm = 11;
export const kTopMm = 8;
export const kBottomMm = 11;
// The whole height the diagram takes on the page, room around it included.
export const kHeightMm = kTopMm + kSideMm + kBottomMm;

// The window's colours, darker where the screen's would fade on paper.
const kInk: Record<string, string> = {
  einstein: "#009600",
  zweistein: "#0000ff",
  licht: "#dc0000",
  dreistein: "#800080",
  gleichzeit: "#0096aa",
  gleichort: "#c800c8",
};
const kWidthMm: Record<string, number> = { gleichzeit: 0.3, gleichort: 0.3, licht: 0.4 };
const frameLine = (ink: string) => ink === "gleichzeit" || ink === "gleichort";

const kPt = 25.4 / 72; // millimetres per point

interface Metrics {
  advance: number;
  ascent: number;
  descent: number;
  height: number;
}

// Text measured by the browser in the sheet's font, in millimetres.
export class SheetFont {
  private readonly g = document.createElement("canvas").getContext("2d")!;
  constructor(readonly family: string) {}

  metrics(points: number, bold: boolean, text: string): Metrics {
    // Measured large, for the fractions of a millimetre.
    const scale = 10;
    this.g.font = `${bold ? "bold " : ""}${points * scale}pt ${this.family}`;
    const m = this.g.measureText(text || "Hg");
    const px = (points * scale * 96) / 72;
    const toMm = 25.4 / 96 / scale;
    const ascent = (m.fontBoundingBoxAscent ?? 0.905 * px) * toMm;
    const descent = (m.fontBoundingBoxDescent ?? 0.212 * px) * toMm;
    return { advance: text ? m.width * toMm : 0, ascent, descent, height: ascent + descent };
  }
}

interface Box {
  x: number;
  y: number;
  w: number;
  h: number;
}
const contains = (b: Box, x: number, y: number) => x >= b.x && x <= b.x + b.w && y >= b.y && y <= b.y + b.h;
const intersects = (a: Box, b: Box) =>
  Math.max(a.x, b.x) < Math.min(a.x + a.w, b.x + b.w) && Math.max(a.y, b.y) < Math.min(a.y + a.h, b.y + b.h);

function xml(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

const n = (v: number) => String(Math.round(v * 1000) / 1000);

// The diagram's band across the text area's `widthMm`, as SVG in millimetres.
export function sheetDiagramSvg(scene: Scene, timeUpwards: boolean, widthMm: number, font: SheetFont): string {
  const side = kSideMm;
  const left = widthMm / 2 - side / 2 + kLeftMm / 2;
  const top = kTopMm;
  const bottom = top + side;
  const right = left + side;
  const unit = side / kEnd;
  const at = (place: number, time: number): [number, number] => {
    const across = timeUpwards ? place : time;
    const up = timeUpwards ? time : place;
    return [left + across * unit, bottom - up * unit];
  };
  const out: string[] = [];
  const family = xml(font.family);
  const text = (x: number, y: number, s: string, points: number, color: string, bold = false) =>
    out.push(
      `<text x="${n(x)}" y="${n(y)}" font-family="${family}" font-size="${n(points * kPt)}"${bold ? ' font-weight="bold"' : ""} fill="${color}" xml:space="preserve">${xml(s)}</text>`,
    );
  // Text centred in a box, its line as high as the font.
  const centred = (b: Box, s: string, points: number, color: string, bold = false) => {
    const m = font.metrics(points, bold, s);
    text(b.x + (b.w - m.advance) / 2, b.y + (b.h - m.height) / 2 + m.ascent, s, points, color, bold);
  };
  const rect = (b: Box, fill: string) =>
    out.push(`<rect x="${n(b.x)}" y="${n(b.y)}" width="${n(b.w)}" height="${n(b.h)}" fill="${fill}"/>`);
  const line = (x1: number, y1: number, x2: number, y2: number, color: string, width: number, cap: string) =>
    out.push(
      `<line x1="${n(x1)}" y1="${n(y1)}" x2="${n(x2)}" y2="${n(y2)}" stroke="${color}" stroke-width="${n(width)}" stroke-linecap="${cap}"/>`,
    );

  out.push(
    `<svg xmlns="http://www.w3.org/2000/svg" class="blattdiagramm" width="${n(widthMm)}mm" height="${n(kHeightMm)}mm" viewBox="0 0 ${n(widthMm)} ${n(kHeightMm)}">`,
  );
  rect({ x: left, y: top, w: side, h: side }, "#ffffff");
  // The fine grid first, the grid of five over it.
  for (let fine = 0; fine < 2; ++fine)
    for (let i = 1; i < kEnd; ++i) {
      if ((i % 5 === 0) === (fine === 0)) continue;
      const d = i * unit;
      const [color, width] = fine === 0 ? ["#cdcdcd", 0.1] : ["#787878", 0.25];
      line(left + d, top, left + d, bottom, color, width, "square");
      line(left, bottom - d, right, bottom - d, color, width, "square");
    }
  // The scales, then the axis names as the window writes them.
  const scale = font.metrics(8.5, false, "");
  for (let i = 0; i <= kEnd; i += 5) {
    const s = String(i);
    const w = font.metrics(8.5, false, s).advance;
    const d = i * unit;
    text(left + d - w / 2, bottom + 1.2 + scale.ascent, s, 8.5, "#000000");
    text(left - 1.5 - w, bottom - d + scale.ascent / 2 - scale.descent / 2, s, 8.5, "#000000");
  }
  const up = timeUpwards ? "t in s" : "x in Ls";
  const across = timeUpwards ? "x in Ls" : "t in s";
  const names = font.metrics(9, false, "");
  text(left - 2 - font.metrics(9, false, up).advance, top - 2.5, up, 9, "#000000");
  text(right - font.metrics(9, false, across).advance, bottom + 2 + scale.height + names.ascent, across, 9, "#000000");

  // The frame lines under the world lines and the light.
  for (let pass = 0; pass < 2; ++pass)
    for (const [x0, t0, x1, t1, ink] of scene.lines) {
      if (frameLine(ink) !== (pass === 0)) continue;
      const [ax, ay] = at(x0, t0);
      const [bx, by] = at(x1, t1);
      line(ax, ay, bx, by, kInk[ink], kWidthMm[ink] ?? 0.55, "butt");
    }

  // Marks first, then the labels, each in the first place of its candidates
  // that costs nothing, else in the cheapest.
  const segments = scene.lines.map(([x0, t0, x1, t1]) => [...at(x0, t0), ...at(x1, t1)]);
  const taken: Box[] = [];
  const cost = (b: Box) => {
    let hits = 0;
    for (const [ax, ay, bx, by] of segments)
      for (let i = 0; i <= 40; ++i) {
        const f = i / 40;
        if (contains(b, ax + (bx - ax) * f, ay + (by - ay) * f)) {
          ++hits;
          break;
        }
      }
    for (const t of taken) if (intersects(t, b)) hits += 10;
    return hits;
  };
  const place = (candidates: Box[]) => {
    let best = candidates[0];
    let least = cost(best);
    for (const c of candidates) {
      if (least === 0) break;
      const k = cost(c);
      if (k < least) {
        least = k;
        best = c;
      }
    }
    taken.push(best);
    return best;
  };

  // The frame lines' values, on their lines, under the marks.
  for (const [x, t, s, ink] of scene.labels) {
    if (!frameLine(ink)) continue;
    const [qx, qy] = at(x, t);
    const m = font.metrics(7, false, s);
    const b = { x: qx - m.advance / 2 - 0.4, y: qy - m.height / 2, w: m.advance + 0.8, h: m.height };
    rect(b, "#ffffff");
    centred(b, s, 7, kInk[ink]);
  }

  for (const [x, t, s] of scene.marks) {
    const [qx, qy] = at(x, t);
    out.push(`<circle cx="${n(qx)}" cy="${n(qy)}" r="0.9" fill="#000000"/>`);
    const m = font.metrics(10, true, s);
    const w = m.advance + 0.8;
    const h = m.height;
    const gap = 1.3;
    const b = place([
      { x: qx + gap, y: qy - gap - h, w, h },
      { x: qx + gap, y: qy + gap, w, h },
      { x: qx - gap - w, y: qy - gap - h, w, h },
      { x: qx - gap - w, y: qy + gap, w, h },
      { x: qx + gap, y: qy - h / 2, w, h },
      { x: qx - gap - w, y: qy - h / 2, w, h },
    ]);
    rect(b, "rgba(255,255,255,0.8627)");
    centred(b, s, 10, "#000000", true);
  }

  const eps = 0.05;
  for (const [x, t, s, ink] of scene.labels) {
    if (frameLine(ink)) continue;
    const [qx, qy] = at(x, t);
    const m = font.metrics(8.5, false, s);
    const w = m.advance + 0.8;
    const h = m.height;
    const candidates: Box[] = [];
    if (Math.abs(qy - top) < eps) {
      // Above the top edge, beside the line's end.
      for (let shift = 0; shift < 4; ++shift) candidates.push({ x: qx + 0.8 + shift * w, y: top - 0.8 - h, w, h });
    } else if (Math.abs(qx - right) < eps) {
      for (let shift = 0; shift < 4; ++shift) candidates.push({ x: right + 1, y: qy - h / 2 - shift * h, w, h });
    } else {
      candidates.push({ x: qx + 1.5, y: qy + 0.5, w, h });
      candidates.push({ x: qx - 1.5 - w, y: qy - 0.5 - h, w, h });
    }
    centred(place(candidates), s, 8.5, kInk[ink]);
  }
  // The frame last, over the texts that reach it.
  out.push(
    `<rect x="${n(left)}" y="${n(top)}" width="${n(side)}" height="${n(side)}" fill="none" stroke="#000000" stroke-width="0.3"/>`,
  );
  out.push("</svg>");
  return out.join("\n");
}
