// "Blitzfolge" (Blitzfolge1, no panel): while on, "Zeichne" adds the further
// flashes of the train and a tick at every reception to its construction; the
// words for the drawing tell of the train. Gone with the next other drawing.
import { Core, Drawn } from "../Core";
import { Form1 } from "../Form1";
import { View } from "./Views";

const kZeichne = 2;

export class FlashTrain implements View {
  private on = false;
  // The counts of the train shown, for the words.
  private counts: { sent: number; received: number; echoed: number } | null = null;

  constructor(
    private readonly form: Form1,
    private readonly core: Core,
  ) {
    // Whether this press draws a train: decided when it is first drawn.
    let drawTrain = false;
    form.pressHooks.push({
      after: (button, drawn, press): Drawn | void => {
        if (!press.again) {
          drawTrain = button === kZeichne && this.on;
          form.trainShown = drawTrain;
          this.counts = null;
        }
        if (!drawTrain) return;
        const t = this.core.flashTrain(press.v, press.k, press.T);
        if (!press.again) this.counts = { sent: t.sent, received: t.received, echoed: t.echoed };
        return { ...drawn, texts: t.texts };
      },
      describe: (button, fields, warning) => {
        if (button !== kZeichne || !this.counts) return undefined;
        return this.core.describeLesson(form.layout.program, kZeichne, fields, warning, this.counts, "");
      },
    });
  }

  setOn(on: boolean): void {
    this.on = on;
  }
}
