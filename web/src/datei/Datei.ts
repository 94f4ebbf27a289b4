// The menu "Datei" of the page: the figure copied, saved and printed, the
// presentation in full screen, and the setting's link shared.
import { showDialog } from "../Dialogs";
import { addStyle } from "../share/ui";
import { shareLink, showQrCode } from "../share/share";
import { canvasPng, figureCanvas, figureSvg, FigureSource } from "./Figure";
import { addMenu, MenuCommand } from "./Menu";
import { endWorksheetPrint, installWorksheet, worksheetDialog } from "./Worksheet";

const STYLE = `
#MainMenu1 .menu-separator { border-top: 1px solid #c8c8c8; margin: 2px 0; }
#BildSpeichernDialog { font: 13px sans-serif; border: 1px solid #666; }
#BildSpeichernDialog h2 { font-size: 14px; margin: 0 0 8px 0; }
#BildSpeichernDialog fieldset { margin: 0 0 8px 0; }
#BildSpeichernDialog label { display: block; margin: 2px 0; }
#BildSpeichernDialog .knoepfe { margin-top: 12px; display: flex; gap: 8px; justify-content: flex-end; }
#PraesentationAnsicht { position: fixed; inset: 0; background: #fff; display: flex;
  align-items: center; justify-content: center; z-index: 10; }
#Druckseite { display: none; }
@media print {
  @page { size: A4 portrait; margin: 20mm; }
  html, body { overflow: visible !important; background: #fff !important; }
  body > *:not(#Druckseite) { display: none !important; }
  /* The figure as large as the area inside the margins allows, in its middle. */
  #Druckseite { display: flex; align-items: center; justify-content: center; width: 100%;
    height: 256mm; break-inside: avoid; }
  #Druckseite svg { max-width: 100%; max-height: 100%; width: 100%; height: 100%; display: block; }
}
`;

// The file types the desktop's save dialog offers for images.
const kTypes = [
  { id: "TypPng1", text: "PNG-Bild, einfache Auflösung", scale: 1, suffix: "png" },
  { id: "TypPng2", text: "PNG-Bild, doppelte Auflösung (Standard)", scale: 2, suffix: "png" },
  { id: "TypPng4", text: "PNG-Bild, vierfache Auflösung", scale: 4, suffix: "png" },
  { id: "TypSvg", text: "SVG-Vektorgrafik", scale: 1, suffix: "svg" },
];

let withCaption = true;

function confirm(src: FigureSource, title: string, text: string): void {
  src.form.announcer.announce(title, text);
}

function download(blob: Blob, name: string): void {
  const a = document.createElement("a");
  a.href = URL.createObjectURL(blob);
  a.download = name;
  a.hidden = true;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 60_000);
}

// Writes the figure as `type` (an index of kTypes) into a download named `name`.
export async function saveFigure(src: FigureSource, type: number, name: string, caption = withCaption): Promise<void> {
  const t = kTypes[type];
  const blob =
    t.suffix === "svg"
      ? new Blob([figureSvg(src, caption)], { type: "image/svg+xml" })
      : await canvasPng(figureCanvas(src, t.scale, caption));
  download(blob, name);
  confirm(src, "Bild speichern", `Gespeichert: ${name}`);
}

// "Bild speichern unter": the type, the caption and the name, then a download.
function saveDialog(src: FigureSource): void {
  const back = document.activeElement as HTMLElement | null;
  const d = document.createElement("dialog");
  d.id = "BildSpeichernDialog";
  d.setAttribute("aria-labelledby", "BildSpeichernTitel");
  d.innerHTML = `
    <h2 id="BildSpeichernTitel">Bild speichern unter</h2>
    <fieldset><legend>Dateityp</legend>
      ${kTypes.map((t, i) => `<label><input type="radio" name="Dateityp" id="${t.id}" value="${i}"${i === 1 ? " checked" : ""}> ${t.text} (*.${t.suffix})</label>`).join("")}
    </fieldset>
    <label><input type="checkbox" id="BeschriftungCheck"${withCaption ? " checked" : ""}> Mit Beschriftung</label>
    <label for="DateinameEdit">Dateiname:</label>
    <input type="text" id="DateinameEdit" value="Diagramm.png" size="32">
    <div class="knoepfe"><button type="button" id="SpeichernBtn">Speichern</button>
      <button type="button" id="AbbrechenBtn">Abbrechen</button></div>`;
  document.body.appendChild(d);
  const name = d.querySelector("#DateinameEdit") as HTMLInputElement;
  const chosen = () => Number((d.querySelector("input[name=Dateityp]:checked") as HTMLInputElement).value);
  // The name's suffix follows the chosen type, as the desktop's default suffix.
  d.addEventListener("change", (ev) => {
    if ((ev.target as HTMLInputElement).name !== "Dateityp") return;
    name.value = name.value.replace(/\.(png|svg)$/i, "") + "." + kTypes[chosen()].suffix;
  });
  const close = () => {
    d.close();
    d.remove();
    back?.focus();
  };
  d.addEventListener("close", () => d.isConnected && close());
  d.querySelector("#AbbrechenBtn")!.addEventListener("click", close);
  d.querySelector("#SpeichernBtn")!.addEventListener("click", () => {
    withCaption = (d.querySelector("#BeschriftungCheck") as HTMLInputElement).checked;
    let type = chosen();
    let file = name.value.trim() || "Diagramm";
    // A name with the other known suffix gets that format (a PNG at the standard resolution).
    if (/\.svg$/i.test(file) && kTypes[type].suffix !== "svg") type = 3;
    else if (/\.png$/i.test(file) && kTypes[type].suffix !== "png") type = 1;
    else if (!/\.(png|svg)$/i.test(file)) file += "." + kTypes[type].suffix;
    close();
    void saveFigure(src, type, file);
  });
  d.showModal();
  (d.querySelector("input[name=Dateityp]:checked") as HTMLElement).focus();
}

// "Bild kopieren": the figure at twice the resolution, as the desktop copies it.
export async function copyFigure(src: FigureSource): Promise<void> {
  try {
    if (typeof ClipboardItem === "undefined" || !navigator.clipboard?.write) throw new Error();
    const png = canvasPng(figureCanvas(src, 2, withCaption));
    await navigator.clipboard.write([new ClipboardItem({ "image/png": png })]);
    confirm(src, "Bild kopieren", "Das Bild ist in der Zwischenablage.");
  } catch {
    await showDialog(
      "KopierenFehler",
      "Bild kopieren",
      ["Der Browser lässt die Seite kein Bild in die Zwischenablage legen.", "„Bild speichern unter …“ speichert es als Datei."],
      "OK",
      "alertdialog",
    );
  }
}

// The print page: the figure as on the desktop's A4 page (the footnote too),
// made anew before each printing.
export function preparePrint(src: FigureSource): void {
  let page = document.getElementById("Druckseite");
  if (!page) {
    page = document.createElement("div");
    page.id = "Druckseite";
    page.setAttribute("aria-hidden", "true");
    document.body.appendChild(page);
  }
  page.innerHTML = figureSvg(src, withCaption, "page");
}

// "Präsentation": the diagram alone on the whole screen, its lines drawn anew
// at the screen's device pixels; Escape (or a click) leaves it.
export function present(src: FigureSource): void {
  const d = src.form.diagram;
  const view = document.createElement("div");
  view.id = "PraesentationAnsicht";
  view.setAttribute("role", "dialog");
  view.setAttribute("aria-label", "Präsentation");
  view.tabIndex = -1;
  const picture = document.createElement("canvas");
  picture.setAttribute("role", "img");
  picture.setAttribute("aria-label", "Raum-Zeit-Diagramm");
  const description = d.canvas.getAttribute("aria-description");
  if (description) picture.setAttribute("aria-description", description);
  view.appendChild(picture);
  // Back to where the focus was; from the menu, to the menu's title.
  const active = document.activeElement as HTMLElement | null;
  const back = active?.closest("[role=menu]") ? document.getElementById("Datei1") : active;
  document.body.appendChild(view);
  const draw = () => {
    const s = Math.min(view.clientWidth / d.width, view.clientHeight / d.height);
    const dpr = window.devicePixelRatio || 1;
    const ratio = Math.max(1, Math.floor(s * dpr * 100) / 100);
    const back = src.ratio();
    d.setRatio(ratio);
    picture.width = d.canvas.width;
    picture.height = d.canvas.height;
    picture.getContext("2d")!.drawImage(d.canvas, 0, 0);
    d.setRatio(back);
    picture.style.width = `${picture.width / dpr}px`;
    picture.style.height = `${picture.height / dpr}px`;
    document.body.dataset.praesentation = "true";
  };
  let done = false;
  const leave = () => {
    if (done) return;
    done = true;
    window.removeEventListener("resize", draw);
    document.removeEventListener("fullscreenchange", changed);
    if (document.fullscreenElement === view) void document.exitFullscreen();
    view.remove();
    delete document.body.dataset.praesentation;
    back?.focus();
  };
  const changed = () => {
    if (document.fullscreenElement === view) draw();
    else leave();
  };
  view.addEventListener("keydown", (ev) => {
    if (ev.key === "Escape") leave();
  });
  view.addEventListener("click", leave);
  window.addEventListener("resize", draw);
  view.focus();
  if (view.requestFullscreen) {
    document.addEventListener("fullscreenchange", changed);
    // Without full screen (refused, or none on the device) the view covers the page.
    view.requestFullscreen().catch(() => {
      document.removeEventListener("fullscreenchange", changed);
      draw();
    });
  } else {
    draw();
  }
}

// The menu "Datei" before "Hilfe", with the window's commands in its order
// and the link's two after them.
export function installDatei(src: FigureSource): void {
  addStyle(STYLE);
  installWorksheet();
  const menu = src.form.layout.menus.find((m) => m.name === "Datei1");
  const text = (name: string, fallback: string) => menu?.items.find((i) => i.name === name)?.text ?? fallback;
  const commands: MenuCommand[] = [
    { id: "BildKopieren1", text: text("BildKopieren1", "Bild kopieren"), run: () => void copyFigure(src) },
    { id: "BildSpeichern1", text: text("BildSpeichern1", "Bild speichern unter …"), run: () => saveDialog(src) },
    {
      id: "Drucken1",
      text: text("Drucken1", "Drucken …"),
      run: () => {
        endWorksheetPrint();
        preparePrint(src);
        window.print();
      },
    },
    {
      id: "Arbeitsblatt1",
      text: text("Arbeitsblatt1", "Arbeitsblatt speichern …"),
      run: () => worksheetDialog(src),
    },
    { id: "Praesentation1", text: text("Praesentation1", "Präsentation"), run: () => present(src) },
    { id: "LinkTeilen1", text: "Link teilen", run: () => void shareLink(), separatorBefore: true },
    { id: "QrCode1", text: "Als QR-Code zeigen", run: showQrCode },
  ];
  addMenu("Datei1", menu?.title ?? "&Datei", commands, "Hilfe1");
  // Printing from the browser's own menu prints the figure too.
  window.addEventListener("beforeprint", () => preparePrint(src));
  // F10 goes to the first menu, as on the desktop.
  document.addEventListener("keydown", (ev) => {
    if (ev.key === "F10") document.getElementById("Datei1")?.focus();
  });
}
