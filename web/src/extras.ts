// What the page has beyond the window: the menu "Datei" (figures, print,
// presentation, the link shared), the menu "Ansicht" with the views that
// register themselves before it, and the offline cache when the page comes
// from a web server.
import { installAnsicht } from "./ansicht/Ansicht";
import { installLessons } from "./ansicht/Lessons";
import { Core } from "./Core";
import { installDatei } from "./datei/Datei";
import { Form1 } from "./Form1";
import { registerOffline } from "./offline/register";
import { installShare } from "./share/share";

export function installExtras(form: Form1, core: Core, ratio: () => number): void {
  installShare((title, text) => form.announcer.announce(title, text));
  installDatei({ form, core, ratio });
  // The views of "Ansicht", one line each, then the menu with their commands.
  installLessons(form, core);
  installAnsicht(form);
  registerOffline();
}
