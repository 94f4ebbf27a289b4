// "Arbeitsblatt speichern": the desktop's dialog (the kind, the group, the
// formulas in the questions), then the desktop's worksheet as an A4 print
// page of two sheets, the exercise and its solution, which the browser prints
// or saves as PDF. Texts, numbers and the diagram's scene come from the core
// (lq_worksheet); a sheet the desktop refuses is refused with its message.
import type { Core } from "../Core";
import { showDialog } from "../Dialogs";
import { addStyle } from "../share/ui";
import { FigureSource } from "./Figure";
import { Sheet } from "../SheetData";
import { SheetFont, sheetDiagramSvg } from "./SheetDiagram";

// The A4 page with the desktop's margins of 20 mm: the text area's size.
const kAreaWidthMm = 170;
const kAreaHeightMm = 257;
const kPxPerMm = 96 / 25.4;

const STYLE = `
#ArbeitsblattDialog { font: 13px sans-serif; border: 1px solid #666; }
#ArbeitsblattDialog h2 { font-size: 14px; margin: 0 0 8px 0; }
#ArbeitsblattDialog .zeile { display: grid; grid-template-columns: auto 1fr; gap: 6px 8px; align-items: center; }
#ArbeitsblattDialog .hinweis { margin: 8px 0 0 0; color: #333; }
#ArbeitsblattDialog .knoepfe { margin-top: 12px; display: flex; gap: 8px; justify-content: flex-end; }
/* Laid out where it is not seen, so that its lines can be measured. The
   line's height is the sheet font's line spacing, also where a sign comes
   from another font (k₂, the narrow space), as on the desktop. */
#Arbeitsblattseite { position: absolute; left: -10000px; top: 0; visibility: hidden; }
#Arbeitsblattseite .blatt { position: relative; width: ${kAreaWidthMm}mm; height: ${kAreaHeightMm}mm;
  overflow: hidden; color: #000; background: #fff; }
#Arbeitsblattseite .blatt + .blatt { break-before: page; }
#Arbeitsblattseite p { margin: 0; line-height: 1.149; white-space: pre-wrap; }
#Arbeitsblattseite .titel { font-size: 16pt; font-weight: bold; margin-bottom: 3mm; }
#Arbeitsblattseite .kopf { font-size: 11pt; margin-bottom: 2mm; }
#Arbeitsblattseite .frage { font-size: 11pt; }
#Arbeitsblattseite svg { display: block; margin-bottom: 2mm; }
#Arbeitsblattseite .schmal { font-family: "DejaVu Sans", sans-serif; }
#Arbeitsblattseite .fussnote { position: absolute; left: 0; bottom: 0; font-size: 9.5pt; }
@media print {
  body[data-druck=arbeitsblatt] > #Druckseite { display: none !important; }
  body[data-druck=arbeitsblatt] > #Arbeitsblattseite { display: block !important; position: static;
    visibility: visible; }
}
`;

// The kinds as the desktop's dialog lists them, in the core's numbering.
const kKinds = [
  "Lichtblitz-Konstruktion, PDF-Dokument (*.pdf)",
  "S'-Koordinaten ablesen, PDF-Dokument (*.pdf)",
  "Zwillingsparadoxon, PDF-Dokument (*.pdf)",
  "Geschwindigkeitsaddition, PDF-Dokument (*.pdf)",
];
const kGroups = ["eine Gruppe", "Gruppe A", "Gruppe B (andere Werte)"];

// The kind chosen when the dialog opens: the lesson drawn last (its show
// code), else the one of the tab page shown.
export function firstKind(src: FigureSource): number {
  const lesson = src.form.lastView?.code;
  if (lesson === "zwillinge") return 2;
  if (lesson === "addition") return 3;
  return document.getElementById("TabSheet2Tab")?.getAttribute("aria-selected") === "true" ? 1 : 0;
}

// Dreistein's bar where its tool window is there, else none (-1).
function uPosition(): number {
  const u = Number(document.getElementById("uScroll")?.getAttribute("aria-valuenow"));
  return Number.isInteger(u) && u > 0 ? u : -1;
}

// The sheet of `kind` (0..3) for the window as it stands.
export function sheetOf(src: FigureSource, kind: number, hints: boolean, group: number): Sheet {
  const f = (name: string) => src.form.field(name);
  const v = src.form.sliders.get("vScroll")?.position ?? 0;
  return src.core.worksheet(kind, hints, group, f("vEDit"), f("lumiquotEdit"), f("TEDit"), v, uPosition());
}

// A paragraph of the sheet. The narrow no-break space before a unit from a
// font that has it, as on the desktop (the sheet's font has none, and the
// space a browser makes up for it is not in the PDF's text).
function paragraph(className: string, text: string): HTMLParagraphElement {
  const p = document.createElement("p");
  p.className = className;
  text.split("\u202F").forEach((part, i) => {
    if (i) {
      const narrow = document.createElement("span");
      narrow.className = "schmal";
      narrow.textContent = "\u202F";
      p.appendChild(narrow);
    }
    p.appendChild(document.createTextNode(part));
  });
  return p;
}

// The print page of `sheet`: one text area of A4 per page, laid out with
// the room after each question as the desktop leaves it (less where the
// questions would run into the footnote, by the core's rule). Returns the
// German reason why the sheet is not printed, or null.
export function buildPrintPage(core: Core, sheet: Sheet, timeUpwards: boolean, family: string): string | null {
  let holder = document.getElementById("Arbeitsblattseite");
  if (!holder) {
    holder = document.createElement("div");
    holder.id = "Arbeitsblattseite";
    holder.setAttribute("aria-hidden", "true");
    document.body.appendChild(holder);
  }
  holder.replaceChildren();
  holder.style.fontFamily = family;
  const font = new SheetFont(family);
  for (const page of sheet.pages) {
    const blatt = document.createElement("section");
    blatt.className = "blatt";
    blatt.appendChild(paragraph("titel", page.title));
    for (const line of page.head) blatt.appendChild(paragraph("kopf", line));
    blatt.insertAdjacentHTML("beforeend", sheetDiagramSvg(page.scene, timeUpwards, kAreaWidthMm, font));
    const questions = page.lines.map((line) => blatt.appendChild(paragraph("frage", line)));
    const footnote = blatt.appendChild(paragraph("fussnote", sheet.footnote));
    holder.appendChild(blatt);
    // After each question as much room as the gap times its own height, and 1 mm.
    const origin = blatt.getBoundingClientRect().top;
    const mm = (px: number) => px / kPxPerMm;
    const heights = questions.map((q) => mm(q.getBoundingClientRect().height));
    const top = questions.length ? mm(questions[0].getBoundingClientRect().top - origin) : 0;
    const footnoteTop = mm(footnote.getBoundingClientRect().top - origin);
    const fit = core.fittedLineGap(heights, top, footnoteTop, page.lineGap, 1);
    if (fit.refusal !== undefined || fit.gap === undefined) {
      holder.replaceChildren();
      return fit.refusal ?? "";
    }
    questions.forEach((q, i) => (q.style.marginBottom = `${(heights[i] * fit.gap! + 1).toFixed(3)}mm`));
  }
  return null;
}

let printTitle: string | null = null;

// The worksheet stays the print page until printing is over.
function endPrint(): void {
  if (document.body.dataset.druck !== "arbeitsblatt") return;
  delete document.body.dataset.druck;
  if (printTitle !== null) document.title = printTitle;
  printTitle = null;
}

// Makes the sheet the print page and prints it; a refused sheet gives the
// desktop's warning instead. Resolves when the warning is closed or the
// print has been started.
export async function printWorksheet(src: FigureSource, kind: number, hints: boolean, group: number): Promise<void> {
  const sheet = sheetOf(src, kind, hints, group);
  if (sheet.refusal) {
    endPrint();
    await showDialog("ArbeitsblattWarnung", "Warnung", [sheet.refusal], "OK", "alertdialog");
    return;
  }
  const family = `${src.form.layout.diagram.fontFamily}, Arimo, Liberation Sans, sans-serif`;
  const tooLong = buildPrintPage(src.core, sheet, src.form.layout.program !== 2, family);
  if (tooLong !== null) {
    endPrint();
    await showDialog("ArbeitsblattWarnung", "Warnung", [tooLong], "OK", "alertdialog");
    return;
  }
  // The PDF the browser saves takes the page's title, as the desktop's sheet does.
  if (printTitle === null) printTitle = document.title;
  document.title = sheet.title;
  document.body.dataset.druck = "arbeitsblatt";
  window.print();
}

// "Arbeitsblatt speichern …": the desktop's choices, their defaults and texts.
export function worksheetDialog(src: FigureSource): void {
  const active = document.activeElement as HTMLElement | null;
  // Back to where the focus was; from the menu, to the menu's title.
  const back = !active || active === document.body || active.closest("[role=menu]") ? document.getElementById("Datei1") : active;
  const d = document.createElement("dialog");
  d.id = "ArbeitsblattDialog";
  d.setAttribute("aria-labelledby", "ArbeitsblattTitel");
  const first = firstKind(src);
  d.innerHTML = `
    <h2 id="ArbeitsblattTitel">Arbeitsblatt speichern</h2>
    <div class="zeile">
      <label for="fileTypeCombo">Arbeitsblatt:</label>
      <select id="fileTypeCombo">${kKinds.map((k, i) => `<option value="${i}"${i === first ? " selected" : ""}>${k}</option>`).join("")}</select>
      <label for="GruppeCombo">Gruppe:</label>
      <select id="GruppeCombo">${kGroups.map((g, i) => `<option value="${i}">${g}</option>`).join("")}</select>
    </div>
    <label><input type="checkbox" id="FormelhilfenCheck"> Formelhilfen</label>
    <p class="hinweis" id="ArbeitsblattHinweis">Der Browser druckt das Arbeitsblatt oder speichert es als PDF.</p>
    <div class="knoepfe"><button type="button" id="SpeichernBtn">Speichern</button>
      <button type="button" id="AbbrechenBtn">Abbrechen</button></div>`;
  d.setAttribute("aria-describedby", "ArbeitsblattHinweis");
  document.body.appendChild(d);
  const value = (id: string) => Number((d.querySelector(`#${id}`) as HTMLSelectElement).value);
  const close = () => {
    d.close();
    d.remove();
    back?.focus();
  };
  // Escape cancels, as the dialog's close box.
  d.addEventListener("close", () => d.isConnected && close());
  d.querySelector("#AbbrechenBtn")!.addEventListener("click", close);
  const accept = () => {
    const kind = value("fileTypeCombo");
    const group = value("GruppeCombo");
    const hints = (d.querySelector("#FormelhilfenCheck") as HTMLInputElement).checked;
    close();
    void printWorksheet(src, kind, hints, group);
  };
  d.querySelector("#SpeichernBtn")!.addEventListener("click", accept);
  // Enter accepts, as the dialog's default button, except on a button.
  d.addEventListener("keydown", (ev) => {
    if (ev.key === "Enter" && !(ev.target instanceof HTMLButtonElement)) {
      ev.preventDefault();
      accept();
    }
  });
  d.showModal();
  (d.querySelector("#fileTypeCombo") as HTMLElement).focus();
}

export function installWorksheet(): void {
  addStyle(STYLE);
  window.addEventListener("afterprint", endPrint);
}

// Another print (the figure's) takes the print page back.
export const endWorksheetPrint = endPrint;
