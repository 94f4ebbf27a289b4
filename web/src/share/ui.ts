// Small helpers for the page's additions beyond the window: a menu command
// beside the window's own, a live region for announcements, a style sheet.

// Adds the command `id` with `text` to the Datei menu, after the window's
// last command before "Beenden". It is made like its neighbour (element,
// role, classes), so that the menu's look and keys treat it as theirs.
export function addMenuCommand(id: string, text: string, run: () => void): HTMLElement | null {
  if (document.getElementById(id)) return document.getElementById(id);
  const anchor = lastAdded ?? document.getElementById("Praesentation1");
  if (!anchor) return null;
  const item = anchor.cloneNode(false) as HTMLElement;
  item.id = id;
  item.textContent = text;
  item.removeAttribute("aria-disabled");
  item.removeAttribute("disabled");
  item.removeAttribute("aria-keyshortcuts");
  item.addEventListener("click", (e) => {
    e.preventDefault();
    run();
  });
  anchor.after(item);
  lastAdded = item;
  return item;
}
let lastAdded: HTMLElement | null = null;

let region: HTMLElement | null = null;

// Says `text` to screen readers through a polite live region kept off
// screen (the commands show their results themselves).
export function announce(text: string): void {
  if (!region) {
    region = document.createElement("div");
    region.id = "TeilenMeldung";
    region.setAttribute("role", "status");
    region.setAttribute("aria-live", "polite");
    region.style.cssText =
      "position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap";
    document.body.appendChild(region);
  }
  region.textContent = "";
  // A new text node after the empty one, so that the same text is said again.
  requestAnimationFrame(() => (region!.textContent = text));
}

export function addStyle(css: string): void {
  const style = document.createElement("style");
  style.textContent = css;
  document.head.appendChild(style);
}
