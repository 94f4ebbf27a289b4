// The address follows the setting: after a slider moves or a drawing button is
// pressed, the query holds the values as the command line takes them (version,
// v or k, T, u, show), so that a reload or a shared link opens the same
// drawing. history.replaceState keeps one history entry for all the steps.

// The drawing buttons and their --show codes.
const SHOW_OF_BUTTON: Record<string, string> = {
  KSBtn: "ks",
  W2Btn: "w2",
  BitBtn1: "zeichne",
  GleichZeitBtn: "gz",
  GleichOrtBtn: "go",
  KS2Btn: "ks2",
};

// The scroll bars, the address key each writes and the field holding its value.
const BARS: Record<string, { key: "v" | "k" | "T"; field: string }> = {
  vScroll: { key: "v", field: "vEDit" },
  kScroll: { key: "k", field: "lumiquotEdit" },
  TScroll: { key: "T", field: "TEDit" },
};

// The setting the address holds; a key left out keeps the start-up value.
export interface AddressSetting {
  version: string | null;
  speed: { key: "v" | "k"; text: string } | null; // v and k set each other: only the last moved
  T: string | null;
  u: string | null; // Dreistein's speed, for the addition view
  show: string | null;
}

// A field's number as the address writes it: "0.5000" -> "0.5", "2.0000" -> "2".
export function addressNumber(fieldText: string): string {
  let t = fieldText.trim().replace(",", ".");
  if (t.includes(".") && !/e/i.test(t)) t = t.replace(/0+$/, "").replace(/\.$/, "");
  return t;
}

// The setting the query `search` gives (taken as it stands; the page has
// already checked it by the command line's rules).
export function settingOfQuery(search: string): AddressSetting {
  const q = new URLSearchParams(search);
  const v = q.get("v"), k = q.get("k");
  return {
    version: q.get("version"),
    speed: v !== null ? { key: "v", text: v } : k !== null ? { key: "k", text: k } : null,
    T: q.get("T"),
    u: q.get("u"),
    show: q.get("show"),
  };
}

// The query for `s`, in the order of the command line's help.
export function queryOfSetting(s: AddressSetting): string {
  const parts: string[] = [];
  const add = (key: string, value: string | null) => {
    if (value !== null && value !== "") parts.push(`${key}=${encodeURIComponent(value)}`);
  };
  add("version", s.version);
  if (s.speed) add(s.speed.key, s.speed.text);
  add("T", s.T);
  add("u", s.u);
  add("show", s.show);
  return parts.length ? "?" + parts.join("&") : "";
}

function fieldText(id: string): string | null {
  const e = document.getElementById(id) as HTMLInputElement | null;
  if (!e) return null;
  return "value" in e && typeof e.value === "string" ? e.value : e.textContent;
}

let setting: AddressSetting = settingOfQuery("");
let pending = 0;

// The address now, with the setting written into it.
export function currentLink(): string {
  flushAddress();
  return location.href;
}

// Writes the setting into the address at once (before the link is shared).
export function flushAddress(): void {
  if (pending) {
    clearTimeout(pending);
    pending = 0;
    writeAddress();
  }
}

function writeAddress(): void {
  const query = queryOfSetting(setting);
  if (query === location.search) return;
  try {
    history.replaceState(history.state, "", location.pathname + query + location.hash);
  } catch {
    // Some browsers refuse replaceState on file://; the page works on without it.
  }
}

// Batches the steps of a drag: browsers limit replaceState to some hundred
// calls in ten seconds.
function schedule(): void {
  if (!pending) pending = window.setTimeout(() => {
    pending = 0;
    writeAddress();
  }, 120);
}

function barMoved(barId: string): void {
  const bar = BARS[barId];
  const text = fieldText(bar.field);
  if (text === null) return;
  if (bar.key === "T") setting.T = addressNumber(text);
  else setting.speed = { key: bar.key, text: addressNumber(text) };
  schedule();
}

// Starts following the page's setting. `taken`: the page opened the setting
// of the address (false after a bad parameter: the first change then writes a
// clean address).
export function followSetting(taken: boolean): void {
  const given = settingOfQuery(location.search);
  // A bad version opened lumiquot1: the address then names none.
  const version = given.version === "1" || given.version === "2" ? given.version : null;
  setting = taken ? { ...given, version } : { ...settingOfQuery(""), version };
  // A drawing the page does not show (yet) is not named: the address says what is drawn.
  if (setting.show !== null && !Object.values(SHOW_OF_BUTTON).includes(setting.show)) {
    setting.show = null;
    setting.u = null;
  }

  document.addEventListener("click", (e) => {
    const button = (e.target as Element | null)?.closest?.("[id]");
    const show = button ? SHOW_OF_BUTTON[button.id] : undefined;
    if (!show) return;
    setting.show = show;
    if (show !== "addition") setting.u = null;
    schedule();
  });
  // The bars' own handlers write the fields first; read them after.
  const onBar = (e: Event) => {
    const bar = (e.target as Element | null)?.closest?.("#vScroll,#kScroll,#TScroll");
    if (!bar) return;
    if (e instanceof PointerEvent && e.type === "pointermove" && !e.buttons) return;
    setTimeout(() => barMoved(bar.id), 0);
  };
  for (const type of ["input", "change", "keydown", "pointerdown", "pointermove", "pointerup", "wheel"])
    document.addEventListener(type, onBar, { passive: true });
  window.addEventListener("pagehide", flushAddress);
}
