// The figure of the diagram as the desktop exports it: from the top the title,
// the name of the vertical axis, the picture, the name of the horizontal axis
// under that axis's right end, the caption's lines centred and, on a page, the
// footnote. As PNG at 1, 2 or 4 device pixels per pixel and as SVG.
import { Core } from "../Core";
import { Form1 } from "../Form1";

const kPad = 6; // pixels between the figure's parts
const kSmallestCaption = 10;
// The mapping's margins: the plot ends 30 pixels before the control's right edge.
const kRightMargin = 30;

// The drawings in the core's numbering, as the title names them.
const kDrawingNames = [
  "Koordinatensystem (S)",
  "Weltlinie von Zweistein",
  "Lichtblitz-Konstruktion",
  "Linien gleicher Zeit (S')",
  "Linien gleichen Ortes (S')",
  "S'-Koordinatensystem",
];

export type FigureTarget = "image" | "page";

export interface FigureLabels {
  title: string;
  verticalAxis: string;
  horizontalAxis: string;
  caption: string[];
  footnote: string;
}

export function figureTitle(program: number, button: number): string {
  const title = program === 2 ? "Lumiquot (Zeit nach rechts)" : "Lumiquot (Zeit nach oben)";
  const drawing = kDrawingNames[button];
  return drawing ? `${title} – ${drawing}` : title;
}

// The caption from the fields' texts as the window shows them; a result left
// at zero by a warning, or empty, is left out.
export function figureCaption(field: (name: string) => string, button: number): string[] {
  const shown = (name: string) => field(name).trim();
  const told = (name: string) => shown(name) !== "" && Number(shown(name).replace(",", ".")) !== 0;
  const zeichne = button === 2;
  let values = `v = ${shown("vEDit")}   k = ${shown("lumiquotEdit")}`;
  // Only the flash construction (and the start picture) use T.
  if (zeichne || button < 0) values += `   T = ${shown("TEDit")} s`;
  const lines = [values];
  if (zeichne && told("t_Zweistein")) lines.push(`Zweistein empfängt (nach seiner Uhr): ${shown("t_Zweistein")} s`);
  if (zeichne && (told("xEinsteinEdit") || told("tEinsteinEdit")))
    lines.push(`Reflexion: x = ${shown("xEinsteinEdit")} Ls, t = ${shown("tEinsteinEdit")} s`);
  if (zeichne && told("T_R_Edit")) lines.push(`Einstein empfängt: ${shown("T_R_Edit")} s`);
  return lines;
}

// "2.0000" as "2,0": the interval on its grid of tenths, with a decimal comma.
function tenths(text: string): string {
  const point = text.indexOf(".");
  if (point < 0) return `${text},0`;
  return `${text.slice(0, point)},${text.slice(point + 1, point + 2).padEnd(1, "0")}`;
}

export function figureLabels(form: Form1, withCaption: boolean, target: FigureTarget): FigureLabels {
  const up = form.layout.program !== 2;
  const [button] = form.lastDrawing;
  let title = figureTitle(form.layout.program, button);
  let caption = figureCaption((n) => form.field(n), button);
  const view = form.lastView;
  if (view) {
    // A view's drawing: the values with T, then its panel's results.
    title = `${figureTitle(form.layout.program, -1)} – ${view.title}`;
    caption = [...figureCaption((n) => form.field(n), -1), view.results()].filter((l) => l !== "");
  } else if (form.trainShown && button === 2) {
    title = `${figureTitle(form.layout.program, -1)} – Blitzfolge`;
    caption.push(`Blitzfolge: Einstein sendet im Abstand T = ${tenths(form.field("TEDit").trim())} s einen Lichtblitz`);
  }
  return {
    title: withCaption ? title : "",
    verticalAxis: up ? "t in s" : "x in Ls",
    horizontalAxis: up ? "x in Ls" : "t in s",
    caption: withCaption ? caption : [],
    footnote: withCaption && target === "page" ? "Ls = Lichtsekunde" : "",
  };
}

interface Placed {
  text: string;
  x: number; // left end of the baseline
  y: number;
  title: boolean;
}

// The figure's texts placed around a picture of the diagram's size.
export class FigureLayout {
  readonly texts: Placed[] = [];
  readonly width: number;
  readonly height: number;
  readonly pictureTop: number;
  readonly font: string;
  readonly titleFont: string;

  constructor(
    readonly labels: FigureLabels,
    pictureWidth: number,
    pictureHeight: number,
    private readonly family: string,
  ) {
    const g = document.createElement("canvas").getContext("2d")!;
    const metrics = (font: string, text: string) => {
      g.font = font;
      const m = g.measureText(text || "Hg");
      // Older engines lack the font's box: the usual proportions of a sans-serif then.
      const px = Number(/(\d+)px/.exec(font)![1]);
      const ascent = Math.round(m.fontBoundingBoxAscent ?? 0.905 * px);
      const descent = Math.round(m.fontBoundingBoxDescent ?? 0.212 * px);
      return { advance: Math.round(m.width), ascent, height: ascent + descent };
    };
    const width = pictureWidth;
    const room = Math.max(1, width - 2 * kPad);
    // A caption line wider than the picture sets the whole caption smaller.
    let px = 13;
    const wide = labels.footnote ? [...labels.caption, labels.footnote] : labels.caption;
    while (px > kSmallestCaption && Math.max(0, ...wide.map((l) => metrics(this.fontOf(px, false), l).advance)) > room)
      --px;
    this.font = this.fontOf(px, false);
    this.titleFont = this.fontOf(px + 2, true);
    const fm = (t: string) => metrics(this.font, t);
    const tfm = (t: string) => metrics(this.titleFont, t);
    const line = fm("").height;

    let y = 0;
    if (labels.title) {
      y += kPad;
      const m = tfm(labels.title);
      this.texts.push({ text: labels.title, x: Math.max(0, Math.trunc((width - m.advance) / 2)), y: y + m.ascent, title: true });
      y += m.height;
    }
    y += kPad / 2;
    if (labels.verticalAxis) {
      this.texts.push({ text: labels.verticalAxis, x: 2, y: y + fm("").ascent, title: false });
      y += line;
    }
    this.pictureTop = y;
    y += pictureHeight;
    if (labels.horizontalAxis) {
      const right = Math.max(0, Math.min(width - kRightMargin, width));
      const m = fm(labels.horizontalAxis);
      this.texts.push({ text: labels.horizontalAxis, x: Math.max(0, right - m.advance), y: y + m.ascent, title: false });
      y += line;
    }
    if (labels.caption.length) {
      y += kPad;
      for (const text of labels.caption) {
        const m = fm(text);
        this.texts.push({ text, x: Math.max(0, Math.trunc((width - m.advance) / 2)), y: y + m.ascent, title: false });
        y += line;
      }
    }
    if (labels.footnote) {
      y += kPad;
      this.texts.push({ text: labels.footnote, x: kPad, y: y + fm("").ascent, title: false });
      y += line;
    }
    y += kPad / 2;
    this.width = width;
    this.height = y;
  }

  private fontOf(px: number, bold: boolean): string {
    return `${bold ? "bold " : ""}${px}px ${this.family}, Arimo, Liberation Sans, sans-serif`;
  }
}

// What the figures are made of: the page's form, its core and the ratio the
// diagram is drawn at on the screen.
export interface FigureSource {
  form: Form1;
  core: Core;
  ratio: () => number;
}

// The diagram's picture with its labels at `scale` device pixels per pixel, as
// a canvas of its own; the screen's picture is drawn again at its ratio after.
export function pictureAt(src: FigureSource, scale: number): HTMLCanvasElement {
  const d = src.form.diagram;
  const out = document.createElement("canvas");
  const back = src.ratio();
  d.setRatio(scale);
  out.width = d.canvas.width;
  out.height = d.canvas.height;
  out.getContext("2d")!.drawImage(d.canvas, 0, 0);
  d.setRatio(back);
  return out;
}

function layoutOf(src: FigureSource, withCaption: boolean, target: FigureTarget): FigureLayout {
  const d = src.form.diagram;
  return new FigureLayout(figureLabels(src.form, withCaption, target), d.width, d.height, src.form.layout.diagram.fontFamily);
}

// The figure as a raster at `scale` (1, 2 or 4).
export function figureCanvas(src: FigureSource, scale: number, withCaption = true, target: FigureTarget = "image"): HTMLCanvasElement {
  const f = layoutOf(src, withCaption, target);
  const picture = pictureAt(src, scale);
  const out = document.createElement("canvas");
  out.width = f.width * scale;
  out.height = f.height * scale;
  const g = out.getContext("2d")!;
  g.fillStyle = src.form.layout.diagram.bg;
  g.fillRect(0, 0, out.width, out.height);
  // The picture's pixels as they are, then the texts around them.
  g.drawImage(picture, 0, f.pictureTop * scale);
  g.fillStyle = "#000";
  g.textBaseline = "alphabetic";
  g.scale(scale, scale);
  for (const t of f.texts) {
    g.font = t.title ? f.titleFont : f.font;
    g.fillText(t.text, t.x, t.y);
  }
  return out;
}

export function canvasPng(canvas: HTMLCanvasElement): Promise<Blob> {
  return new Promise((resolve, reject) =>
    canvas.toBlob((b) => (b ? resolve(b) : reject(new Error("Das Bild ließ sich nicht als PNG schreiben."))), "image/png"),
  );
}

function xml(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

// The figure as SVG: the texts (the diagram's labels and the figure's) as
// text, the lines as the picture's pixels at 4 device pixels per pixel,
// which keeps them sharp when the figure is enlarged.
export function figureSvg(src: FigureSource, withCaption = true, target: FigureTarget = "image"): string {
  const f = layoutOf(src, withCaption, target);
  const d = src.form.diagram;
  const L = src.form.layout.diagram;
  // The last drawing once more in the core, at 4, for its pixels without the
  // labels and for the labels' list; then the screen's picture again.
  const [button] = src.form.lastDrawing;
  const field = (n: string) => src.form.field(n);
  src.core.setRatio(4);
  // A view's drawing, or one a view added to, as it was drawn.
  const drawn =
    src.form.lastView || src.form.trainShown
      ? d.drawAgain()
      : button < 0
        ? src.core.start()
        : src.core.press(button, field("vEDit"), field("lumiquotEdit"), field("TEDit"));
  // The core's pixels are a view on its memory: copied before its next call.
  const raw = src.core.pixels();
  const bare = document.createElement("canvas");
  bare.width = raw.width;
  bare.height = raw.height;
  bare.getContext("2d")!.putImageData(raw, 0, 0);
  const texts = drawn.texts;
  d.setRatio(src.ratio());
  const family = `${xml(L.fontFamily)}, Arimo, Liberation Sans, sans-serif`;
  const parts = [
    `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${f.width}" height="${f.height}" viewBox="0 0 ${f.width} ${f.height}">`,
    `<title>${xml(f.labels.title || "Lumiquot")}</title>`,
    `<rect width="${f.width}" height="${f.height}" fill="${L.bg}"/>`,
    `<g transform="translate(0 ${f.pictureTop})">`,
    `<image width="${d.width}" height="${d.height}" preserveAspectRatio="none" xlink:href="${bare.toDataURL("image/png")}"/>`,
  ];
  for (const [x, y, text, color, w] of texts) {
    parts.push(`<rect x="${x}" y="${y}" width="${w}" height="${L.textHeight}" fill="${L.bg}"/>`);
    parts.push(
      `<text x="${x}" y="${y + L.ascent}" xml:space="preserve" font-family="${family}" font-size="${L.fontPx}" fill="#${color.toString(16).padStart(6, "0")}">${xml(text)}</text>`,
    );
  }
  parts.push("</g>");
  for (const t of f.texts) {
    const size = t.title ? f.titleFont : f.font;
    const px = /(\d+)px/.exec(size)![1];
    parts.push(
      `<text x="${t.x}" y="${t.y}" xml:space="preserve" font-family="${family}" font-size="${px}"${t.title ? ' font-weight="bold"' : ""} fill="#000000">${xml(t.text)}</text>`,
    );
  }
  parts.push("</svg>", "");
  return parts.join("\n");
}
