// The lessons of "Ansicht" this page has: "Blitzfolge", "Zwillingsparadoxon"
// and "Geschwindigkeitsaddition", registered as views (and the latter two as
// the address's show codes zwillinge and addition, as the command line's).
import { Core } from "../Core";
import { Form1 } from "../Form1";
import { AdditionLesson } from "./AdditionLesson";
import { FlashTrain } from "./FlashTrain";
import { TwinLesson } from "./TwinLesson";
import { registerShowCode, registerView, switchView } from "./Views";

export function installLessons(form: Form1, core: Core): void {
  const tools = form.layout.toolWindows ?? {};
  registerView("Blitzfolge1", new FlashTrain(form, core));
  if (tools.ZwillingeBox) {
    const twins = new TwinLesson(form, core);
    registerView("Zwillinge1", twins);
    registerShowCode(6, "zwillinge", async () => {
      switchView("Zwillinge1", true);
      await twins.draw();
    });
  }
  if (tools.AdditionBox) {
    const addition = new AdditionLesson(form, core);
    registerView("Addition1", addition);
    registerShowCode(7, "addition", async ({ u }) => {
      switchView("Addition1", true);
      if (u !== null) addition.setPosition(u);
      await addition.draw();
    });
  }
}
