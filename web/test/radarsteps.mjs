// The desktop's answers for "Radar-Lichtwege" and "Schrittweise zeichnen"
// (lumiquot_web_radar_probe), and what the page's tests run in the page in
// every engine: the pointer over a pixel, the diagram with what is drawn
// over it.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { desktopBuild } from "./desktop.mjs";
import { readPng } from "./png.mjs";

const env = { ...process.env, QT_QPA_PLATFORM: "offscreen", LC_ALL: "de_DE.UTF-8" };
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), "lumiquot-radar-steps-"));
process.on("exit", () => fs.rmSync(tmp, { recursive: true, force: true }));
export const kRadarFields = ["RadarEinsteinEdit", "RadarZweisteinEdit", "RadarProduktEdit"];
export const kResults = ["t_Zweistein", "xEinsteinEdit", "tEinsteinEdit", "T_R_Edit"];

// The desktop's answers: `mode` radar or steps, with its arguments; each
// picture read from its PNG.
let probes = 0;
export function radarProbe(mode, version, vPos, tPos, ...rest) {
  return radarProbeAt(1, mode, version, vPos, tPos, ...rest);
}

// The same with the desktop's window at `scale` device pixels per pixel
// (QT_SCALE_FACTOR), its pictures grabbed at that ratio.
export function radarProbeAt(scale, mode, version, vPos, tPos, ...rest) {
  const dir = path.join(tmp, String(++probes));
  fs.mkdirSync(dir);
  const args = mode === "radar" ? [mode, version, vPos, tPos, rest[0], dir, ...rest.slice(1)] : [mode, version, vPos, tPos, dir, ...rest];
  const out = execFileSync(path.join(desktopBuild, "web", "layout", "lumiquot_web_radar_probe"), args.map(String), {
    env: scale === 1 ? env : { ...env, QT_SCALE_FACTOR: String(scale) },
    stdio: ["ignore", "pipe", "ignore"],
  });
  const result = JSON.parse(out.toString("utf8"));
  for (const r of result.points ?? result.steps) r.picture = readPng(r.png);
  return result;
}

// In the page: the diagram's picture with what is drawn over it (the radar's
// paths), as one PNG data URL, and the label cells; runs in every engine.
export function composite() {
  const c = document.getElementById("MinKS");
  const o = c.parentElement.querySelector("canvas.overlay");
  const all = document.createElement("canvas");
  all.width = c.width;
  all.height = c.height;
  const g = all.getContext("2d");
  g.drawImage(c, 0, 0);
  g.drawImage(o, 0, 0);
  return { url: all.toDataURL("image/png"), cells: window.lumiquot.textCells(), ratio: window.lumiquot.ratio() };
}

// In the page: the pointer over logical pixel (x, y) of the diagram.
export function pointAt(x, y) {
  const c = document.getElementById("MinKS");
  const r = c.getBoundingClientRect();
  const w = window.lumiquot.form.diagram.width;
  const at = { clientX: r.left + ((x + 0.5) * r.width) / w, clientY: r.top + ((y + 0.5) * r.height) / w, bubbles: true, pointerId: 1 };
  c.dispatchEvent(new PointerEvent("pointerenter", at));
  c.dispatchEvent(new PointerEvent("pointermove", at));
}

export function decode(url) {
  const file = path.join(tmp, `decoded-${++probes}.png`);
  fs.writeFileSync(file, Buffer.from(url.slice(url.indexOf(",") + 1), "base64"));
  return readPng(file);
}

