// A link as a QR code: the modules by qrcode-generator, drawn as one SVG path
// that stays sharp at any size (a projector's full height).
import qrcode from "qrcode-generator";

// Error correction M: a projected code survives glare and a partly covered corner.
export interface QrModules {
  size: number;
  dark: (row: number, col: number) => boolean;
}

export function qrModules(text: string): QrModules {
  const code = qrcode(0, "M");
  code.addData(text, "Byte");
  code.make();
  return { size: code.getModuleCount(), dark: (r, c) => code.isDark(r, c) };
}

// The code as an SVG document, one unit per module, with the quiet zone of
// four modules that scanners need.
export function qrSvg(text: string): string {
  const m = qrModules(text);
  const quiet = 4;
  const n = m.size + 2 * quiet;
  let path = "";
  for (let r = 0; r < m.size; ++r) {
    for (let c = 0; c < m.size; ) {
      if (!m.dark(r, c)) {
        ++c;
        continue;
      }
      let run = 1;
      while (c + run < m.size && m.dark(r, c + run)) ++run;
      path += `M${c + quiet} ${r + quiet}h${run}v1h-${run}z`;
      c += run;
    }
  }
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${n} ${n}" shape-rendering="crispEdges">` +
    `<rect width="${n}" height="${n}" fill="#fff"/><path d="${path}" fill="#000"/></svg>`
  );
}
