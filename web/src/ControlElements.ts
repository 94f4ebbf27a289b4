// The page's elements for the desktop's controls, as the window and the tool
// panels make them from the layout: a read-only field, a button, a label; and
// the text's weight and alignment and the hidden state the layout gives.
import { AlignHCenter, AlignRight, Control } from "./Layout";

// A field (TSingEdit, QLineEdit): the program writes it, the user reads it.
export function fieldElement(c: Control): HTMLInputElement {
  const input = document.createElement("input");
  input.type = "text";
  input.readOnly = true;
  input.value = c.text ?? "";
  input.className = "field";
  input.spellcheck = false;
  return input;
}

export function buttonElement(c: Control): HTMLButtonElement {
  const b = document.createElement("button");
  b.type = "button";
  b.textContent = c.text ?? "";
  return b;
}

// A label (QLabel and what the page has no element of its own for).
export function labelElement(c: Control): HTMLDivElement {
  const e = document.createElement("div");
  e.className = "label";
  e.textContent = c.text ?? "";
  if (c.wordWrap) e.classList.add("wrap");
  return e;
}

export function styleText(e: HTMLElement, c: Control): void {
  if (c.bold) e.style.fontWeight = "bold";
  const a = c.align ?? 0;
  if (a & AlignRight) e.style.textAlign = "right";
  else if (a & AlignHCenter) e.style.textAlign = "center";
  if (c.hidden) e.hidden = true;
}
