// "Geschwindigkeitsaddition" (Addition1): the panel AdditionBox with
// Dreistein's speed u relative to Zweistein (uScroll, uEdit); its fields
// follow v, k, T and u at once; "Dreistein zeichnen" draws the three world
// lines and the relayed flash; a reception beyond the diagram is warned of.
import { Core, LessonDrawn } from "../Core";
import { Form1, ShownView } from "../Form1";
import { drawLesson } from "./LessonDraw";
import { ToolPanel } from "./ToolPanel";
import { View, viewClosed } from "./Views";

export class AdditionLesson implements View {
  private panel: ToolPanel | null = null;
  readonly shown: ShownView;

  constructor(
    private readonly form: Form1,
    private readonly core: Core,
  ) {
    const self = this;
    this.shown = {
      id: "Addition1",
      code: "addition",
      title: "Geschwindigkeitsaddition",
      get button() {
        return self.ensurePanel().element("DreisteinBtn")!;
      },
      results: () => this.fields().results,
      address: () => ({ u: (this.position / 100).toFixed(2) }),
    };
    form.fieldsChanged.push(() => this.panel && this.update());
  }

  setOn(on: boolean): void {
    if (on) this.ensurePanel().show();
    else this.panel?.hide();
  }

  ensurePanel(): ToolPanel {
    if (this.panel) return this.panel;
    const box = this.form.layout.toolWindows.AdditionBox;
    const panel = new ToolPanel(this.form, box, {
      onClose: () => viewClosed("Addition1"),
      // The bar's value as its field writes it, as for v.
      valueText: (_bar, p) => this.core.valueText(0, p),
      onSlide: (_bar, p) => {
        this.uField.value = this.core.valueText(0, p);
        this.update();
      },
    });
    this.panel = panel;
    panel.element("DreisteinBtn")!.addEventListener("click", () => void this.draw());
    this.uField.value = this.core.valueText(0, this.position);
    this.update();
    return panel;
  }

  private get uField(): HTMLInputElement {
    return this.panel!.element("uEdit") as HTMLInputElement;
  }

  // Dreistein's speed bar's position (u = position / 100).
  get position(): number {
    return this.ensurePanel().sliders.get("uScroll")!.position;
  }

  setPosition(position: number): void {
    this.ensurePanel().sliders.get("uScroll")!.moveTo(position);
  }

  private fields(): LessonDrawn {
    const { v, k, T } = this.form.values;
    this.ensurePanel();
    return this.core.additionFields(v, k, T, this.uField.value);
  }

  private write(fields: Record<string, string>): void {
    const panel = this.ensurePanel();
    for (const [id, text] of Object.entries(fields)) {
      const e = panel.element(id);
      if (e instanceof HTMLInputElement) e.value = text;
    }
  }

  update(): void {
    this.write(this.fields().fields);
  }

  // "Dreistein zeichnen", with v, k, T of the window's fields and u of the panel's.
  async draw(): Promise<void> {
    this.ensurePanel();
    const u = this.uField.value;
    await drawLesson(
      this.form,
      this.core,
      this.shown,
      7,
      (v, k, T) => this.core.additionDraw(v, k, T, u),
      (fields) => this.write(fields),
    );
  }
}
