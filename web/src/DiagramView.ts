// The diagram: a canvas whose pixels are the core's picture at the device pixel
// ratio of the page's scale, the labels drawn by the browser at the desktop's
// positions, the readout under the pointer (mouse, pen, finger) and the
// keyboard crosshair (arrows one pixel, with Shift ten, Home the origin).
import { CanvasText, Core, Drawn } from "./Core";
import { Diagram } from "./Layout";

const kArm = 10;

export class DiagramView {
  readonly canvas: HTMLCanvasElement;
  private readonly overlay: HTMLCanvasElement;
  private texts: CanvasText[] = [];
  private ratio = 1;
  private crosshair: [number, number] | null = null;
  // The canvas's box, kept between pointer moves: measuring it (or reading the
  // scroll position) at each move would force the layout that the last readout
  // made stale. The page moves the canvas only when it is fitted (setScale).
  private box: DOMRect | null = null;
  // The last picture's drawing: redrawn whole when the ratio changes.
  private redraw: () => Drawn;

  constructor(
    private readonly core: Core,
    private readonly d: Diagram,
    readonly width: number,
    readonly height: number,
    private readonly moved: (x: number, y: number, byKey: boolean) => void,
  ) {
    this.canvas = document.createElement("canvas");
    this.canvas.id = "MinKS";
    this.canvas.tabIndex = 0;
    this.overlay = document.createElement("canvas");
    this.overlay.className = "overlay";
    this.overlay.setAttribute("aria-hidden", "true");
    this.redraw = () => core.start();

    const at = (ev: PointerEvent): [number, number] => {
      const r = (this.box ??= this.canvas.getBoundingClientRect());
      return [
        Math.floor(((ev.clientX - r.left) * this.width) / r.width),
        Math.floor(((ev.clientY - r.top) * this.height) / r.height),
      ];
    };
    // Measured anew where the pointer comes in or goes down, or the page scrolled.
    this.canvas.addEventListener("pointerenter", () => (this.box = null));
    window.addEventListener("scroll", () => (this.box = null), { capture: true, passive: true });
    this.canvas.addEventListener("pointermove", (ev) => {
      const [x, y] = at(ev);
      if (this.crosshair) this.setCrosshair(x, y);
      this.moved(x, y, false);
    });
    this.canvas.addEventListener("pointerdown", (ev) => {
      this.box = null;
      const [x, y] = at(ev);
      // Keys go on from where the pointer was put down.
      this.setCrosshair(x, y);
      this.moved(x, y, false);
    });
    this.canvas.addEventListener("keydown", (ev) => this.key(ev));
    this.canvas.addEventListener("focus", () => this.paintOverlay());
    this.canvas.addEventListener("blur", () => this.paintOverlay());
  }

  // The device pixel ratio the picture is drawn at (the page's scale times the
  // screen's ratio); the canvas then covers whole device pixels.
  setRatio(ratio: number): void {
    this.ratio = ratio;
    this.core.setRatio(ratio);
    this.show(this.redraw());
  }

  devicePixelRatio(): number {
    return this.ratio;
  }

  // Draws: `draw` erases and draws the picture in the core.
  draw(draw: () => Drawn): Drawn {
    this.redraw = draw;
    const drawn = draw();
    this.show(drawn);
    return drawn;
  }

  // The last picture drawn once more in the core (at its ratio now), not shown.
  drawAgain(): Drawn {
    return this.redraw();
  }

  get cssWidth(): number {
    return this.canvas.width / (this.ratio / this.scale);
  }

  private scale = 1;
  setScale(scale: number): void {
    this.scale = scale;
    this.box = null;
  }

  private show(drawn: Drawn): void {
    const image = this.core.pixels();
    // (Setting a canvas's size, even to the same, clears and reallocates it.)
    for (const c of [this.canvas, this.overlay]) {
      if (c.width !== image.width) c.width = image.width;
      if (c.height !== image.height) c.height = image.height;
    }
    const g = this.canvas.getContext("2d")!;
    g.putImageData(image, 0, 0);
    this.texts = drawn.texts;
    const r = this.ratio;
    g.textBaseline = "alphabetic";
    g.font = `${this.d.fontPx * r}px ${this.d.fontFamily}, Arimo, Liberation Sans, sans-serif`;
    for (const [x, y, text, color, w] of this.texts) {
      // Written as the desktop writes a label: on its own background.
      g.fillStyle = this.d.bg;
      g.fillRect(Math.round(x * r), Math.round(y * r), Math.round(w * r), Math.round(this.d.textHeight * r));
      g.fillStyle = "#" + color.toString(16).padStart(6, "0");
      g.fillText(text, x * r, (y + this.d.ascent) * r);
    }
    this.paintOverlay();
  }

  // The label cells of the picture, logical pixels: [x, y, w, h].
  textCells(): number[][] {
    return this.texts.map(([x, y, , , w]) => [x, y, w, this.d.textHeight]);
  }

  private key(ev: KeyboardEvent): void {
    const step = ev.shiftKey ? 10 : 1;
    const from = this.crosshair ?? this.core.origin();
    let [x, y] = from;
    switch (ev.key) {
      case "ArrowLeft":
        x -= step;
        break;
      case "ArrowRight":
        x += step;
        break;
      case "ArrowUp":
        y -= step;
        break;
      case "ArrowDown":
        y += step;
        break;
      case "Home":
        [x, y] = this.core.origin();
        break;
      default:
        return;
    }
    ev.preventDefault();
    x = Math.max(0, Math.min(this.width - 1, x));
    y = Math.max(0, Math.min(this.height - 1, y));
    this.setCrosshair(x, y);
    this.moved(x, y, true);
  }

  private setCrosshair(x: number, y: number): void {
    this.crosshair = [x, y];
    this.paintOverlay();
  }

  // What the views draw over the picture, after the focus frame and the
  // crosshair (at the device pixel ratio given).
  readonly overlays: ((o: CanvasRenderingContext2D, ratio: number) => void)[] = [];

  // Focus frame, crosshair and the views' drawings: never part of the picture.
  paintOverlay(): void {
    const o = this.overlay.getContext("2d")!;
    o.clearRect(0, 0, this.overlay.width, this.overlay.height);
    this.paintFocus(o);
    for (const f of this.overlays) f(o, this.ratio);
  }

  private paintFocus(o: CanvasRenderingContext2D): void {
    if (document.activeElement !== this.canvas) return;
    const r = this.ratio;
    o.strokeStyle = "#000";
    o.setLineDash([r, r]);
    o.lineWidth = Math.max(1, Math.floor(r));
    o.strokeRect(1.5 * r, 1.5 * r, (this.width - 3) * r, (this.height - 3) * r);
    if (!this.crosshair) return;
    const [x, y] = this.crosshair;
    o.fillStyle = "#000";
    const w = Math.max(1, Math.round(r));
    o.fillRect(Math.round((x - kArm) * r), Math.round(y * r), Math.round((2 * kArm + 1) * r), w);
    o.fillRect(Math.round(x * r), Math.round((y - kArm) * r), w, Math.round((2 * kArm + 1) * r));
  }

  get overlayElement(): HTMLCanvasElement {
    return this.overlay;
  }
}
