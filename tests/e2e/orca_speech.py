#!/usr/bin/python3
"""What the Orca screen reader says while a user works one Lumiquot program by
keyboard alone.

Runs inside a private session bus (dbus-run-session, see CMakeLists.txt) with
its own Xvfb, openbox, the AT-SPI registry and Orca (Debian's package, German
as the user's language). Orca needs no speech engine here: its debug log holds
every line it sends to speech, and that is what the checks read. Keys are sent
with xdotool; after each key the lines Orca speaks until it falls quiet are
taken as the answer to that key.

--walk KEYS... prints what Orca says for each key (no checks); without it the
checks below run.

Exit status 0 on success, 1 on failure, 77 when a tool is missing (skipped).
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from xsession import Checker, X, Failure, Processes, start_xvfb, wait_for, end_on_signals  # noqa: E402

SKIP = 77
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# Every bound of a wait grows with this factor (a slow or busy machine).
SCALE = max(1.0, float(os.environ.get("LUMIQUOT_TEST_TIME_SCALE", "1") or 1))
# A record of Orca's debug log begins with its time; its further lines (an
# utterance of several lines, a warning box's text) are indented by 18 blanks.
RECORD = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
GO_ON = " " * 18
# What Orca sent to speech; its echo of a key ends in a blank ("Tab ").
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{[^{}]*\})?\s*$", re.S)


def scaled(seconds):
    return seconds * SCALE


def found(pattern, said):
    """Whether the regular expression is found in one of the utterances; ^ and
    $ stand for the ends of each of an utterance's lines."""
    return any(re.search(pattern, s, re.M) for s in said)


class Orca:
    """Orca running on the session, read through its debug log."""

    def __init__(self, procs, env, tmp):
        self.log = os.path.join(tmp, "orca-debug.txt")
        self.env = env
        self.pos = 0
        self.pending = []   # the lines of an utterance not yet complete
        prefs = os.path.join(tmp, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        wrapper = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_unbuffered.py")
        self.proc = procs.start([sys.executable, wrapper, "-u", prefs,
                                 "--debug-file", self.log],
                                env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)

    def lines(self):
        """The utterances Orca sent to speech since the last call, each whole
        (the lines of one utterance joined by newlines)."""
        try:
            with open(self.log, "rb") as f:
                f.seek(self.pos)
                data = f.read()
        except FileNotFoundError:
            return []
        # Only whole lines; the rest is read next time.
        end = data.rfind(b"\n") + 1
        self.pos += end
        out = []
        for line in data[:end].decode("utf-8", errors="replace").splitlines():
            if self.pending and line.startswith(GO_ON) and not RECORD.match(line):
                self.pending.append(line[len(GO_ON):])
            else:
                self.pending = [line] if "SPEECH OUTPUT: '" in line else []
            if not self.pending:
                continue
            m = SPEECH.search("\n".join(self.pending))
            if m:
                self.pending = []
                if not m.group(1).endswith(" "):
                    out.append(m.group(1).strip())
        return out

    def quiet(self, settle=1.0, first=None, limit=10.0, until=()):
        """Everything said until nothing more came for `settle` seconds, or
        at once when every pattern of `until` has been said; the first
        utterance is waited for up to `first` seconds (default `settle`), the
        whole for up to `limit`. `first` and `limit` grow with SCALE."""
        said = []
        first = scaled(settle if first is None else first)
        limit = scaled(limit)
        start = last = time.monotonic()
        while True:
            new = self.lines()
            now = time.monotonic()
            if new:
                said += new
                last = now
                if until and all(found(p, said) for p in until):
                    return said
            if now - start >= limit:
                return said
            if not until and ((said and now - last >= settle) or
                              (not said and now - start >= first)):
                return said
            time.sleep(0.05)


class Session:
    def __init__(self, x, orca, chk):
        self.x, self.orca, self.chk = x, orca, chk
        self.transcript = []

    def press(self, *keys, settle=0.6, first=2.0, until=(), limit=None):
        """Presses the keys one after another; returns what Orca said: with
        `until`, as soon as each of its patterns has been said (at most
        `limit` seconds, scaled), else once Orca has fallen quiet."""
        self.orca.quiet(settle=0.3, limit=2)
        self.x.xdotool("key", "--delay", "120", *keys)
        if until:
            said = self.orca.quiet(until=until, limit=limit or 30)
        else:
            said = self.orca.quiet(settle=settle, first=first, limit=limit or 10)
        self.transcript.append((" ".join(keys), said))
        print("  %-22s %s" % (" ".join(keys), " | ".join(s.replace("\n", " / ") for s in said)),
              flush=True)
        return said

    def expect_said(self, said, patterns, what):
        """Every pattern (a regular expression) is found in one of the utterances."""
        missing = [p for p in patterns if not found(p, said)]
        return self.chk.expect(not missing, "%s%s" % (what, ": missing %r in %r" % (missing, said)
                                                      if missing else ""))

    def expect_not_said(self, said, patterns, what):
        hits = [p for p in patterns if found(p, said)]
        return self.chk.expect(not hits, "%s%s" % (what, ": %r in %r" % (hits, said)
                                                   if hits else ""))

    def check(self, keys, patterns, what, absent=(), settle=None, **kw):
        """Presses `keys` (one string, keys separated by blanks), waits until
        every pattern has been said and checks that; with `absent`, Orca is
        also heard out until it falls quiet, and none of those may be said."""
        if absent:
            said = self.press(*keys.split(), settle=settle or 1.0, first=4.0, **kw)
            if not all(found(p, said) for p in patterns):
                said += self.orca.quiet(until=patterns, limit=kw.get("limit") or 30)
        else:
            said = self.press(*keys.split(), until=patterns, **kw)
        self.expect_said(said, patterns, what)
        if absent:
            self.expect_not_said(said, absent, what + " (nothing else)")
        return said


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--title", required=True)
    ap.add_argument("--horizontal", action="store_true")
    ap.add_argument("--walk", nargs="*")
    args = ap.parse_args()

    for tool in ("Xvfb", "xdotool", "openbox", "orca"):
        if not shutil.which(tool):
            print("skipped: %s is not installed (scripts/install-deps installs it)" % tool)
            return SKIP
    if not os.path.exists(BUS_LAUNCHER) or "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        print("skipped: needs at-spi2-core and a session bus (run under dbus-run-session)")
        return SKIP

    end_on_signals()
    started = time.monotonic()
    # AT-SPI and Orca sometimes fail to come up on a loaded machine: a second
    # session, once, when the first did not get as far as the checks.
    for attempt in (1, 2):
        chk, reached = session(args)
        if reached or attempt == 2:
            break
        print("retrying: the session did not start (%s)" % "; ".join(chk.faults))
    print("%s: %.1f s, %d faults" % (args.title, time.monotonic() - started, len(chk.faults)))
    return 1 if chk.faults else 0


def session(args):
    """One session: returns the checker and whether the checks were reached."""
    chk = Checker()
    procs = Processes()
    reached = False
    with tempfile.TemporaryDirectory(prefix="lumiquot-orca-") as tmp:
        env = {k: v for k, v in os.environ.items()
               if k not in ("WAYLAND_DISPLAY", "LC_ALL", "LC_NUMERIC", "LC_MESSAGES",
                            "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORM", "SESSION_MANAGER",
                            "LANGUAGE")}
        env.update(XDG_RUNTIME_DIR=tmp, HOME=tmp, LANG="de_DE.UTF-8",
                   XDG_CONFIG_HOME=os.path.join(tmp, "config"),
                   XDG_DATA_HOME=os.path.join(tmp, "data"),
                   GTK_A11Y="atspi", NO_AT_BRIDGE="0")
        try:
            env["DISPLAY"] = start_xvfb(procs, env)
            x = X(env)
            procs.start(["openbox"], env=env, stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
            procs.start([BUS_LAUNCHER, "--launch-immediately"], env=env,
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(0.5)
            app_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            with open(os.path.join(tmp, "program.log"), "wb") as log:
                app = procs.start([os.path.abspath(args.program)], cwd=tmp, env=app_env,
                                  stdout=log, stderr=subprocess.STDOUT)
            wid = x.find_window(args.title, timeout=scaled(60))
            orca = Orca(procs, env, tmp)
            # Orca is ready once it has greeted; it reads the window it finds.
            greeting = []
            wait_for("Orca to start", lambda: greeting.extend(orca.lines()) or
                     any("Bildschirmleser" in s for s in greeting), timeout=scaled(90),
                     interval=0.3)
            x.xdotool("windowactivate", "--sync", wid)
            said = orca.quiet(settle=2.0, first=6, limit=12)
            if not any(args.title in s for s in said):
                # Orca may have missed the first focus: make it read the window again.
                x.xdotool("windowactivate", "--sync", wid)
                said += orca.quiet(settle=2.0, first=6, limit=12)
            s = Session(x, orca, chk)
            reached = True
            s.startup = greeting + said
            print("  %-22s %s" % ("(start)", " | ".join(greeting + said)))
            if args.walk is not None:
                for key in args.walk:
                    s.press(*key.split())
            else:
                run_checks(s, args)
            chk.expect(app.poll() is None, "the program is still running")
        except Failure as e:
            chk.expect(False, str(e))
        finally:
            procs.end_all()
            if os.environ.get("LUMIQUOT_ORCA_LOG") and os.path.exists(os.path.join(tmp, "orca-debug.txt")):
                shutil.copy(os.path.join(tmp, "orca-debug.txt"), os.environ["LUMIQUOT_ORCA_LOG"])
    return chk, reached


def said_in_order(said, patterns):
    """Whether the patterns are said in this order, each in a later utterance
    than the one before."""
    at = -1
    for p in patterns:
        at = next((i for i in range(at + 1, len(said)) if re.search(p, said[i], re.M)), None)
        if at is None:
            return False
    return True


def times_said(said, pattern):
    return sum(1 for u in said if re.search(pattern, u, re.M))


# Step by step at the start values v = 0.01 and T = 2: what each step says,
# and the results it must not give yet (as the fields write them and with a
# comma). The flash reaches Zweistein at kT = 2.0200, the reflection is at
# x = 0.0202, t = 2.0202, the echo at k²T = 2.0402.
RESULTS = {"kT": r"2[.,]0200", "x": r"0[.,]0202", "t": r"2[.,]0202", "echo": r"2[.,]0402"}
STEPS = [
    (1, [r"Schritt 1 von 5", r"Weltlinien von Einstein und Zweistein"], ["kT", "x", "t", "echo"]),
    (2, [r"Schritt 2 von 5", r"sendet bei T = 2,0000 Sekunden einen Lichtblitz"],
     ["kT", "x", "t", "echo"]),
    (3, [r"Schritt 3 von 5", r"nach seiner Uhr bei kT = 2,0200 Sekunden"], ["x", "t", "echo"]),
    (4, [r"Schritt 4 von 5", r"x = 0,0202 Lichtsekunden und t = 2,0202 Sekunden",
         r"k²T = 2,0402 Sekunden"], []),
]


def run_checks(s, args):
    """Each fault found with Orca and the keyboard, walked through as a user
    would; the number of the fault list in docs/accessibility.md in brackets,
    the point of the access issue as "a" and its number. Each check waits
    until what it expects has been said (bounds grow with
    LUMIQUOT_TEST_TIME_SCALE); a check that something is not said hears Orca
    out."""
    said = s.startup
    version = args.title.split()[-1]
    title = r"Lumiquot %s" % re.escape(version)
    # [6] numbers whole: the first field says 1.0100, not 1.010.
    s.expect_said(said, [r"Lumiquot k", r"^1\.0100\.?$"], "[6] the focused field is read whole")

    s.press("Tab")
    s.press("Tab")
    s.check("Tab", [r"Geschwindigkeit v", r"0\.0100"], "[6] Tab to v: 0.0100",
            absent=[r"0\.010(\.| ausgewählt|$)"])

    # [7] the empty S' readout on the sheet "S'-System" is read when Tab gets there.
    s.check("Tab", [r"Seitenreiter"], "the sheets")
    for _ in range(4):
        s.press("Tab")
    s.check("Tab", [r"^S'-Koordinaten: Text"], "[7] Tab reaches the empty S' readout audibly")
    for _ in range(4):
        s.press("shift+Tab")
    s.check("shift+Tab", [r"Seitenreiter"], "back on the sheets")

    # [8] Alt+A opens "Ansicht"; a8 a toggle that is off says so after the
    # item, without "Zustand"; a7 the shortcuts in German.
    for keys, item, shortcut in (("alt+a", r"^Radar-Lichtwege", r"Strg\+R"),
                                 ("Down", r"^Blitzfolge", r"Strg\+B")):
        said = s.check(keys, [item, shortcut, r"nicht markiert"],
                       "[8][a7] %s: %s with its shortcut, off" % (keys, item.strip("^")),
                       absent=[r"Zustand", r"Ctrl"])
        s.chk.expect(said_in_order(said, [item, r"nicht markiert"]),
                     "[a8] %s: the state after the item (%r)" % (keys, said))
    s.press("Escape")
    s.press("Escape")

    # [2] Ctrl+R and Ctrl+B say what they switched.
    s.check("ctrl+r", [r"Radar-Lichtwege", r"^an\.?$"], "[2] Ctrl+R is announced")
    s.check("ctrl+b", [r"Blitzfolge", r"^an\.?$"], "[2] Ctrl+B is announced")

    # "Zeichne" with the flash train: the sheet "Lumiquot", T, its fields, the button.
    s.press("Left")
    s.check("Tab", [r"Zeitintervall"], "the bar T")
    for _ in range(5):
        s.press("Tab")
    s.check("Tab", [r"Zeichne Druckknopf"], "Tab reaches Zeichne")
    s.check("Return", [r"Lichtblitz-Konstruktion", r"Blitzfolge: \d+ Blitze"],
            "[2] Zeichne with the flash train announces the train")

    # a3 F8 is announced; a1 step by step, each step says what it shows and
    # nothing later; the button read again gives no hidden result either.
    s.check("F8", [r"Schrittweise zeichnen", r"^an\.?$"], "[a3] F8 is announced")
    for step, patterns, hidden in STEPS:
        said = s.check("Return", patterns, "[a1][a9] step %d is said, units by name" % step,
                       absent=[RESULTS[h] for h in hidden])
        if step == 2:
            s.press("shift+Tab")
            s.check("Tab", [r"Zeichne Druckknopf", r"Schritt 2 von 5"],
                    "[a1] back on the button at step 2: the step, no result",
                    absent=[RESULTS[h] for h in hidden] + [r"v = 0[.,]0100"])
    s.check("Return", [r"Schritt 5 von 5"], "[a1] step 5")
    # a6 a new T during a run: the restart is said, the hidden fields stay.
    s.check("Return", [r"Schritt 1 von 5"], "[a6] a new run")
    for _ in range(6):
        s.press("shift+Tab")
    s.check("Right", [r"Neue Werte", r"Schritt 1"], "[a6] a new T during a run is announced")
    s.check("Left", [r"Zeitintervall|1\.0"], "T back")
    s.press("Tab")
    s.check("Tab", [r"noch verdeckt"], "[a6] a hidden field still says so")
    for _ in range(4):
        s.press("Tab")
    said = s.check("F8", [r"Schrittweise zeichnen", r"^aus\.?$"], "[a3] F8 off is announced",
                   absent=[r"Schritt 5 von 5", r"Die ganze Konstruktion"])

    # [2] the crosshair with the radar on names the radar times.
    s.press("Tab")
    s.check("Tab", [r"Raum-Zeit-Diagramm"], "Tab reaches the diagram")
    said = s.press("Home")
    said += s.press("Right")
    s.expect_said(said, [r"S-Koordinaten: \(t=", r"\. Einstein: t₁=.*\. Zweistein: t₁"],
                  "[2] a crosshair step reads the readouts and the radar times")
    s.crosshair = said

    # [2] F6 to the tool window and back; a10 back on the diagram its name
    # and what it shows, not the long description.
    s.radar = s.check("F6", [r"Radarkoordinaten"], "[2] F6 goes to the window Radarkoordinaten")
    long_text = [r"Zeit nach (oben|rechts)", r"Lichtblitz-Konstruktion mit v"]
    s.check("F6", [title, r"Raum-Zeit-Diagramm", r"^Lichtblitz-Konstruktion\.?$"],
            "[2][a10] F6 comes back: the diagram in a few words", absent=long_text)

    # [8] Shift+F10 and the menu key open the context menu, first item
    # highlighted; a10 Escape gives the diagram back in a few words.
    for key in ("shift+F10", "Menu"):
        s.check(key, [r"^Bild kopieren"], "[8] %s: the context menu with its first item" % key)
        s.check("Escape", [], "[a10] Escape out of the menu: the diagram not read again",
                absent=long_text)

    # [8] copying is confirmed.
    s.check("ctrl+c", [r"Zwischenablage"], "[8] Ctrl+C is confirmed")

    # [1] menus by F10 and the arrow keys; [8] Alt+D; a7 the shortcut with it.
    s.datei = s.check("F10", [r"^Bild kopieren Strg\+C"], "[1][a7] F10: the first menu's first item")
    s.check("Down", [r"^Bild speichern unter.*Strg\+S"], "[1] Down: the second item, none skipped")
    s.check("Right", [r"^Radar-Lichtwege"], "[1] Right: the next menu's item",
            absent=[r"Rahmen", r"Druckknopf", r"Bild\.$"])
    s.check("Left", [r"^Bild kopieren"], "[1] Left: back to Datei")
    s.press("Escape")
    s.press("Escape")
    s.check("alt+d", [r"^Bild kopieren"], "[8] Alt+D opens Datei")
    s.press("Escape")
    s.press("Escape")

    # [5] the save dialogs: whole file name, the list of types with label and
    # value, its change; [8] saving is confirmed. a5 the worksheet dialog's
    # list has its label, its change its title, the confirmation its name.
    s.save = []
    for keys, dialog, label, name, typed, change, confirm in (
            ("ctrl+s", r"Bild speichern unter Dialog", r"Dateityp", r"^Diagramm\.png",
             "bild.png", r"vierfache Auflösung", r"Bild speichern"),
            ("ctrl+shift+e", r"Arbeitsblatt speichern Dialog", r"Arbeitsblatt",
             r"^Arbeitsblatt\.pdf", "blatt.pdf", r"Benachrichtigung Arbeitsblatt\.",
             r"Arbeitsblatt speichern")):
        said = s.check(keys, [dialog, r"Dateiname", name],
                       "[6] the save dialog reads the whole file name", limit=60)
        s.save += said
        said = s.check("Tab", [r"^%s: Kombinationsfeld" % label, r"PDF-Dokument|PNG-Bild"],
                       "[5][a5] the type list: label and value")
        s.save += said
        s.check("Down", [change], "[5][a5] a change of the type is spoken")
        s.press("Up")
        s.press("shift+Tab")
        s.x.xdotool("type", "--delay", "60", typed)
        s.check("Return", [r"^Benachrichtigung %s\." % confirm, r"Gespeichert: %s" % re.escape(typed)],
                "[8][a5] saving is confirmed under its name", limit=60)

    # [3] the print dialog's sheet "Bild": Tab reaches its controls.
    s.check("ctrl+p", [r"Drucken Dialog"], "the print dialog", limit=60)
    for _ in range(2):
        s.press("shift+Tab")
    s.check("shift+Tab", [r"Einstellungen"], "the button that shows the sheets")
    s.press("space")
    for _ in range(12):
        said = s.press("Tab")
        if any("Seitenreiter" in line for line in said):
            break
    for _ in range(4):
        said = s.press("Right")
        if any(re.match(r"^Bild", line) for line in said):
            break
    s.expect_said(said, [r"^Bild"], "[3] the sheet Bild")
    s.check("Tab", [r"Mit Beschriftung"], "[3] Tab reaches Mit Beschriftung")
    s.check("Tab", [r"Gleicher Maßstab", r"nicht ausgewählt"],
            "[3] Tab reaches Gleicher Maßstab, off")
    s.check("Tab", [r"Vorschau"], "[3] Tab reaches Vorschau")
    s.check("shift+Tab", [r"Gleicher Maßstab"], "[3] Shift+Tab goes back to it")
    s.press("Escape", settle=1.5)

    # [8] the About box: the last item of the last menu.
    s.press("F10")
    s.press("Left")
    s.check("Up", [r"^Info"], "Hilfe > Info")
    s.check("Return", [r"Lumiquot", r"Version %s" % re.escape(version)],
            "[8] the About box reads name and version")
    s.press("Return")

    # [4] the presentation window.
    s.check("F11", [r"Präsentation", r"^Linienbreite: Kombinationsfeld", r"^2 Pixel"],
            "[4][5] the window, Linienbreite with its value")
    s.check("Down", [r"3 Pixel"], "[4][5] a change of Linienbreite is spoken")
    s.press("Up")
    for _ in range(2):
        s.press("Tab")
    s.check("Tab", [r"^Raum-Zeit-Diagramm Bild", r"Lichtblitz-Konstruktion"],
            "[4] the picture has a name and the diagram's description")
    s.check("shift+Tab", [r"Vollbild \(F11\) Druckknopf"], "the button Vollbild")
    s.check("space", [r"^Raum-Zeit-Diagramm Bild"],
            "[4] in full screen the focus is on the picture, not the hidden button")
    s.check("Escape", [r"Vollbild \(F11\) Druckknopf"],
            "[4] Escape leaves full screen, the focus on a visible control")
    wid = s.x.find_window("Lumiquot – Präsentation", timeout=scaled(5))
    # The window manager places the window back once it has left full screen.
    wait_for("the presentation window to fit the screen again",
             lambda: (lambda g: g[0] >= 0 and g[1] >= 0 and g[0] + g[2] <= 1280 and
                      g[1] + g[3] <= 1024)(s.x.geometry(wid)), timeout=scaled(10))
    x, y, w, h = s.x.geometry(wid)
    s.chk.expect(x >= 0 and y >= 0 and x + w <= 1280 and y + h <= 1024,
                 "[4] after full screen the window fits the screen (%d, %d, %d x %d)"
                 % (x, y, w, h))
    # Orca says the main window, or only the control that has the focus there.
    back = r"%s|Raum-Zeit-Diagramm" % title
    s.check("Escape", [back], "[4] Escape closes the window")
    s.chk.expect(s.x.window_gone("Lumiquot – Präsentation"), "[4] the window is gone")
    s.check("F11", [r"Präsentation"], "the presentation window again")
    s.check("ctrl+w", [back], "[4] Ctrl+W closes it")
    s.chk.expect(s.x.window_gone("Lumiquot – Präsentation"), "[4] the window is gone")

    # a3 the tool windows: opening announced with the way there.
    for keys, window in (("ctrl+u", r"Geschwindigkeitsaddition"), ("ctrl+t", r"Zwillingsparadoxon")):
        s.check(keys, [r"%s geöffnet" % window, r"F6 wechselt zwischen den Fenstern"],
                "[a3] %s: the window's opening is announced" % keys)
    # a2 Enter draws the journey; F6 reaches the window. (Orca takes keypad
    # Enter as its "where am I"; the widget tests press it.)
    for _ in range(5):
        said = s.press("F6")
        if any("Reise zeichnen Druckknopf" in u for u in said):
            break
    s.expect_said(said, [r"Reise zeichnen Druckknopf"], "[a3] F6 reaches the twin window")
    s.check("Return", [r"Zweistein altert um"], "[a2] Return on Reise zeichnen draws the journey")
    # a4 a journey that does not come back (T = 10): after the warning the
    # focus is back on the button, and a9 the results are said once.
    s.check("F6", [title], "back in the main window")
    for _ in range(10):
        said = s.press("shift+Tab")
        if any("Zeitintervall" in u and "Rollbalken" in u for u in said):
            break
    s.check("End", [r"10"], "T = 10")
    for _ in range(5):
        said = s.press("F6")
        if any("Reise zeichnen Druckknopf" in u for u in said):
            break
    s.check("Return", [r"Warnung", r"Das Treffen liegt außerhalb des Diagramms \(t > 20"],
            "[a4] the warning is read whole", limit=30)
    said = s.check("Return", [r"Reise zeichnen Druckknopf"],
                   "[a4] after the warning the focus is back on the button",
                   absent=[title + r" Rahmen"], settle=2.0)
    s.chk.expect(times_said(said, r"Zweistein altert um") <= 1,
                 "[a10] the results are said once after the warning (%r)" % said)

    print("\nTranscript (what Orca said):")
    for keys, lines in s.transcript:
        print("  %-12s %s" % (keys, " | ".join(u.replace("\n", " / ") for u in lines)))


if __name__ == "__main__":
    sys.exit(main())
