// "Schrittweise zeichnen" (Schrittweise1, F8): while on, "Zeichne" (or Space
// on the diagram) shows the construction one step a press: 5 steps, or 2 when
// Zweistein does not receive the flash inside the diagram. The first press
// draws the whole construction and keeps it; each step draws it again up to
// the step's part, with its marks; the last step of a flash received is the
// plain drawing. A result not shown yet has an empty field described "noch
// verdeckt". The label SchrittLabel says which step is shown. After the last
// step, and after a new v, k or T, the next press starts again; another
// drawing ends the run; switching off shows the rest at once.
import { Buttons, Core, StepRun, StepShown } from "../Core";
import { showDialog } from "../Dialogs";
import { Form1, kWarnings } from "../Form1";
import { isOn, View } from "./Views";

const kZeichne = 2;
// The result fields in the order their steps show them.
const kResults = ["t_Zweistein", "xEinsteinEdit", "tEinsteinEdit", "T_R_Edit"] as const;

export class Steps implements View {
  private on = false;
  // The step shown (0: no run under way) and the run's construction.
  private step = 0;
  private run: StepRun | null = null;
  private title = "";
  private printed = "";
  // v, k or T changed during the run shown (its fields still hidden).
  private restarted = false;
  private readonly words: { idle: string; restart: string; hidden: string };
  // The result fields' own descriptions, given back when a run ends.
  private readonly descriptions = new Map<string, string | null>();
  private shownCount = 0;
  // The press under way (a step waits for the one before it).
  private busy: Promise<void> = Promise.resolve();

  constructor(
    private readonly form: Form1,
    private readonly core: Core,
  ) {
    this.words = core.stepsWords();
    for (const id of kResults) this.descriptions.set(id, this.element(id)?.getAttribute("aria-description") ?? null);
    form.pressHooks.push({
      intercept: (button) => {
        if (button !== kZeichne) {
          if (this.step > 0 || this.restarted) this.endRun();
          return false;
        }
        if (!this.on) return false;
        this.busy = this.busy.then(() => this.press());
        return true;
      },
    });
    form.fieldsChanged.push(() => this.valuesChanged());
    form.diagram.canvas.addEventListener("keydown", (ev) => {
      if (!this.on || ev.key !== " " || ev.shiftKey || ev.ctrlKey || ev.altKey || ev.metaKey) return;
      ev.preventDefault();
      void form.press(kZeichne);
    });
  }

  private element(id: string): HTMLElement | null {
    return document.getElementById(id);
  }

  private get count(): number {
    return this.step > 0 && this.run ? this.run.count : 5;
  }

  private get hiding(): boolean {
    return this.step > 0 && this.step < this.count;
  }

  setOn(on: boolean): void {
    if (on === this.on) return;
    if (!on) {
      // The rest of the construction at once (after new values, with them).
      if (this.restarted) {
        this.start();
        void this.show(this.run!.count);
      } else if (this.hiding) {
        void this.show(this.count);
      }
      this.endRun();
    }
    this.on = on;
    this.showLabel();
  }

  private async press(): Promise<void> {
    if (this.step === 0 || this.step >= this.count) {
      this.start();
      await this.show(1, true);
    } else {
      await this.show(this.step + 1, true);
    }
  }

  private start(): void {
    this.restarted = false;
    const { v, k, T } = this.form.values;
    // With "Blitzfolge" on, its train is part of the construction, as on the desktop.
    const train = isOn("Blitzfolge1");
    this.run = this.core.stepsStart(v, k, T, train);
    this.form.trainShown = train;
  }

  // Shows step `step`; its warning box, if any, then its announcement.
  private async show(step: number, announce = false): Promise<void> {
    const run = this.run!;
    this.step = step;
    let shown!: StepShown;
    this.form.diagram.draw(() => (shown = this.core.stepsShow(step)));
    const last = step >= run.count;
    kResults.forEach((id, i) => {
      this.form.setField(id, shown.shown[i] ? run[id] : "");
      const e = this.element(id);
      const own = this.descriptions.get(id);
      if (shown.shown[i] && own) e?.setAttribute("aria-description", own);
      else if (shown.shown[i]) e?.removeAttribute("aria-description");
      else e?.setAttribute("aria-description", this.words.hidden);
    });
    this.title = shown.title;
    this.printed = shown.printed;
    this.showLabel();
    // What the step says is in place before a warning box takes the focus.
    if (last) {
      this.form.shownAs(kZeichne, run.warning);
    } else {
      const canvas = this.form.diagram.canvas;
      canvas.setAttribute("aria-description", `${shown.title}: ${shown.spoken}`);
      for (const id of Buttons) this.element(id)?.removeAttribute("aria-description");
      this.element("BitBtn1")?.setAttribute("aria-description", shown.title);
    }
    document.body.dataset.step = String(step);
    if (run.warning && run.warningStep === step)
      await showDialog("Warnung", "Warnung", kWarnings[run.warning], "OK", "alertdialog");
    if (announce) this.form.announcer.announce(shown.title, shown.spoken);
    // (For the tests, which wait for a step's announcement.)
    document.body.dataset.stepsShown = String(++this.shownCount);
  }

  private valuesChanged(): void {
    if (this.step === 0) return;
    const hiding = this.hiding;
    this.step = 0;
    if (!hiding) {
      this.endRun();
      return;
    }
    // The picture and the fields stay as they were; the next press starts again.
    this.restarted = true;
    const text = this.words.restart;
    this.setLabel(text);
    this.form.diagram.canvas.setAttribute("aria-description", text);
    this.element("BitBtn1")?.setAttribute("aria-description", text);
    this.form.announcer.announce("Schrittweise zeichnen", text);
  }

  private endRun(): void {
    this.step = 0;
    this.restarted = false;
    // The fields keep their texts; what is hidden says so no longer.
    for (const id of kResults) {
      const own = this.descriptions.get(id);
      if (own) this.element(id)?.setAttribute("aria-description", own);
      else this.element(id)?.removeAttribute("aria-description");
    }
    this.showLabel();
  }

  private showLabel(): void {
    const label = this.element("SchrittLabel");
    if (!label) return;
    if (!this.on) {
      label.hidden = true;
      return;
    }
    this.setLabel(this.step > 0 ? `${this.title}: ${this.printed}` : this.words.idle);
  }

  private setLabel(text: string): void {
    const label = this.element("SchrittLabel");
    if (!label) return;
    label.textContent = text;
    label.hidden = false;
  }
}
