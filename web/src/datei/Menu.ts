// A menu of the menu bar beside the window's "Hilfe": a title button opening
// a list of commands, with the keys of a menu (Down/Up between the commands,
// Escape closes, Left/Right to the neighbouring menu). A checkable command
// shows whether it is on; a command's shortcut is shown beside its text and
// runs it from anywhere on the page.

export interface MenuCommand {
  id: string;
  text: string;
  run: () => void;
  separatorBefore?: boolean;
  // A command that is on or off (role menuitemcheckbox); see setChecked.
  checkable?: boolean;
  // Qt's portable form: "Ctrl+R", "F8".
  shortcut?: string;
}

// The element that had the focus before the menu bar got it: where a command
// chosen from a menu gives the focus back to.
let beforeMenu: HTMLElement | null = null;
document.addEventListener("focusin", (ev) => {
  const t = ev.target as HTMLElement;
  if (!t.closest?.("#MainMenu1")) beforeMenu = t;
});
export function focusBeforeMenu(): HTMLElement | null {
  return beforeMenu && beforeMenu.isConnected ? beforeMenu : null;
}

// Shows a checkable command on or off.
export function setChecked(id: string, on: boolean): void {
  document.getElementById(id)?.setAttribute("aria-checked", String(on));
}

// Whether `ev` is the key of shortcut `shortcut` ("Ctrl+Shift+E", "F8").
export function isShortcut(ev: KeyboardEvent, shortcut: string): boolean {
  const parts = shortcut.split("+");
  const key = parts.pop()!;
  const ctrl = parts.includes("Ctrl"), shift = parts.includes("Shift"), alt = parts.includes("Alt");
  if ((ev.ctrlKey || ev.metaKey) !== ctrl || ev.shiftKey !== shift || ev.altKey !== alt) return false;
  return key.length === 1 ? ev.key.toUpperCase() === key.toUpperCase() : ev.key === key;
}

// "Ctrl+R" as the page writes it for its users and for assistive technology.
function shownShortcut(shortcut: string): string {
  return shortcut.replace(/Ctrl\+/g, "Strg+").replace(/Shift\+/g, "Umschalt+");
}

// Qt's "&Datei" as "Datei".
export function withoutMnemonic(text: string): string {
  return text.replace(/&(.)/g, "$1");
}

export function addMenu(id: string, title: string, commands: MenuCommand[], before: string | null): HTMLElement | null {
  const bar = document.getElementById("MainMenu1");
  if (!bar) return null;
  const head = document.createElement("button");
  head.type = "button";
  head.id = id;
  head.textContent = withoutMnemonic(title);
  head.setAttribute("role", "menuitem");
  head.setAttribute("aria-haspopup", "true");
  head.setAttribute("aria-expanded", "false");
  head.tabIndex = -1;
  const list = document.createElement("div");
  list.setAttribute("role", "menu");
  list.setAttribute("aria-label", head.textContent);
  list.hidden = true;
  const items: HTMLButtonElement[] = [];
  const close = () => {
    list.hidden = true;
    head.setAttribute("aria-expanded", "false");
  };
  for (const c of commands) {
    if (c.separatorBefore) {
      const line = document.createElement("div");
      line.setAttribute("role", "separator");
      line.className = "menu-separator";
      list.appendChild(line);
    }
    const b = document.createElement("button");
    b.type = "button";
    b.id = c.id;
    b.textContent = c.text;
    b.setAttribute("role", c.checkable ? "menuitemcheckbox" : "menuitem");
    if (c.checkable) {
      b.setAttribute("aria-checked", "false");
      // The tick, shown while on (its state is aria-checked for assistive technology).
      const tick = document.createElement("span");
      tick.className = "tick";
      tick.setAttribute("aria-hidden", "true");
      tick.textContent = "✓";
      b.prepend(tick);
    }
    if (c.shortcut) {
      const keys = document.createElement("span");
      keys.className = "shortcut";
      keys.setAttribute("aria-hidden", "true");
      keys.textContent = shownShortcut(c.shortcut);
      b.appendChild(keys);
      b.setAttribute("aria-keyshortcuts", c.shortcut.replace(/Ctrl/g, "Control"));
      document.addEventListener("keydown", (ev) => {
        if (ev.defaultPrevented || !isShortcut(ev, c.shortcut!)) return;
        // Not while a modal box is open, as on the desktop.
        if (document.querySelector("dialog[open]")) return;
        ev.preventDefault();
        c.run();
      });
    }
    b.tabIndex = -1;
    b.addEventListener("click", () => {
      close();
      c.run();
    });
    items.push(b);
    list.appendChild(b);
  }
  head.addEventListener("click", () => {
    list.hidden = !list.hidden;
    head.setAttribute("aria-expanded", String(!list.hidden));
    if (!list.hidden) items[0]?.focus();
  });
  head.addEventListener("keydown", (ev) => {
    if (ev.key === "ArrowDown") {
      ev.preventDefault();
      head.click();
    }
  });
  list.addEventListener("keydown", (ev) => {
    const i = items.indexOf(document.activeElement as HTMLButtonElement);
    if (ev.key === "Escape") {
      close();
      head.focus();
    } else if (ev.key === "ArrowDown" || ev.key === "ArrowUp") {
      ev.preventDefault();
      const n = items.length;
      items[(i + (ev.key === "ArrowDown" ? 1 : n - 1)) % n].focus();
    }
  });
  document.addEventListener("pointerdown", (ev) => {
    if (!list.hidden && !head.contains(ev.target as Node) && !list.contains(ev.target as Node)) close();
  });
  const next = before ? document.getElementById(before) : null;
  if (next && next.parentElement === bar) {
    bar.insertBefore(head, next);
    bar.insertBefore(list, next);
  } else {
    bar.append(head, list);
  }
  // Each menu's list opens under its own title (the bar's other menus too).
  if (!bar.dataset.listsPlaced) {
    bar.dataset.listsPlaced = "true";
    bar.addEventListener(
      "click",
      (ev) => {
        const title = (ev.target as Element).closest?.("button[aria-haspopup]") as HTMLElement | null;
        const menu = title?.nextElementSibling as HTMLElement | null;
        if (title && menu?.getAttribute("role") === "menu") menu.style.left = `${title.offsetLeft}px`;
      },
      true,
    );
    // Left and Right go from title to title, the bar's other menus' too.
    bar.addEventListener("keydown", (ev) => {
      if (ev.key !== "ArrowRight" && ev.key !== "ArrowLeft") return;
      const heads = Array.from(bar.querySelectorAll<HTMLElement>(":scope > button[role=menuitem]"));
      const i = heads.indexOf(ev.target as HTMLElement);
      if (i < 0) return;
      ev.preventDefault();
      heads[(i + (ev.key === "ArrowRight" ? 1 : heads.length - 1)) % heads.length].focus();
    });
  }
  return head;
}
