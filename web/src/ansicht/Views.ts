// The views of the menu "Ansicht", by their command's id (the desktop's
// action names: RadarLichtwege1, Blitzfolge1, Zwillinge1, Addition1,
// Schrittweise1). A view registers itself; the menu shows only the commands
// that have one, switches them and follows a panel that was closed.
import { setChecked } from "../datei/Menu";

export interface View {
  setOn(on: boolean): void;
}

const views = new Map<string, View>();
const on = new Set<string>();
const listeners: ((id: string, on: boolean) => void)[] = [];

export function registerView(id: string, view: View): void {
  views.set(id, view);
}

export function hasView(id: string): boolean {
  return views.has(id);
}

export function isOn(id: string): boolean {
  return on.has(id);
}

// Calls `f` whenever a command is switched (by the menu, its shortcut, the
// address or a panel closed).
export function onSwitched(f: (id: string, on: boolean) => void): void {
  listeners.push(f);
}

// Switches the view of command `id` on or off, and its command with it.
export function switchView(id: string, state: boolean): void {
  const view = views.get(id);
  if (!view || on.has(id) === state) return;
  if (state) on.add(id);
  else on.delete(id);
  setChecked(id, state);
  view.setOn(state);
  for (const f of listeners) f(id, state);
}

// The view's panel was closed by its user: its command is off.
export function viewClosed(id: string): void {
  switchView(id, false);
}

// The address's show codes beyond the six buttons' (the command line's
// ExportShow: 6 zwillinge, 7 addition), each opening its view and drawing it;
// `u` is Dreistein's speed bar's position where the address gives one.
export interface AddressOptions {
  u: number | null;
}
const showCodes = new Map<number, { code: string; open: (o: AddressOptions) => Promise<void> }>();

export function registerShowCode(show: number, code: string, open: (o: AddressOptions) => Promise<void>): void {
  showCodes.set(show, { code, open });
}

export function showCode(show: number): { code: string; open: (o: AddressOptions) => Promise<void> } | undefined {
  return showCodes.get(show);
}

export function showCodeNames(): string[] {
  return Array.from(showCodes.values()).map((s) => s.code);
}
