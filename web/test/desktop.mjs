// The desktop programs' answers for a state, the reference of the page's tests:
// the figure export (--export --no-caption) and lumiquot_web_probe's texts.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { readPng } from "./png.mjs";

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "..", "..");
export const desktopBuild = path.resolve(root, process.env.BUILD || "build");
const env = { ...process.env, QT_QPA_PLATFORM: "offscreen", LC_ALL: "de_DE.UTF-8" };
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), "lumiquot-web-ref-"));
process.on("exit", () => fs.rmSync(tmp, { recursive: true, force: true }));

export const kShow = { KSBtn: "ks", W2Btn: "w2", BitBtn1: "zeichne", GleichZeitBtn: "gz", GleichOrtBtn: "go", KS2Btn: "ks2" };

function program(version) {
  return version === 2 ? path.join(desktopBuild, "app", "lumiquot2") : path.join(desktopBuild, "app", "lumiquot1");
}

// The diagram of the exported figure at `scale`: the picture below the band of
// the axis names (the figure has one band above and one below, of one height).
export function exportedDiagram(version, v, T, button, scale, size) {
  const file = path.join(tmp, `${version}-${v}-${T}-${button}-${scale}.png`);
  execFileSync(program(version), ["--export", file, "--no-caption", "--scale", String(scale), "--v", v, "--T", T, "--show", kShow[button]], { env });
  const png = readPng(file);
  const top = (png.height - size) >> 1;
  const left = (png.width - size) >> 1;
  const rgba = new Uint8Array(size * size * 4);
  for (let y = 0; y < size; ++y)
    rgba.set(png.rgba.subarray(((y + top) * png.width + left) * 4, ((y + top) * png.width + left + size) * 4), y * size * 4);
  return { width: size, height: size, rgba };
}

// The window's field texts after `button` (or "-") at the bar positions, the
// warnings' texts and the two readouts at each pixel [x, y].
export function probe(version, vPos, tPos, button, points = []) {
  const out = execFileSync(
    path.join(desktopBuild, "web", "layout", "lumiquot_web_probe"),
    [String(version), String(vPos), String(tPos), button, ...points.map(([x, y]) => `${x},${y}`)],
    { env, stdio: ["ignore", "pipe", "ignore"] },
  );
  return JSON.parse(out.toString("utf8"));
}

// The command line's message for bad arguments, without the program's name.
export function commandLineMessage(version, args) {
  try {
    execFileSync(program(version), ["--export", path.join(tmp, "x.png"), ...args], { env, stdio: ["ignore", "pipe", "pipe"] });
  } catch (e) {
    return e.stderr.toString("utf8").trim().replace(/^lumiquot[12]: /, "");
  }
  return "";
}

// The desktop's lesson of "Ansicht" at the bar positions (lumiquot_web_lesson_probe):
// its tool window's texts, the warnings, the diagram's description and, with
// `scale`, the picture (size × size at scale 1) cut from its figure.
export function lessonProbe(version, vPos, tPos, lesson, { u = 1, flashes = false, scale = 0, size = 476 } = {}) {
  const file = path.join(tmp, `lesson-${version}-${vPos}-${tPos}-${lesson}-${u}-${flashes}-${scale}.png`);
  const args = [String(version), String(vPos), String(tPos), lesson, String(u), flashes ? "1" : "0"];
  if (scale) args.push(file, String(scale));
  const out = execFileSync(path.join(desktopBuild, "web", "layout", "lumiquot_web_lesson_probe"), args, {
    env,
    stdio: ["ignore", "pipe", "ignore"],
  });
  const result = JSON.parse(out.toString("utf8"));
  if (scale) {
    const png = readPng(file);
    const n = size * scale;
    const top = (png.height - n) >> 1, left = (png.width - n) >> 1;
    const rgba = new Uint8Array(n * n * 4);
    for (let y = 0; y < n; ++y)
      rgba.set(png.rgba.subarray(((y + top) * png.width + left) * 4, ((y + top) * png.width + left + n) * 4), y * n * 4);
    result.picture = { width: n, height: n, rgba };
  }
  return result;
}
