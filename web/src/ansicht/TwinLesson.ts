// "Zwillingsparadoxon" (Zwillinge1): the panel ZwillingeBox, whose fields
// follow the window's v, k and T at once; "Reise zeichnen" draws Zweistein's
// journey into the diagram, its switch draws his own flashes too and redraws
// a journey shown; a turn or meeting beyond the diagram is warned of.
import { Core, LessonDrawn } from "../Core";
import { Form1, ShownView } from "../Form1";
import { drawLesson } from "./LessonDraw";
import { ToolPanel } from "./ToolPanel";
import { View, viewClosed } from "./Views";

export class TwinLesson implements View {
  private panel: ToolPanel | null = null;
  readonly shown: ShownView;
  private button!: HTMLButtonElement;

  constructor(
    private readonly form: Form1,
    private readonly core: Core,
  ) {
    const self = this;
    this.shown = {
      id: "Zwillinge1",
      code: "zwillinge",
      title: "Zwillingsparadoxon",
      get button() {
        return self.ensurePanel().element("ReiseBtn")!;
      },
      results: () => this.fields().results,
    };
    form.fieldsChanged.push(() => this.panel && this.update());
  }

  setOn(on: boolean): void {
    if (on) this.ensurePanel().show();
    else this.panel?.hide();
  }

  // The panel, made hidden the first time it is needed.
  ensurePanel(): ToolPanel {
    if (this.panel) return this.panel;
    const box = this.form.layout.toolWindows.ZwillingeBox;
    const panel = new ToolPanel(this.form, box, { onClose: () => viewClosed("Zwillinge1") });
    this.panel = panel;
    this.button = panel.element("ReiseBtn") as HTMLButtonElement;
    this.button.addEventListener("click", () => void this.draw());
    // The switch redraws a journey already shown.
    panel.element("ZweisteinBlitzeBox")!.addEventListener("change", () => {
      if (this.form.lastView === this.shown) void this.draw();
    });
    this.update();
    return panel;
  }

  private fields(): LessonDrawn {
    const { v, k, T } = this.form.values;
    return this.core.twinFields(v, k, T);
  }

  private write(fields: Record<string, string>): void {
    const panel = this.ensurePanel();
    for (const [id, text] of Object.entries(fields)) {
      const e = panel.element(id);
      if (e instanceof HTMLInputElement) e.value = text;
      else if (e) e.textContent = text;
    }
  }

  // The fields for the window's v, k and T.
  update(): void {
    this.write(this.fields().fields);
  }

  // "Reise zeichnen", with v, k and T of the window's fields.
  async draw(): Promise<void> {
    this.ensurePanel();
    const flashes = (this.panel!.element("ZweisteinBlitzeBox") as HTMLInputElement).checked;
    await drawLesson(
      this.form,
      this.core,
      this.shown,
      6,
      (v, k, T) => this.core.twinDraw(v, k, T, flashes),
      (fields) => this.write(fields),
    );
  }
}
