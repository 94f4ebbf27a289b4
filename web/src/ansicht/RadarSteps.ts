// "Radar-Lichtwege" and "Schrittweise zeichnen", registered as views of the
// menu "Ansicht".
import { Core } from "../Core";
import { Form1 } from "../Form1";
import { Radar } from "./Radar";
import { Steps } from "./Steps";
import { registerView } from "./Views";

export function installRadarSteps(form: Form1, core: Core): void {
  if (form.layout.toolWindows?.RadarBox) registerView("RadarLichtwege1", new Radar(form, core));
  registerView("Schrittweise1", new Steps(form, core));
}
