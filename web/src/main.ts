// Lumiquot im Browser: the page of lumiquot1 (index.html) or, with ?version=2,
// of lumiquot2. The address takes the command line's options v or k, T and
// show; a bad one is reported in German and the window starts as it starts.
import { Core } from "./Core";
import { installExtras } from "./extras";
import { showDialog } from "./Dialogs";
import { Form1, kMenuHeight } from "./Form1";
import { Layout } from "./Layout";
import { showCode, showCodeNames } from "./ansicht/Views";

declare global {
  interface Window {
    LUMIQUOT_LAYOUTS: Record<string, Layout>;
    lumiquot?: { form: Form1; ratio: () => number; textCells: () => number[][]; errors: string[] };
  }
}

// The address's options as the command line's arguments.
function optionArguments(params: URLSearchParams): string[] {
  const args: string[] = [];
  for (const key of ["v", "k", "T", "u", "show"]) for (const value of params.getAll(key)) args.push(`--${key}`, value);
  return args;
}

async function main(): Promise<void> {
  const params = new URLSearchParams(location.search);
  const errors: string[] = [];
  let version = params.get("version") ?? "1";
  if (version !== "1" && version !== "2") {
    errors.push(`version: „${version}“ ist kein Programm; erlaubt: 1 (Zeit nach oben) oder 2 (Zeit nach rechts).`);
    version = "1";
  }
  const layout = window.LUMIQUOT_LAYOUTS[version];
  document.title = layout.title;
  const core = await Core.load();
  const form = new Form1(core, layout);
  const seite = document.getElementById("Seite")!;
  seite.setAttribute("aria-label", version === "2" ? "Lumiquot (Zeit nach rechts)" : "Lumiquot (Zeit nach oben)");
  seite.append(form.root, form.diagramHolder);

  let ratio = 1;
  const fit = () => {
    const W = layout.clientSize.w, H = layout.clientSize.h + kMenuHeight;
    // The whole window visible, scaled as one; never larger than it is.
    const s = Math.min(1, window.innerWidth / W, window.innerHeight / H);
    const dpr = window.devicePixelRatio || 1;
    // A scale whose diagram covers whole device pixels at its place.
    form.place(s);
    form.diagram.setScale(s);
    if (s * dpr !== ratio || !form.diagram.canvas.width) {
      ratio = s * dpr;
      form.diagram.setRatio(ratio);
    }
    const c = form.diagram.canvas;
    c.style.width = `${c.width / dpr}px`;
    c.style.height = `${c.height / dpr}px`;
    const o = form.diagram.overlayElement;
    o.style.width = c.style.width;
    o.style.height = c.style.height;
    form.placeDiagram(s, dpr);
  };

  const options = core.parseOptions(optionArguments(params));
  if (options.error) errors.push(options.error);
  form.start();
  fit();
  window.addEventListener("resize", fit);
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener?.("change", fit);

  let pressed: Promise<void> = Promise.resolve();
  // A view's drawing (show codes beyond the buttons'), once the views are there.
  let viewShow: (() => Promise<void>) | null = null;
  if (!options.error) {
    const set = (bar: string, p: number | null | undefined) => {
      // As the command line moves a bar: its fields written also when it
      // stands there already (T = 1 writes 1.0000, not the stored 2.0000).
      if (p !== null && p !== undefined) form.sliders.get(bar)!.moveTo(p);
    };
    set("vScroll", options.v);
    set("kScroll", options.k);
    set("TScroll", options.T);
    if (params.has("show")) {
      const show = options.show ?? 2;
      // Ready once drawn, while a warning may still be open.
      if (show <= 5) pressed = form.press(show);
      else viewShow = () => {
        const view = showCode(show);
        if (view) return view.open({ u: options.u ?? null });
        const codes = ["ks", "w2", "zeichne", "gz", "go", "ks2", ...showCodeNames()].join(", ");
        errors.push(`show: Die Zeichnung „${params.get("show")}“ zeigt die Seite noch nicht; erlaubt: ${codes}.`);
        return Promise.resolve();
      };
    }
  }
  // The address follows the setting, so that a reload or a copied link shows
  // the same drawing: the bar that set v and k, T, and the last drawing, in the
  // command line's grid ("0.52", "2.0"); one history entry, replaced. A view's
  // drawing adds its show code and what it sets (Dreistein's u).
  const codes = ["ks", "w2", "zeichne", "gz", "go", "ks2"];
  form.changed = () => {
    const q = new URLSearchParams();
    if (version === "2") q.set("version", "2");
    // Only a bar that wrote its fields: an untouched one's position does not
    // stand for the stored text its field shows at start.
    const bar = form.speedBar === 1 ? "kScroll" : "vScroll";
    if (form.barsMoved.has(form.speedBar))
      q.set(form.speedBar === 1 ? "k" : "v", (form.sliders.get(bar)!.position / 100).toFixed(2));
    if (form.barsMoved.has(2)) q.set("T", (form.sliders.get("TScroll")!.position / 10).toFixed(1));
    const [button] = form.lastDrawing;
    if (button >= 0) q.set("show", codes[button]);
    else if (form.lastView) {
      for (const [key, value] of Object.entries(form.lastView.address?.() ?? {})) q.set(key, value);
      q.set("show", form.lastView.code);
    }
    try {
      history.replaceState(null, "", `${location.pathname}?${q.toString()}`);
    } catch {
      // Some browsers keep the address of a page opened from disk.
    }
  };
  window.lumiquot = { form, ratio: () => ratio, textCells: () => form.diagram.textCells(), errors };
  performance.mark("lumiquot-ready");
  installExtras(form, core, () => ratio);
  if (viewShow) pressed = viewShow();
  document.body.dataset.ready = "true";
  await pressed;
  for (const e of errors) await showDialog("Adressfehler", "Lumiquot", [e], "OK", "alertdialog");
}

void main();
