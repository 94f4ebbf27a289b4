// Where a panel goes on the page: as the desktop places a tool window beside
// its main window. Beside the window where that lies wholly inside the view
// and clear of the others; else, of the places beside it kept inside and the
// view's corners (and the places beside the other panels), one that keeps
// clear of what must stay visible (the bars, their fields, the menu titles)
// and covers least of the window and the others.
export interface Box {
  x: number;
  y: number;
  w: number;
  h: number;
}

function overlap(a: Box, b: Box): number {
  const w = Math.min(a.x + a.w, b.x + b.w) - Math.max(a.x, b.x);
  const h = Math.min(a.y + a.h, b.y + b.h) - Math.max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

function inside(r: Box, area: Box): boolean {
  return r.x >= area.x && r.y >= area.y && r.x + r.w <= area.x + area.w && r.y + r.h <= area.y + area.h;
}

// `p` moved as little as needed for a box of `w` × `h` to lie inside `area`
// (its top-left corner wins where it is larger).
function keptInside(x: number, y: number, w: number, h: number, area: Box): [number, number] {
  return [
    Math.max(Math.min(x, area.x + area.w - w), area.x),
    Math.max(Math.min(y, area.y + area.h - h), area.y),
  ];
}

export function placeClearOf(
  main: Box,
  w: number,
  h: number,
  area: Box,
  gap: number,
  keepClear: Box[],
  others: Box[],
): [number, number] {
  const covered = (r: Box) => others.reduce((a, o) => a + overlap(r, o), 0);
  const beside: [number, number][] = [
    [main.x + main.w + gap, main.y],
    [main.x - gap - w, main.y],
    [main.x, main.y + main.h + gap],
    [main.x, main.y - gap - h],
  ];
  for (const [x, y] of beside) {
    const r = { x, y, w, h };
    if (inside(r, area) && covered(r) === 0) return [x, y];
  }
  const candidates: [number, number][] = beside.map(([x, y]) => keptInside(x, y, w, h, area));
  const right = area.x + area.w - w, bottom = area.y + area.h - h;
  for (const [x, y] of [
    [area.x, area.y],
    [right, area.y],
    [area.x, bottom],
    [right, bottom],
  ])
    candidates.push(keptInside(x, y, w, h, area));
  // Beside and below the other panels, so that several stand side by side.
  for (const o of others)
    for (const [x, y] of [
      [o.x + o.w + gap, o.y],
      [o.x - gap - w, o.y],
      [o.x, o.y + o.h + gap],
      [o.x, o.y - gap - h],
    ])
      candidates.push(keptInside(x, y, w, h, area));
  let best: [number, number] | null = null;
  let least = 0;
  for (const [x, y] of candidates) {
    const r = { x, y, w, h };
    if (keepClear.some((k) => overlap(r, k) > 0)) continue;
    const cost = overlap(r, main) + covered(r) * 4;
    if (!best || cost < least) {
      best = [x, y];
      least = cost;
    }
  }
  return best ?? keptInside(beside[0][0], beside[0][1], w, h, area);
}
