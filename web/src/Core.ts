// The page's view of the WebAssembly core (web/api/LumiquotWeb.cpp).
declare const LumiquotCore: (options?: object) => Promise<CoreModule>;

declare global {
  interface Window {
    // The core's module, compiled by the page as it loads (web/tools/assemble.py).
    LUMIQUOT_CORE: Promise<WebAssembly.Module>;
  }
}

interface CoreModule {
  ccall(name: string, ret: string | null, types: string[], args: unknown[]): unknown;
  HEAPU8: Uint8Array;
}

// A label of the diagram: top-left corner (logical pixels), text, 0xRRGGBB, width.
export type CanvasText = [number, number, string, number, number];

export interface Drawn {
  texts: CanvasText[];
  t_Zweistein?: string;
  xEinsteinEdit?: string;
  tEinsteinEdit?: string;
  T_R_Edit?: string;
  warning?: number;
}

export interface Options {
  error?: string;
  v?: number | null;
  k?: number | null;
  T?: number | null;
  u?: number | null;
  show?: number;
}

// A lesson's fields by their ids, the caption's results line and, after its
// drawing, the warning ("" none) and the picture's labels.
export interface LessonDrawn {
  fields: Record<string, string>;
  results: string;
  warning: string;
  texts: CanvasText[];
}

// The flash train added to the construction: how many flashes were sent,
// received by Zweistein and echoed to Einstein inside the diagram.
export interface TrainDrawn {
  sent: number;
  received: number;
  echoed: number;
  texts: CanvasText[];
}

function lesson(json: string): LessonDrawn {
  const o = JSON.parse(json);
  const { results, warning, texts, ...fields } = o;
  return { fields, results, warning: warning ?? "", texts: texts ?? [] };
}

export interface RadarShown {
  RadarEinsteinEdit: string;
  RadarZweisteinEdit: string;
  RadarProduktEdit: string;
  inPlot: boolean;
  pixels: number[];
}

export interface StepRun {
  count: number;
  t_Zweistein: string;
  xEinsteinEdit: string;
  tEinsteinEdit: string;
  T_R_Edit: string;
  warning: number;
  warningStep: number;
}

export interface StepShown extends Drawn {
  shown: boolean[];
  title: string;
  printed: string;
  spoken: string;
}

// The buttons in the core's numbering (the command line's --show codes' order).
export const Buttons = ["KSBtn", "W2Btn", "BitBtn1", "GleichZeitBtn", "GleichOrtBtn", "KS2Btn"];

export class Core {
  private constructor(private readonly m: CoreModule) {}

  static async load(): Promise<Core> {
    let fail: (e: unknown) => void = () => {};
    const failed = new Promise<never>((_, reject) => (fail = reject));
    const m = LumiquotCore({
      // The module the page compiled while it loaded, instantiated here.
      instantiateWasm(imports: WebAssembly.Imports, done: (i: WebAssembly.Instance, m: WebAssembly.Module) => void) {
        window.LUMIQUOT_CORE.then(async (module) => done(await WebAssembly.instantiate(module, imports), module)).catch(
          fail,
        );
        return {};
      },
    });
    return new Core(await Promise.race([m, failed]));
  }

  private str(name: string, types: string[], args: unknown[]): string {
    return this.m.ccall(name, "string", types, args) as string;
  }

  setup(program: number, w: number, h: number, d: import("./Layout").Diagram, bg: number): void {
    this.m.ccall(
      "lq_setup",
      null,
      ["number", "number", "number", "number", "number", "number", "number", "number", "number",
        "number", "number", "number", "number", "number"],
      [program, w, h, d.x1, d.x2, d.y1, d.y2, d.gridCount, d.scale, d.gridColor, d.graphColor,
        d.penMode, bg, d.textHeight],
    );
    for (const [c, px] of Object.entries(d.advances))
      this.m.ccall("lq_set_advance", null, ["number", "number"], [c.charCodeAt(0), px]);
  }

  setRatio(ratio: number): void {
    this.m.ccall("lq_set_ratio", null, ["number"], [ratio]);
  }

  start(): Drawn {
    return JSON.parse(this.str("lq_start", [], []));
  }

  press(button: number, v: string, k: string, T: string): Drawn {
    return JSON.parse(this.str("lq_press", ["number", "string", "string", "string"], [button, v, k, T]));
  }

  // The picture's device pixels, RGBA.
  pixels(): ImageData {
    const w = this.m.ccall("lq_device_width", "number", [], []) as number;
    const h = this.m.ccall("lq_device_height", "number", [], []) as number;
    const at = this.m.ccall("lq_pixels", "number", [], []) as number;
    // A view on the core's memory, valid until its next call.
    return new ImageData(new Uint8ClampedArray(this.m.HEAPU8.buffer as ArrayBuffer, at, w * h * 4), w, h);
  }

  scroll(bar: number, position: number): Record<string, string> {
    return JSON.parse(this.str("lq_scroll", ["number", "number"], [bar, position]));
  }

  valueText(bar: number, position: number): string {
    return this.str("lq_value_text", ["number", "number"], [bar, position]);
  }

  readout(x: number, y: number, v: string): [string, string] {
    const [s, s2] = this.str("lq_readout", ["number", "number", "string"], [x, y, v]).split("\n");
    return [s, s2];
  }

  origin(): [number, number] {
    const [x, y] = this.str("lq_origin", [], []).split(" ").map(Number);
    return [x, y];
  }

  parseOptions(args: string[]): Options {
    return JSON.parse(this.str("lq_parse_options", ["string"], [args.join("\n")]));
  }

  // The worksheet of `kind` (lq_worksheet, web/api/WorksheetWeb.cpp).
  worksheet(
    kind: number,
    hints: boolean,
    group: number,
    v: string,
    k: string,
    T: string,
    vPosition: number,
    uPosition: number,
  ): import("./SheetData").Sheet {
    const t = ["number", "number", "number", "string", "string", "string", "number", "number"];
    return JSON.parse(this.str("lq_worksheet", t, [kind, hints ? 1 : 0, group, v, k, T, vPosition, uPosition]));
  }

  // "Zwillingsparadoxon": the fields for the window's v, k, T; the journey drawn.
  twinFields(v: string, k: string, T: string): LessonDrawn {
    return lesson(this.str("lq_twin_fields", ["string", "string", "string"], [v, k, T]));
  }

  twinDraw(v: string, k: string, T: string, zweisteinFlashes: boolean): LessonDrawn {
    return lesson(
      this.str("lq_twin_draw", ["string", "string", "string", "number"], [v, k, T, zweisteinFlashes ? 1 : 0]),
    );
  }

  // "Geschwindigkeitsaddition": the same with Dreistein's u (its field's text).
  additionFields(v: string, k: string, T: string, u: string): LessonDrawn {
    return lesson(this.str("lq_addition_fields", ["string", "string", "string", "string"], [v, k, T, u]));
  }

  additionDraw(v: string, k: string, T: string, u: string): LessonDrawn {
    return lesson(this.str("lq_addition_draw", ["string", "string", "string", "string"], [v, k, T, u]));
  }

  // "Blitzfolge": the train added to the construction on the picture.
  flashTrain(v: string, k: string, T: string): TrainDrawn {
    return JSON.parse(this.str("lq_flash_train", ["string", "string", "string"], [v, k, T]));
  }

  // The words after a lesson's drawing: kind 6 twins, 7 addition, 2 the
  // construction with a train (counts in `train`).
  describeLesson(
    program: number,
    kind: number,
    f: Record<string, string>,
    warning: number,
    train: { sent: number; received: number; echoed: number } | null,
    results: string,
  ): string {
    const t = ["string", "string", "string", "string", "string", "string", "string"];
    return this.str("lq_describe_lesson", ["number", "number", ...t, "number", "number", "number", "number", "string"], [
      program, kind, f.vEDit ?? "", f.lumiquotEdit ?? "", f.TEDit ?? "", f.t_Zweistein ?? "", f.xEinsteinEdit ?? "",
      f.tEinsteinEdit ?? "", f.T_R_Edit ?? "", warning, train?.sent ?? 0, train?.received ?? 0, train?.echoed ?? 0,
      results,
    ]);
  }

  // "Radar-Lichtwege": the panel's lines for the pixel (x, y) and the light
  // paths' pixels [x, y, 0xRRGGBB, …] (none outside the plot area).
  radar(x: number, y: number, v: string): RadarShown {
    return JSON.parse(this.str("lq_radar", ["number", "number", "string"], [x, y, v]));
  }

  // "Schrittweise zeichnen": the whole construction drawn and kept (with the
  // flash train of "Blitzfolge" when it is on); one step
  // of it drawn again; the mode's fixed words.
  stepsStart(v: string, k: string, T: string, train: boolean): StepRun {
    return JSON.parse(this.str("lq_steps_start", ["string", "string", "string", "number"], [v, k, T, train ? 1 : 0]));
  }

  stepsShow(step: number): StepShown {
    return JSON.parse(this.str("lq_steps_show", ["number"], [step]));
  }

  stepsWords(): { idle: string; restart: string; hidden: string } {
    return JSON.parse(this.str("lq_steps_words", [], []));
  }

  // The room after each of a page's lines with which its text ends above the
  // footnote, by the desktop's rule (lq_fitted_line_gap): lengths in mm.
  fittedLineGap(
    heights: number[],
    top: number,
    footnoteTop: number,
    wanted: number,
    spacing: number,
  ): { gap?: number; refusal?: string } {
    const t = ["string", "number", "number", "number", "number"];
    return JSON.parse(this.str("lq_fitted_line_gap", t, [heights.join(" "), top, footnoteTop, wanted, spacing]));
  }

  describe(program: number, button: number, f: Record<string, string>, warning: number): string {
    const t = ["string", "string", "string", "string", "string", "string", "string"];
    return this.str("lq_describe", ["number", "number", ...t, "number"], [
      program, button, f.vEDit, f.lumiquotEdit, f.TEDit, f.t_Zweistein, f.xEinsteinEdit,
      f.tEinsteinEdit, f.T_R_Edit, warning,
    ]);
  }
}
