// The menu "Ansicht" of the page, between "Datei" and "Hilfe": the desktop's
// lesson commands in its order, texts and shortcuts, each shown when a view
// for it is registered (Views.ts); checkable, saying what they switched. F6
// goes from the window to each open panel and back, as on the desktop.
import { addMenu, MenuCommand, withoutMnemonic } from "../datei/Menu";
import { Form1 } from "../Form1";
import { hasView, isOn, onSwitched, switchView } from "./Views";
import { openPanels } from "./ToolPanel";

// The commands of this menu in the desktop's order; a separator before the last.
const kCommands = ["RadarLichtwege1", "Blitzfolge1", "Zwillinge1", "Addition1", "Schrittweise1"];
// Those whose opening is said with the way to it.
const kToolWindows = new Set(["Zwillinge1", "Addition1"]);

export function installAnsicht(form: Form1): void {
  const menu = form.layout.menus.find((m) => m.name === "Ansicht1");
  if (!menu) return;
  const commands: MenuCommand[] = [];
  for (const id of kCommands) {
    const item = menu.items.find((i) => i.name === id);
    if (!item || !hasView(id)) continue;
    commands.push({
      id,
      text: withoutMnemonic(item.text),
      checkable: true,
      shortcut: item.shortcut || undefined,
      separatorBefore: id === "Schrittweise1" && commands.length > 0,
      run: () => switchView(id, !isOn(id)),
    });
  }
  if (!commands.length) return;
  addMenu("Ansicht1", menu.title, commands, "Hilfe1");

  // What the commands switched, also by their shortcuts.
  onSwitched((id, on) => {
    const text = commands.find((c) => c.id === id)?.text ?? id;
    if (kToolWindows.has(id))
      form.announcer.announce(`${text} ${on ? "geöffnet" : "geschlossen"}`, on ? "F6 wechselt zwischen den Fenstern." : "");
    else form.announcer.announce(text, on ? "an" : "aus");
  });

  // F6 (Shift+F6 back): the window, then each open panel in turn; back in
  // the window, to where its focus was (not its menu bar).
  let inWindow: HTMLElement | null = null;
  const remember = (ev: FocusEvent) => {
    const t = ev.target as HTMLElement;
    if (!t.closest("#MainMenu1")) inWindow = t;
  };
  form.root.addEventListener("focusin", remember);
  form.diagram.canvas.addEventListener("focus", remember);
  document.addEventListener("keydown", (ev) => {
    if (ev.key !== "F6" || ev.ctrlKey || ev.altKey || document.querySelector("dialog[open]")) return;
    const panels = openPanels();
    if (!panels.length) return;
    ev.preventDefault();
    // 0 the window, 1… the panels.
    const n = panels.length + 1;
    const at = panels.findIndex((p) => p.root.contains(document.activeElement)) + 1;
    const next = (at + (ev.shiftKey ? n - 1 : 1)) % n;
    if (next === 0) (inWindow?.isConnected ? inWindow : form.diagram.canvas).focus();
    else panels[next - 1].focusFirst();
  });
}
