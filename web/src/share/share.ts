// Datei › "Link teilen" and "Als QR-Code zeigen": the address of the setting
// (the page writes it into the address as the setting changes) copied to the clipboard or shown as a QR code to scan.
import { qrSvg } from "./qr";
import { addStyle } from "./ui";

const STYLE = `
#QrDialog { max-width: 96vw; max-height: 96vh; padding: 1rem 1.25rem; border: 1px solid #808080;
  font: 14px sans-serif; }
#QrDialog::backdrop { background: rgba(0, 0, 0, 0.6); }
#QrDialog .qr-inhalt { display: flex; flex-wrap: wrap; gap: 1rem; align-items: flex-start; }
#QrBild { width: min(78vh, 78vw); height: min(78vh, 78vw); image-rendering: pixelated;
  background: #fff; }
#QrDialog .qr-text { max-width: 22rem; }
#QrDialog .qr-link { word-break: break-all; font-family: monospace; }
#QrDialog .qr-hinweis { border-left: 4px solid #c08000; padding-left: 0.5rem; }
#LinkFeld { width: min(40rem, 90vw); }
`;

let dialog: HTMLDialogElement | null = null;

function qrDialog(): HTMLDialogElement {
  if (dialog) return dialog;
  dialog = document.createElement("dialog");
  dialog.id = "QrDialog";
  dialog.setAttribute("aria-labelledby", "QrTitel");
  dialog.innerHTML = `
    <h2 id="QrTitel">Link als QR-Code</h2>
    <div class="qr-inhalt">
      <img id="QrBild" alt="">
      <div class="qr-text">
        <p>Mit der Kamera eines Tablets oder Telefons scannen: Der Code öffnet diese
          Zeichnung mit denselben Werten.</p>
        <p class="qr-link" id="QrLink"></p>
        <p class="qr-hinweis" id="QrHinweis" hidden>Die Seite ist von der Festplatte
          geöffnet, der Code nennt also eine Datei dieses Rechners. Schülerinnen und
          Schüler können ihn erst öffnen, wenn die Seite auf einem Webserver liegt,
          etwa dem der Schule.</p>
        <p><button type="button" id="QrSchliessen">Schließen</button></p>
      </div>
    </div>`;
  document.body.appendChild(dialog);
  dialog.querySelector("#QrSchliessen")!.addEventListener("click", () => dialog!.close());
  return dialog;
}

// Shows the link as a QR code, large: a projected code must be read from the
// back of a classroom.
export function showQrCode(): void {
  const link = location.href;
  const d = qrDialog();
  const img = d.querySelector("#QrBild") as HTMLImageElement;
  img.alt = "QR-Code des Links " + link;
  img.src = "data:image/svg+xml;charset=utf-8," + encodeURIComponent(qrSvg(link));
  d.querySelector("#QrLink")!.textContent = link;
  (d.querySelector("#QrHinweis") as HTMLElement).hidden = location.protocol !== "file:";
  if (!d.open) d.showModal();
  (d.querySelector("#QrSchliessen") as HTMLElement).focus();
}

let linkDialog: HTMLDialogElement | null = null;

// Where the clipboard is refused: the link selected in a field, to copy by hand.
function showLinkField(link: string): void {
  if (!linkDialog) {
    linkDialog = document.createElement("dialog");
    linkDialog.id = "LinkDialog";
    linkDialog.setAttribute("aria-labelledby", "LinkTitel");
    linkDialog.innerHTML = `
      <h2 id="LinkTitel">Link teilen</h2>
      <p id="LinkErklaerung">Der Browser lässt die Seite nicht in die Zwischenablage
        schreiben. Der Link ist markiert; Strg+C (auf dem Mac ⌘+C) kopiert ihn.</p>
      <p><input id="LinkFeld" type="text" readonly aria-describedby="LinkErklaerung"
        aria-labelledby="LinkTitel"></p>
      <p><button type="button" id="LinkSchliessen">Schließen</button></p>`;
    document.body.appendChild(linkDialog);
    linkDialog.querySelector("#LinkSchliessen")!.addEventListener("click", () => linkDialog!.close());
  }
  const field = linkDialog.querySelector("#LinkFeld") as HTMLInputElement;
  field.value = link;
  if (!linkDialog.open) linkDialog.showModal();
  field.focus();
  field.select();
}

// Copies the link of the setting to the clipboard.
export async function shareLink(): Promise<void> {
  const link = location.href;
  try {
    await navigator.clipboard.writeText(link);
    announceCopied(link);
  } catch {
    showLinkField(link);
  }
}

let announceCopied: (link: string) => void = () => {};

// The dialogs' style; `announce` tells screen readers.
export function installShare(announce: (title: string, text: string) => void): void {
  addStyle(STYLE);
  announceCopied = (link) => announce("Link teilen", "Link kopiert: " + link);
}
