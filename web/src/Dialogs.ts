// The window's message boxes as accessible modal dialogs: the warnings of the
// construction ("Warnung", OK), the About box ("Info") and the message on a bad
// address. Each returns the focus to where it was when it closes.
export function showDialog(
  id: string,
  title: string,
  lines: string[],
  ok: string,
  role: "alertdialog" | "dialog",
): Promise<void> {
  const back = document.activeElement as HTMLElement | null;
  const dialog = document.createElement("dialog");
  dialog.id = id;
  dialog.className = "messagebox";
  dialog.setAttribute("role", role);
  dialog.setAttribute("aria-modal", "true");
  const heading = document.createElement("h2");
  heading.id = `${id}Titel`;
  heading.textContent = title;
  const body = document.createElement("div");
  body.id = `${id}Text`;
  for (const line of lines) {
    const p = document.createElement("p");
    p.textContent = line;
    body.appendChild(p);
  }
  dialog.setAttribute("aria-labelledby", heading.id);
  dialog.setAttribute("aria-describedby", body.id);
  const button = document.createElement("button");
  button.type = "button";
  button.textContent = ok;
  button.className = "ok";
  dialog.append(heading, body, button);
  document.body.appendChild(dialog);
  return new Promise((resolve) => {
    const close = () => {
      dialog.close();
      dialog.remove();
      back?.focus();
      resolve();
    };
    button.addEventListener("click", close);
    dialog.addEventListener("cancel", (ev) => {
      // Escape closes a box that has only OK, as its close box does.
      ev.preventDefault();
      close();
    });
    dialog.showModal();
    button.focus();
  });
}

// The screen reader's notification: title and text, read when they appear.
export class Announcer {
  readonly element: HTMLDivElement;

  constructor() {
    this.element = document.createElement("div");
    this.element.id = "Ansage";
    this.element.className = "visually-hidden";
    this.element.setAttribute("aria-live", "polite");
    this.element.setAttribute("role", "status");
  }

  announce(title: string, text: string): void {
    const p = document.createElement("p");
    // A notice without a text (a panel closed) is its title alone.
    p.textContent = text ? `${title}: ${text}` : title;
    this.element.replaceChildren(p);
  }

  get text(): string {
    return this.element.textContent ?? "";
  }
}
