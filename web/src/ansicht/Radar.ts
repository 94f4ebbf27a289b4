// "Radar-Lichtwege" (RadarLichtwege1): the panel RadarBox, whose three fields
// give both observers' radar times of the event under the pointer (or the
// keyboard's crosshair), and both observers' light paths to it drawn over the
// diagram, never into its picture; gone when the pointer leaves the diagram or
// the event lies outside the plot area. Empty until the pointer first moves.
import { Core } from "../Core";
import { Form1 } from "../Form1";
import { ToolPanel } from "./ToolPanel";
import { View, viewClosed } from "./Views";

const kFields = ["RadarEinsteinEdit", "RadarZweisteinEdit", "RadarProduktEdit"] as const;

export class Radar implements View {
  private panel: ToolPanel | null = null;
  private on = false;
  // The light paths' device pixels [x, y, 0xRRGGBB, …], drawn at
  // pathsRatio for the pointer's pixel `at`.
  private paths: number[] = [];
  private pathsRatio = 1;
  private at: [number, number] | null = null;

  constructor(
    private readonly form: Form1,
    private readonly core: Core,
  ) {
    form.pointerMoved.push((x, y) => (this.on ? this.moved(x, y) : undefined));
    form.diagram.canvas.addEventListener("pointerleave", () => this.hidePaths());
    form.diagram.overlays.push((o, ratio) => this.paint(o, ratio));
  }

  setOn(on: boolean): void {
    this.on = on;
    if (on) {
      const panel = this.ensurePanel();
      for (const id of kFields) this.field(id).value = "";
      panel.show();
    } else {
      this.hidePaths();
      this.panel?.hide();
    }
  }

  private ensurePanel(): ToolPanel {
    if (this.panel) return this.panel;
    const box = this.form.layout.toolWindows.RadarBox;
    this.panel = new ToolPanel(this.form, box, { onClose: () => viewClosed("RadarLichtwege1") });
    return this.panel;
  }

  private field(id: string): HTMLInputElement {
    return this.ensurePanel().element(id) as HTMLInputElement;
  }

  // The radar of the event at pixel (x, y); its lines for the crosshair's words.
  private moved(x: number, y: number): string[] {
    const r = this.core.radar(x, y, this.form.field("vEDit"));
    for (const id of kFields) this.field(id).value = r[id];
    this.paths = r.pixels;
    this.at = [x, y];
    this.pathsRatio = this.form.diagram.devicePixelRatio();
    this.form.diagram.paintOverlay();
    this.form.diagram.canvas.dataset.radarPaths = String(this.paths.length / 3);
    return kFields.map((id) => r[id]);
  }

  private hidePaths(): void {
    if (!this.paths.length) return;
    this.paths = [];
    this.form.diagram.paintOverlay();
    this.form.diagram.canvas.dataset.radarPaths = "0";
  }

  // The paths' device pixels, as the desktop's painter gives them at the
  // picture's ratio (the core draws them at that ratio).
  private paint(o: CanvasRenderingContext2D, r: number): void {
    const p = this.paths;
    if (p.length && r !== this.pathsRatio && this.at) {
      // The ratio changed since the paths were drawn: drawn again at it.
      this.paths = this.core.radar(this.at[0], this.at[1], this.form.field("vEDit")).pixels;
      this.pathsRatio = r;
    }
    const q = this.paths;
    for (let i = 0; i < q.length; i += 3) {
      o.fillStyle = "#" + q[i + 2].toString(16).padStart(6, "0");
      o.fillRect(q[i], q[i + 1], 1, 1);
    }
  }
}
