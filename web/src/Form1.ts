// The main window in the page: every control of the layout at its place, with
// its object name as id, in the window's Tab order; the scroll bars' change
// handlers, the drawing buttons, the readouts, the warnings, the menu "Hilfe".
import { Buttons, Core, Drawn } from "./Core";
import { Announcer, showDialog } from "./Dialogs";
import { DiagramView } from "./DiagramView";
import { buttonElement, fieldElement, labelElement, styleText } from "./ControlElements";
import { Control, Layout, Rect } from "./Layout";
import { Slider } from "./Slider";

// The menu bar's height above the client area, in the window's pixels.
export const kMenuHeight = 22;

export const kWarnings: Record<number, string[]> = {
  1: ["Lichtblitz wird von Zweistein nicht", "innerhalb des Diagramms empfangen!"],
  2: ["Reflektierter Lichtblitz wird von Einstein nicht", "innerhalb des Diagramms empfangen!"],
};

const kBars = ["vScroll", "kScroll", "TScroll"];

// What a view of the menu "Ansicht" adds to the window's drawing buttons:
// before a press, `intercept` may take it over (true: handled, nothing else
// drawn); after the button's drawing, inside it, `after` may add to the
// picture and give the labels then on it. The picture is drawn again when
// the page's scale changes: `after` is called again then, with the values of
// the press and `again` true. `describe` may give the words for the drawing.
export interface PressValues {
  v: string;
  k: string;
  T: string;
  again: boolean;
}

export interface PressHook {
  intercept?(button: number): boolean;
  after?(button: number, drawn: Drawn, press: PressValues): Drawn | void;
  describe?(button: number, fields: Record<string, string>, warning: number): string | undefined;
}

// A view's own drawing (its panel's button), as the window shows it.
export interface ShownView {
  // Its command ("Zwillinge1") and the address's show code ("zwillinge").
  id: string;
  code: string;
  // The drawing's name in a figure's title ("Zwillingsparadoxon").
  title: string;
  // The panel's button that draws it.
  button: HTMLElement;
  // The results line of a figure's caption, as the panel's fields show them.
  results(): string;
  // What the address holds beside v or k, T and show ({ u: "0.60" }).
  address?(): Record<string, string>;
}

function colorValue(css: string): number {
  // "#rrggbb" as the core's 0x00BBGGRR.
  const n = parseInt(css.slice(1), 16);
  return ((n & 0xff) << 16) | (n & 0xff00) | ((n >> 16) & 0xff);
}

export class Form1 {
  readonly root: HTMLDivElement;
  readonly announcer = new Announcer();
  readonly diagram: DiagramView;
  readonly sliders = new Map<string, Slider>();
  private readonly fields = new Map<string, HTMLInputElement>();
  private readonly placed: { e: HTMLElement; r: Rect; fontPx: number }[] = [];
  private readonly tabs: HTMLButtonElement[] = [];
  private readonly pages: HTMLDivElement[] = [];
  private readonly client: HTMLDivElement;
  private lastButton = -1;
  private lastWarning = 0;
  drawings = 0;
  diagramHolder!: HTMLDivElement;
  private diagramRect!: Rect;
  // How many readouts were written (for the tests, which wait for them).
  readouts = 0;
  // The views' additions to the drawing buttons (see PressHook).
  readonly pressHooks: PressHook[] = [];
  // Called after the window was placed at a new scale (the panels follow).
  readonly resized: ((s: number) => void)[] = [];
  // The view whose drawing the diagram shows (null: a button's or none).
  lastView: ShownView | null = null;
  // Whether the construction shown has the flash train of "Blitzfolge".
  trainShown = false;
  // The buttons of the views' panels that describe their drawing.
  private readonly viewButtons = new Set<HTMLElement>();

  constructor(
    private readonly core: Core,
    readonly layout: Layout,
  ) {
    const L = layout;
    const diagram = L.controls.find((c) => c.name === "MinKS")!;
    core.setup(L.program, diagram.rect.w, diagram.rect.h, L.diagram, colorValue(L.diagram.bg));

    this.root = document.createElement("div");
    this.root.id = "Form1";
    this.root.style.background = L.windowBg;
    this.root.appendChild(this.menuBar());
    this.client = document.createElement("div");
    this.client.id = "ClientArea";
    this.root.appendChild(this.client);

    this.diagram = new DiagramView(core, L.diagram, diagram.rect.w, diagram.rect.h, (x, y, byKey) =>
      this.readout(x, y, byKey),
    );

    // Non-focusable controls first (their order is no stop), then the window's
    // stops in its Tab order, each inside its tab page where it lies on one.
    for (let i = 0; i < L.pages.length; ++i) this.pages.push(this.page(i));
    const stops = new Set(L.tabOrder);
    const byName = new Map(L.controls.map((c) => [c.name, c]));
    for (const c of L.controls) if (!stops.has(c.name)) this.add(c);
    for (const name of L.tabOrder) {
      const c = byName.get(name);
      if (c) this.add(c);
    }
    this.client.appendChild(this.announcer.element);
    this.showPage(L.currentPage);
  }

  private menuBar(): HTMLElement {
    const bar = document.createElement("div");
    bar.id = "MainMenu1";
    bar.setAttribute("role", "menubar");
    bar.setAttribute("aria-label", "Menüleiste");
    const help = this.layout.menus.find((m) => m.name === "Hilfe1");
    if (!help) return bar;
    const title = document.createElement("button");
    title.type = "button";
    title.id = "Hilfe1";
    title.textContent = help.title;
    title.setAttribute("role", "menuitem");
    title.setAttribute("aria-haspopup", "true");
    title.setAttribute("aria-expanded", "false");
    title.tabIndex = -1;
    const list = document.createElement("div");
    list.setAttribute("role", "menu");
    list.setAttribute("aria-label", help.title);
    list.hidden = true;
    const items: HTMLButtonElement[] = [];
    const close = () => {
      list.hidden = true;
      title.setAttribute("aria-expanded", "false");
    };
    for (const item of help.items) {
      const b = document.createElement("button");
      b.type = "button";
      b.id = item.name;
      b.textContent = item.text;
      b.setAttribute("role", "menuitem");
      b.tabIndex = -1;
      b.addEventListener("click", () => {
        close();
        if (item.name === "Erluterung1") window.open("lumiquot.pdf", "_blank");
        else if (item.name === "Info1") this.info();
      });
      items.push(b);
      list.appendChild(b);
    }
    title.addEventListener("click", () => {
      list.hidden = !list.hidden;
      title.setAttribute("aria-expanded", String(!list.hidden));
      if (!list.hidden) items[0]?.focus();
    });
    list.addEventListener("keydown", (ev) => {
      const i = items.indexOf(document.activeElement as HTMLButtonElement);
      if (ev.key === "Escape") {
        close();
        title.focus();
      } else if (ev.key === "ArrowDown" || ev.key === "ArrowUp") {
        ev.preventDefault();
        const n = items.length;
        items[(i + (ev.key === "ArrowDown" ? 1 : n - 1)) % n].focus();
      }
    });
    // F10 and Alt open the menu bar, as on the desktop.
    document.addEventListener("keydown", (ev) => {
      if (ev.key === "F10") {
        ev.preventDefault();
        title.focus();
      }
    });
    bar.append(title, list);
    return bar;
  }

  private page(i: number): HTMLDivElement {
    const L = this.layout;
    const tab = document.createElement("button");
    tab.type = "button";
    tab.id = `TabSheet${i + 1}Tab`;
    tab.className = "tab";
    tab.textContent = L.pages[i];
    tab.setAttribute("role", "tab");
    tab.addEventListener("click", () => this.showPage(i));
    this.tabs.push(tab);
    const page = document.createElement("div");
    page.id = `TabSheet${i + 1}`;
    page.className = "page";
    page.setAttribute("role", "tabpanel");
    page.setAttribute("aria-labelledby", tab.id);
    tab.setAttribute("aria-controls", page.id);
    this.placed.push({ e: page, r: L.pageRect, fontPx: L.fontPx });
    return page;
  }

  private showPage(i: number): void {
    this.tabs.forEach((t, j) => {
      t.setAttribute("aria-selected", String(i === j));
      t.tabIndex = i === j ? 0 : -1;
    });
    this.pages.forEach((p, j) => (p.hidden = i !== j));
  }

  private add(c: Control): void {
    const L = this.layout;
    let e: HTMLElement;
    let r = c.rect;
    if (c.page >= 0) r = { ...r, x: r.x - L.pageRect.x, y: r.y - L.pageRect.y };
    const parent = c.page >= 0 ? this.pages[c.page] : this.client;
    switch (c.class) {
      case "TScrollBar": {
        const bar = kBars.indexOf(c.name);
        const s = new Slider(
          c.name,
          {
            min: c.min!,
            max: c.max!,
            singleStep: c.singleStep!,
            pageStep: c.pageStep!,
            value: c.value!,
          },
          (p) => this.core.valueText(bar, p),
          (p) => this.scrolled(bar, p),
        );
        this.sliders.set(c.name, s);
        e = s.element;
        break;
      }
      case "TSingEdit":
      case "QLineEdit": {
        const input = fieldElement(c);
        this.fields.set(c.name, input);
        e = input;
        break;
      }
      case "QPushButton": {
        const b = buttonElement(c);
        const button = Buttons.indexOf(c.name);
        if (button >= 0) b.addEventListener("click", () => void this.press(button));
        e = b;
        break;
      }
      case "TKoordinatensystem": {
        const holder = document.createElement("div");
        holder.className = "diagram";
        holder.append(this.diagram.canvas, this.diagram.overlayElement);
        this.diagram.canvas.setAttribute("role", "img");
        // Placed by the page on whole device pixels, outside the window's
        // boxes (see placeDiagram); the window's last stop.
        this.diagramHolder = holder;
        this.diagramRect = c.page >= 0 ? c.rect : r;
        this.name(this.diagram.canvas, c);
        this.diagram.canvas.style.background = L.diagram.bg;
        return;
      }
      case "QTabWidget": {
        const frame = document.createElement("div");
        frame.className = "pageframe";
        const bar = L.tabBarRect;
        this.placed.push({ e: frame, r: { x: r.x, y: bar.y + bar.h - 2, w: r.w, h: r.y + r.h - bar.y - bar.h + 2 }, fontPx: c.fontPx });
        this.client.insertBefore(frame, this.client.firstChild);
        const list = document.createElement("div");
        list.id = c.name;
        list.setAttribute("role", "tablist");
        list.setAttribute("aria-label", c.a11yName || "Registerkarten");
        this.tabs.forEach((t, i) => {
          const tr = L.tabRects[i];
          t.style.left = `calc(var(--s) * ${tr.x - bar.x}px)`;
          t.style.width = `calc(var(--s) * ${tr.w}px)`;
          list.appendChild(t);
        });
        list.addEventListener("keydown", (ev) => {
          if (ev.key !== "ArrowLeft" && ev.key !== "ArrowRight") return;
          ev.preventDefault();
          const i = this.tabs.findIndex((t) => t.getAttribute("aria-selected") === "true");
          const n = this.tabs.length;
          const j = (i + (ev.key === "ArrowRight" ? 1 : n - 1)) % n;
          this.showPage(j);
          this.tabs[j].focus();
        });
        this.placed.push({ e: list, r: bar, fontPx: c.fontPx });
        // The pages follow their tab bar, so their stops follow its stop.
        this.client.append(list, ...this.pages);
        return;
      }
      case "QFrame": {
        e = document.createElement("div");
        e.className = c.name === "Panel1" ? "panel" : "bevel";
        break;
      }
      default: {
        e = labelElement(c);
        break;
      }
    }
    e.id = c.name;
    e.style.color = c.fg;
    if (c.class !== "QLabel" && c.class !== "QFrame") e.style.background = c.bg;
    styleText(e, c);
    if (c.class !== "QLabel" && c.class !== "QFrame") this.name(e, c);
    this.placed.push({ e, r, fontPx: c.fontPx });
    parent.appendChild(e);
  }

  // The desktop's accessible name and description.
  private name(e: HTMLElement, c: Control): void {
    if (c.a11yName) e.setAttribute("aria-label", c.a11yName);
    if (c.a11yDescription) e.setAttribute("aria-description", c.a11yDescription);
  }

  // Places every control at the page's scale s (window pixels to CSS pixels).
  place(s: number): void {
    this.root.style.setProperty("--s", String(s));
    this.root.style.width = `${this.layout.clientSize.w * s}px`;
    this.root.style.height = `${(this.layout.clientSize.h + kMenuHeight) * s}px`;
    this.client.style.top = `${kMenuHeight * s}px`;
    for (const { e, r, fontPx } of this.placed) {
      e.style.left = `${r.x * s}px`;
      e.style.top = `${r.y * s}px`;
      e.style.width = `${r.w * s}px`;
      e.style.height = `${r.h * s}px`;
      e.style.fontSize = `${fontPx * s}px`;
    }
    for (const f of this.resized) f(s);
  }

  // The diagram at the window's scale s, its corner on a device pixel of
  // ratio dpr (the page's boxes lie at fractions of pixels), so that each of
  // its pixels is one of the screen's and the lines stay sharp.
  placeDiagram(s: number, dpr: number): void {
    const form = this.root.getBoundingClientRect();
    // Chromium paints such a box at whole CSS pixels, whatever its layout
    // says: the nearest whole CSS pixel that is also a whole device pixel.
    const snap = (v: number) => {
      for (let d = 0; d <= 4; ++d)
        for (const n of [Math.round(v) - d, Math.round(v) + d])
          if (Math.abs(n * dpr - Math.round(n * dpr)) < 1e-9) return n;
      return Math.round(v * dpr) / dpr;
    };
    const r = this.diagramRect;
    const h = this.diagramHolder.style;
    h.left = `${snap(form.left + window.scrollX + r.x * s)}px`;
    h.top = `${snap(form.top + window.scrollY + (kMenuHeight + r.y) * s)}px`;
  }

  field(name: string): string {
    return this.fields.get(name)?.value ?? "";
  }

  setField(name: string, text: string): void {
    const f = this.fields.get(name);
    if (f) f.value = text;
  }

  private scrolled(bar: number, position: number): void {
    for (const [name, text] of Object.entries(this.core.scroll(bar, position))) this.setField(name, text);
    if (bar < 2) this.speedBar = bar;
    this.barsMoved.add(bar);
    for (const f of this.fieldsChanged) f();
    this.changed?.();
  }

  // Called after a bar moved or a drawing was made (the page writes its address).
  changed?: () => void;
  // The bar that set v and k last (0 vScroll, 1 kScroll): the other one's
  // position no longer stands for the fields.
  speedBar = 0;
  // The bars (0 v, 1 k, 2 T) that have written their fields: at start the
  // fields hold the window's stored texts, which no bar position stands for.
  readonly barsMoved = new Set<number>();

  // Draws the start picture (the grid the control draws when it is made).
  start(): void {
    this.diagram.draw(() => this.core.start());
  }

  async press(button: number): Promise<void> {
    for (const h of this.pressHooks) if (h.intercept?.(button)) return;
    const v = this.field("vEDit"), k = this.field("lumiquotEdit"), T = this.field("TEDit");
    let again = false;
    const drawn: Drawn = this.diagram.draw(() => {
      let d = this.core.press(button, v, k, T);
      for (const h of this.pressHooks) d = h.after?.(button, d, { v, k, T, again }) ?? d;
      again = true;
      return d;
    });
    let warning = 0;
    if (drawn.warning !== undefined) {
      // In the order the desktop writes them: cleared, Zweistein's reception,
      // then the reflection and the echo.
      for (const name of ["t_Zweistein", "xEinsteinEdit", "tEinsteinEdit", "T_R_Edit"])
        this.setField(name, (drawn as unknown as Record<string, string>)[name]);
      warning = drawn.warning;
    }
    this.lastButton = button;
    this.lastWarning = warning;
    this.lastView = null;
    if (warning) await showDialog("Warnung", "Warnung", kWarnings[warning], "OK", "alertdialog");
    this.drawn(button, warning);
  }

  private drawn(button: number, warning: number): void {
    const f: Record<string, string> = {};
    for (const n of ["vEDit", "lumiquotEdit", "TEDit", "t_Zweistein", "xEinsteinEdit", "tEinsteinEdit", "T_R_Edit"])
      f[n] = this.field(n);
    let text: string | undefined;
    for (const h of this.pressHooks) text = h.describe?.(button, f, warning) ?? text;
    text ??= this.core.describe(this.layout.program, button, f, warning);
    this.finish(document.getElementById(Buttons[button]), text);
  }

  // The window's own fields' texts for a view's numbers: v, k, T.
  get values(): { v: string; k: string; T: string } {
    return { v: this.field("vEDit"), k: this.field("lumiquotEdit"), T: this.field("TEDit") };
  }

  // A view's drawing: erases and draws the picture by `draw` (in the core),
  // as a drawing button does; the view then says what it drew (viewDrawn).
  drawView(view: ShownView, draw: () => Drawn): Drawn {
    const drawn = this.diagram.draw(draw);
    this.lastButton = -1;
    this.lastWarning = 0;
    this.lastView = view;
    this.trainShown = false;
    this.viewButtons.add(view.button);
    return drawn;
  }

  // After a view's drawing (and its warning): the words for it on the
  // diagram and the view's button, read out at once.
  viewDrawn(view: ShownView, text: string): void {
    this.finish(view.button, text);
  }

  private finish(b: HTMLElement | null, text: string): void {
    this.diagram.canvas.setAttribute("aria-description", text);
    for (const id of Buttons) document.getElementById(id)?.removeAttribute("aria-description");
    for (const v of this.viewButtons) v.removeAttribute("aria-description");
    if (b) {
      b.setAttribute("aria-description", text);
      this.announcer.announce(b.textContent ?? "", text);
    }
    ++this.drawings;
    document.body.dataset.drawings = String(this.drawings);
    this.changed?.();
  }

  // Called after a bar moved and wrote its fields: the views' panels follow them.
  readonly fieldsChanged: (() => void)[] = [];

  // Called at each readout: the pointer's or the crosshair's pixel; what a
  // view gives back is said after the readouts when a key moved the crosshair.
  readonly pointerMoved: ((x: number, y: number, byKey: boolean) => string[] | undefined)[] = [];

  // A view showed a button's own drawing (the last step of "Schrittweise
  // zeichnen" is the plain "Zeichne"): the words and the address as after it.
  shownAs(button: number, warning: number): void {
    this.lastButton = button;
    this.lastWarning = warning;
    this.lastView = null;
    this.drawn(button, warning);
  }

  private readout(x: number, y: number, byKey: boolean): void {
    const [s, s2] = this.core.readout(x, y, this.field("vEDit"));
    this.setField("EreignisEdit", s);
    this.setField("Ereignis2Edit", s2);
    const more: string[] = [];
    for (const f of this.pointerMoved) more.push(...(f(x, y, byKey) ?? []));
    ++this.readouts;
    if (!byKey) return;
    const label = (id: string) => document.getElementById(id)?.textContent ?? "";
    this.announcer.announce("Fadenkreuz", [`${label("Label9")} ${s}`, `${label("Label8")} ${s2}`, ...more].join(". "));
  }

  private info(): void {
    const i = this.layout.info;
    void showDialog("InfoBox", i.title, [i.product, i.version, i.copyright], i.ok, "dialog");
  }

  get lastDrawing(): [number, number] {
    return [this.lastButton, this.lastWarning];
  }
}
