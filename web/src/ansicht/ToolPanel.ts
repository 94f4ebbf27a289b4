// A tool window of the menu "Ansicht" as a panel of the page: every control of
// the desktop's window at its place, with its object name as id, in the
// window's Tab order; its title as a heading and a close button. Non-modal:
// the page stays usable beside it. Escape or the close button closes it, the
// focus going back to where it was before it came into the panel. Placed
// beside or over the diagram, never over the window's bars, their fields or
// the menu bar, and clear of the other panels where there is room.
import { buttonElement, fieldElement, labelElement, styleText } from "../ControlElements";
import { focusBeforeMenu } from "../datei/Menu";
import { Form1, kMenuHeight } from "../Form1";
import { Control, Rect, ToolWindow } from "../Layout";
import { Slider } from "../Slider";
import { Box, placeClearOf } from "./Placement";

// The title bar's height, in the window's pixels.
export const kTitleHeight = 22;
// What of the main window a panel never covers: the bars and their fields.
const kKeepClear = ["vScroll", "kScroll", "TScroll", "vEDit", "lumiquotEdit", "TEDit"];
const kGap = 8;

export interface ToolPanelOptions {
  // The user closed the panel (close button or Escape).
  onClose?: () => void;
  // A scroll bar's value as its field writes it (for assistive technology),
  // and its change handler.
  valueText?: (bar: string, position: number) => string;
  onSlide?: (bar: string, position: number) => void;
}

const shownPanels = new Set<ToolPanel>();

export class ToolPanel {
  readonly root: HTMLDivElement;
  readonly sliders = new Map<string, Slider>();
  private readonly client: HTMLDivElement;
  private readonly placed: { e: HTMLElement; r: Rect; fontPx: number }[] = [];
  private readonly elements = new Map<string, HTMLElement>();
  private back: HTMLElement | null = null;
  private scale = 1;

  constructor(
    private readonly form: Form1,
    readonly box: ToolWindow,
    private readonly options: ToolPanelOptions = {},
  ) {
    const name = box.name;
    const root = document.createElement("div");
    root.id = name;
    root.className = "toolpanel";
    root.setAttribute("role", "dialog");
    root.setAttribute("aria-modal", "false");
    root.hidden = true;
    root.style.background = box.windowBg;
    const bar = document.createElement("div");
    bar.className = "toolpanel-title";
    const heading = document.createElement("h2");
    heading.id = `${name}Titel`;
    heading.textContent = box.title;
    root.setAttribute("aria-labelledby", heading.id);
    const close = document.createElement("button");
    close.type = "button";
    close.id = `${name}Schliessen`;
    close.className = "toolpanel-close";
    close.textContent = "×";
    close.setAttribute("aria-label", "Schließen");
    close.addEventListener("click", () => this.close());
    bar.append(heading);
    this.client = document.createElement("div");
    this.client.className = "toolpanel-client";
    // The close button after the controls: the last stop, as a title bar's
    // button is none on the desktop.
    root.append(bar, this.client, close);
    this.root = root;

    // Non-focusable controls first, then the stops in the window's Tab order.
    const stops = new Set(box.tabOrder);
    const byName = new Map(box.controls.map((c) => [c.name, c]));
    for (const c of box.controls) if (!stops.has(c.name)) this.add(c);
    for (const n of box.tabOrder) {
      const c = byName.get(n);
      if (c) this.add(c);
    }
    root.addEventListener("keydown", (ev) => {
      if (ev.key === "Escape" && !ev.ctrlKey && !ev.altKey && !ev.shiftKey) {
        ev.preventDefault();
        this.close();
      }
    });
    // Where the focus goes back to: where it was before it came in.
    root.addEventListener("focusin", (ev) => {
      const from = ev.relatedTarget as HTMLElement | null;
      // Within the panel, or back from a box it opened (a warning): no new way back.
      if (from && (root.contains(from) || from.closest("dialog"))) return;
      this.back = from && !from.closest("[role=menu]") ? from : focusBeforeMenu();
    });
    // Moved by its title bar (mouse, pen or finger); then kept where it was
    // left, inside the view, as the desktop keeps a tool window.
    bar.style.touchAction = "none";
    bar.addEventListener("pointerdown", (ev) => {
      if (ev.button !== 0) return;
      const r = root.getBoundingClientRect();
      const dx = ev.clientX - r.left, dy = ev.clientY - r.top;
      bar.setPointerCapture(ev.pointerId);
      const move = (e: PointerEvent) => {
        this.moved = true;
        this.moveTo(e.clientX - dx, e.clientY - dy);
      };
      const stop = () => {
        bar.removeEventListener("pointermove", move);
        bar.removeEventListener("pointerup", stop);
        bar.removeEventListener("pointercancel", stop);
      };
      bar.addEventListener("pointermove", move);
      bar.addEventListener("pointerup", stop);
      bar.addEventListener("pointercancel", stop);
    });
    document.body.appendChild(root);
    form.resized.push(() => this.shown && this.place());
  }

  private moved = false;

  // Its top-left corner at (x, y), kept inside the view.
  private moveTo(x: number, y: number): void {
    const r = this.root.getBoundingClientRect();
    const w = document.documentElement.clientWidth, h = document.documentElement.clientHeight;
    this.root.style.left = `${Math.max(0, Math.min(x, w - r.width))}px`;
    this.root.style.top = `${Math.max(0, Math.min(y, h - r.height))}px`;
  }

  private add(c: Control): void {
    let e: HTMLElement;
    switch (c.class) {
      case "TScrollBar":
      case "QScrollBar": {
        const s = new Slider(
          c.name,
          { min: c.min!, max: c.max!, singleStep: c.singleStep!, pageStep: c.pageStep!, value: c.value! },
          (p) => this.options.valueText?.(c.name, p) ?? String(p),
          (p) => this.options.onSlide?.(c.name, p),
        );
        this.sliders.set(c.name, s);
        e = s.element;
        break;
      }
      case "TSingEdit":
      case "QLineEdit": {
        e = fieldElement(c);
        break;
      }
      case "QPushButton": {
        e = buttonElement(c);
        break;
      }
      case "QCheckBox": {
        // The box itself carries the id; its text is its label.
        const label = document.createElement("label");
        label.className = "checkbox";
        const input = document.createElement("input");
        input.type = "checkbox";
        input.id = c.name;
        input.checked = !!c.checked;
        this.describe(input, c);
        label.append(input, document.createTextNode(c.text ?? ""));
        this.elements.set(c.name, input);
        this.placed.push({ e: label, r: c.rect, fontPx: c.fontPx });
        label.style.color = c.fg;
        if (c.hidden) label.hidden = true;
        this.client.appendChild(label);
        return;
      }
      case "QFrame": {
        e = document.createElement("div");
        e.className = "bevel";
        break;
      }
      default: {
        e = labelElement(c);
        break;
      }
    }
    e.id = c.name;
    e.style.color = c.fg;
    if (c.class !== "QLabel" && c.class !== "QFrame") {
      e.style.background = c.bg;
      this.describe(e, c);
    }
    styleText(e, c);
    this.elements.set(c.name, e);
    this.placed.push({ e, r: c.rect, fontPx: c.fontPx });
    this.client.appendChild(e);
  }

  // The desktop's accessible name and description.
  private describe(e: HTMLElement, c: Control): void {
    if (c.a11yName) e.setAttribute("aria-label", c.a11yName);
    if (c.a11yDescription) e.setAttribute("aria-description", c.a11yDescription);
  }

  element(id: string): HTMLElement | null {
    return this.elements.get(id) ?? null;
  }

  get shown(): boolean {
    return !this.root.hidden;
  }

  // Shows the panel at its place. From a menu the focus comes into it (to
  // its first stop); by a shortcut or the address it stays where it is.
  show(): void {
    const fromMenu = !!(document.activeElement as HTMLElement | null)?.closest?.("[role=menu]");
    if (this.shown) {
      if (fromMenu) this.focusFirst();
      return;
    }
    this.root.hidden = false;
    shownPanels.add(this);
    this.place();
    if (fromMenu) this.focusFirst();
  }

  hide(): void {
    if (!this.shown) return;
    const had = this.root.contains(document.activeElement);
    this.root.hidden = true;
    shownPanels.delete(this);
    if (had) (this.back?.isConnected ? this.back : document.getElementById("MinKS"))?.focus();
  }

  // The first of its stops that takes the focus.
  focusFirst(): void {
    const first = this.root.querySelector<HTMLElement>(
      ".toolpanel-client button, .toolpanel-client input, .toolpanel-client [tabindex='0']",
    );
    (first ?? this.root.querySelector<HTMLElement>(".toolpanel-close"))?.focus();
  }

  private close(): void {
    this.hide();
    this.options.onClose?.();
  }

  // The panel's size and place at the window's scale.
  place(): void {
    const form = this.form;
    const s = Number(form.root.style.getPropertyValue("--s")) || 1;
    this.scale = s;
    const root = this.root;
    root.style.setProperty("--s", String(s));
    const w = this.box.clientSize.w * s, h = (this.box.clientSize.h + kTitleHeight) * s;
    root.style.width = `${w}px`;
    root.style.height = `${h}px`;
    root.style.fontSize = `${form.layout.fontPx * s}px`;
    this.client.style.top = `${kTitleHeight * s}px`;
    for (const { e, r, fontPx } of this.placed) {
      e.style.left = `${r.x * s}px`;
      e.style.top = `${r.y * s}px`;
      e.style.width = `${r.w * s}px`;
      e.style.height = `${r.h * s}px`;
      e.style.fontSize = `${fontPx * s}px`;
    }
    const f = form.root.getBoundingClientRect();
    const inWindow = (r: Rect): Box => ({
      x: f.left + r.x * s,
      y: f.top + (kMenuHeight + r.y) * s,
      w: r.w * s,
      h: r.h * s,
    });
    const byName = new Map(form.layout.controls.map((c) => [c.name, c]));
    const keep: Box[] = [];
    for (const n of kKeepClear) {
      const c = byName.get(n);
      if (c) keep.push(inWindow(c.rect));
    }
    // The menu bar's titles.
    const titles = Array.from(document.querySelectorAll<HTMLElement>("#MainMenu1 > button"));
    if (titles.length) {
      const a = titles[0].getBoundingClientRect(), b = titles[titles.length - 1].getBoundingClientRect();
      keep.push({ x: a.left, y: a.top, w: b.right - a.left, h: Math.max(a.height, kMenuHeight * s) });
    }
    const others: Box[] = [];
    const panel1 = byName.get("Panel1");
    if (panel1) others.push(inWindow(panel1.rect));
    for (const p of shownPanels) {
      if (p === this) continue;
      const r = p.root.getBoundingClientRect();
      others.push({ x: r.left, y: r.top, w: r.width, h: r.height });
    }
    if (this.moved) {
      // Where its user left it, brought back inside the view.
      this.moveTo(parseFloat(root.style.left) || 0, parseFloat(root.style.top) || 0);
      return;
    }
    const main = { x: f.left, y: f.top, w: f.width, h: f.height };
    const area = { x: 0, y: 0, w: document.documentElement.clientWidth, h: document.documentElement.clientHeight };
    const [x, y] = placeClearOf(main, w, h, area, kGap * s, keep, others);
    root.style.left = `${x}px`;
    root.style.top = `${y}px`;
  }

  get pageScale(): number {
    return this.scale;
  }
}

// The panels shown now, in the order they were opened.
export function openPanels(): ToolPanel[] {
  return Array.from(shownPanels);
}
