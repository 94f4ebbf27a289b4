// A scroll bar of the window as an accessible slider: the value rules of the
// desktop's (range, arrow step, page step), its keys (Left/Up and Right/Down one
// step, Page Up/Down one page, Home/End the ends), its arrows and track for the
// mouse, its thumb dragged by mouse, pen or finger.
export interface SliderRules {
  min: number;
  max: number;
  singleStep: number;
  pageStep: number;
  value: number;
}

export class Slider {
  readonly element: HTMLDivElement;
  private readonly thumb: HTMLDivElement;
  private readonly track: HTMLDivElement;
  private value: number;
  private dragging = false;

  constructor(
    id: string,
    private readonly rules: SliderRules,
    private readonly valueText: (position: number) => string,
    private readonly changed: (position: number) => void,
  ) {
    this.value = rules.value;
    const e = document.createElement("div");
    e.id = id;
    e.className = "scrollbar";
    e.tabIndex = 0;
    e.setAttribute("role", "slider");
    e.setAttribute("aria-orientation", "horizontal");
    e.setAttribute("aria-valuemin", String(rules.min));
    e.setAttribute("aria-valuemax", String(rules.max));
    const less = document.createElement("div");
    less.className = "arrow less";
    const more = document.createElement("div");
    more.className = "arrow more";
    this.track = document.createElement("div");
    this.track.className = "track";
    this.thumb = document.createElement("div");
    this.thumb.className = "thumb";
    this.track.appendChild(this.thumb);
    e.append(less, this.track, more);
    this.element = e;

    e.addEventListener("keydown", (ev) => this.key(ev));
    // A finger's drag is the bar's alone: without this, the browser takes it
    // for the start of a scroll gesture and drops the next tap elsewhere.
    e.addEventListener("touchmove", (ev) => ev.preventDefault(), { passive: false });
    less.addEventListener("pointerdown", (ev) => {
      ev.preventDefault();
      e.focus();
      this.set(this.value - rules.singleStep);
    });
    more.addEventListener("pointerdown", (ev) => {
      ev.preventDefault();
      e.focus();
      this.set(this.value + rules.singleStep);
    });
    this.track.addEventListener("pointerdown", (ev) => {
      ev.preventDefault();
      e.focus();
      if (ev.target === this.thumb) {
        this.dragging = true;
        this.thumb.setPointerCapture(ev.pointerId);
        return;
      }
      const t = this.thumb.getBoundingClientRect();
      if (ev.clientX < t.left) this.set(this.value - rules.pageStep);
      else if (ev.clientX > t.right) this.set(this.value + rules.pageStep);
    });
    this.thumb.addEventListener("pointermove", (ev) => {
      if (!this.dragging) return;
      const r = this.track.getBoundingClientRect();
      const t = this.thumb.getBoundingClientRect();
      const span = r.width - t.width;
      if (span <= 0) return;
      const f = (ev.clientX - r.left - t.width / 2) / span;
      this.set(Math.round(rules.min + f * (rules.max - rules.min)));
    });
    const stop = () => {
      this.dragging = false;
    };
    this.thumb.addEventListener("pointerup", stop);
    this.thumb.addEventListener("pointercancel", stop);
    this.show();
  }

  get position(): number {
    return this.value;
  }

  // Moves to `position` (kept inside the range); the change handler runs when
  // the position changes, as a scroll bar's valueChanged.
  set(position: number): void {
    const p = Math.max(this.rules.min, Math.min(this.rules.max, position));
    if (p === this.value) return;
    this.value = p;
    this.show();
    this.changed(p);
  }

  // Moves to `position` as the desktop's MoveTo: the change handler runs also
  // when the bar stands there already, so that its field is written by its rule.
  moveTo(position: number): void {
    const p = Math.max(this.rules.min, Math.min(this.rules.max, position));
    if (p !== this.value) this.set(p);
    else this.changed(p);
  }

  private key(ev: KeyboardEvent): void {
    const r = this.rules;
    const to: Record<string, number> = {
      ArrowLeft: this.value - r.singleStep,
      ArrowUp: this.value - r.singleStep,
      ArrowRight: this.value + r.singleStep,
      ArrowDown: this.value + r.singleStep,
      PageUp: this.value - r.pageStep,
      PageDown: this.value + r.pageStep,
      Home: r.min,
      End: r.max,
    };
    if (!(ev.key in to) || ev.altKey || ev.ctrlKey || ev.metaKey) return;
    ev.preventDefault();
    this.set(to[ev.key]);
  }

  private show(): void {
    const r = this.rules;
    this.element.setAttribute("aria-valuenow", String(this.value));
    this.element.setAttribute("aria-valuetext", this.valueText(this.value).trim());
    const f = r.max > r.min ? (this.value - r.min) / (r.max - r.min) : 0;
    this.thumb.style.left = `calc(${f} * (100% - var(--thumb)))`;
  }
}
