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

    def press(self, *keys, settle=1.0, first=4.0, until=(), limit=None):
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
            said = self.press(*keys.split(), settle=settle or 1.0, **kw)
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


def run_checks(s, args):
    """Each fault found with Orca and the keyboard, walked through as a user
    would; the number of the fault list in docs/accessibility.md in brackets."""
    said = s.startup
    version = args.title.split()[-1]
    # [6] numbers whole: the first field says 1.0100, not 1.010.
    s.expect_said(said, [r"Lumiquot k", r"^1\.0100\.?$"], "[6] the focused field is read whole")

    said = s.press("Tab")
    said = s.press("Tab")
    said = s.press("Tab")
    s.expect_said(said, [r"Geschwindigkeit v", r"0\.0100"], "[6] Tab to v: 0.0100")
    s.expect_not_said(said, [r"0\.010(\.| ausgewählt|$)"], "[6] no reading one digit short")

    # [7] the empty S' readout on the sheet "S'-System" is read when Tab gets there.
    said = s.press("Tab")
    s.expect_said(said, [r"Seitenreiter"], "the sheets")
    for _ in range(4):
        s.press("Tab")
    said = s.press("Tab")
    s.expect_said(said, [r"^S'-Koordinaten: Text"], "[7] Tab reaches the empty S' readout audibly")
    for _ in range(5):
        said = s.press("shift+Tab")
    s.expect_said(said, [r"Seitenreiter"], "back on the sheets")

    # [8] unchecked toggles say they are off; Alt+A opens "Ansicht".
    said = s.press("alt+a")
    s.expect_said(said, [r"^Radar-Lichtwege", r"nicht markiert"],
                  "[8] Alt+A: Ansicht, its first item, off")
    s.press("Escape")
    said = s.press("Escape")

    # [2] Ctrl+R and Ctrl+B say what they switched.
    said = s.press("ctrl+r")
    s.expect_said(said, [r"Radar-Lichtwege", r"^an\.?$"], "[2] Ctrl+R is announced")
    said = s.press("ctrl+b")
    s.expect_said(said, [r"Blitzfolge", r"^an\.?$"], "[2] Ctrl+B is announced")

    # "Zeichne" with the flash train: the sheet "Lumiquot", T, its fields, the button.
    s.press("Left")
    said = s.press("Tab")
    s.expect_said(said, [r"Zeitintervall"], "the bar T")
    for _ in range(5):
        s.press("Tab")
    said = s.press("Tab")
    s.expect_said(said, [r"Zeichne Druckknopf"], "Tab reaches Zeichne")
    said = s.press("Return", settle=1.5)
    s.expect_said(said, [r"Lichtblitz-Konstruktion", r"Blitzfolge: \d+ Blitze"],
                  "[2] Zeichne with the flash train announces the train")

    # [2] the crosshair with the radar on names the radar times.
    s.press("Tab")
    said = s.press("Tab")
    s.expect_said(said, [r"Raum-Zeit-Diagramm"], "Tab reaches the diagram")
    said = s.press("Home")
    said += s.press("Right")
    s.expect_said(said, [r"S-Koordinaten: \(t=", r"\. Einstein: t₁=.*\. Zweistein: t₁"],
                  "[2] a crosshair step reads the readouts and the radar times")
    s.crosshair = said

    # [2] F6 to the tool window and back.
    said = s.press("F6")
    s.expect_said(said, [r"Radarkoordinaten"], "[2] F6 goes to the window Radarkoordinaten")
    s.radar = said
    said = s.press("F6")
    s.expect_said(said, [r"Lumiquot %s" % re.escape(version)], "[2] F6 comes back")

    # [8] Shift+F10 and the menu key open the context menu, first item highlighted.
    for key in ("shift+F10", "Menu"):
        said = s.press(key)
        s.expect_said(said, [r"^Bild kopieren"], "[8] %s: the context menu with its first item"
                      % key)
        s.press("Escape")

    # [8] copying is confirmed.
    said = s.press("ctrl+c")
    s.expect_said(said, [r"Zwischenablage"], "[8] Ctrl+C is confirmed")

    # [1] menus by F10 and the arrow keys; [8] Alt+D.
    said = s.press("F10")
    s.expect_said(said, [r"^Bild kopieren"], "[1] F10: the first menu's first item")
    s.datei = said
    said = s.press("Down")
    s.expect_said(said, [r"^Bild speichern unter"], "[1] Down: the second item, none skipped")
    said = s.press("Right")
    s.expect_said(said, [r"^Radar-Lichtwege"], "[1] Right: the next menu's item")
    s.expect_not_said(said, [r"Rahmen", r"Druckknopf", r"Bild\.$"],
                      "[1] Right does not read the window instead")
    said = s.press("Left")
    s.expect_said(said, [r"^Bild kopieren"], "[1] Left: back to Datei")
    s.press("Escape")
    s.press("Escape")
    said = s.press("alt+d")
    s.expect_said(said, [r"^Bild kopieren"], "[8] Alt+D opens Datei")
    s.press("Escape")
    s.press("Escape")

    # [5] the save dialog: whole file name, the list of types with label and
    # value, its change; [8] saving is confirmed.
    said = s.press("ctrl+s", settle=1.5)
    s.expect_said(said, [r"Bild speichern unter Dialog", r"Dateiname", r"^Diagramm\.png"],
                  "[6] the save dialog reads the whole file name")
    s.save = list(said)
    said = s.press("Tab")
    s.expect_said(said, [r"^Dateityp: Kombinationsfeld",
                         r"^PNG-Bild, doppelte Auflösung \(Standard\)"],
                  "[5] the type list: label and value")
    s.save += said
    said = s.press("Down")
    s.expect_said(said, [r"vierfache Auflösung"], "[5] a change of the type is spoken")
    s.press("Up")
    s.press("shift+Tab")
    s.x.xdotool("type", "--delay", "60", "bild.png")
    said = s.press("Return", settle=1.5)
    s.expect_said(said, [r"Gespeichert: bild\.png"], "[8] saving is confirmed")

    # [3] the print dialog's sheet "Bild": Tab reaches its controls.
    said = s.press("ctrl+p", settle=1.5)
    s.expect_said(said, [r"Drucken Dialog"], "the print dialog")
    for _ in range(3):
        said = s.press("shift+Tab")
    s.expect_said(said, [r"Einstellungen"], "the button that shows the sheets")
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
    said = s.press("Tab")
    s.expect_said(said, [r"Mit Beschriftung"], "[3] Tab reaches Mit Beschriftung")
    said = s.press("Tab")
    s.expect_said(said, [r"Vorschau"], "[3] Tab reaches Vorschau")
    said = s.press("shift+Tab")
    s.expect_said(said, [r"Mit Beschriftung"], "[3] Shift+Tab goes back to it")
    s.press("Escape", settle=1.5)

    # [8] the About box: the last item of the last menu.
    s.press("F10")
    s.press("Left")
    said = s.press("Up")
    s.expect_said(said, [r"^Info"], "Hilfe > Info")
    said = s.press("Return", settle=1.5)
    s.expect_said(said, [r"Lumiquot", r"Version %s" % re.escape(version)],
                  "[8] the About box reads name and version")
    s.press("Return")

    # [4] the presentation window.
    said = s.press("F11", settle=1.5)
    s.expect_said(said, [r"Präsentation", r"^Linienbreite: Kombinationsfeld", r"^2 Pixel"],
                  "[4][5] the window, Linienbreite with its value")
    said = s.press("Down")
    s.expect_said(said, [r"3 Pixel"], "[4][5] a change of Linienbreite is spoken")
    s.press("Up")
    for _ in range(3):
        said = s.press("Tab")
    s.expect_said(said, [r"^Raum-Zeit-Diagramm Bild", r"Lichtblitz-Konstruktion"],
                  "[4] the picture has a name and the diagram's description")
    said = s.press("shift+Tab")
    s.expect_said(said, [r"Vollbild \(F11\) Druckknopf"], "the button Vollbild")
    said = s.press("space", settle=1.5)
    s.expect_said(said, [r"^Raum-Zeit-Diagramm Bild"],
                  "[4] in full screen the focus is on the picture, not the hidden button")
    said = s.press("Escape", settle=1.5)
    s.expect_said(said, [r"Vollbild \(F11\) Druckknopf"],
                  "[4] Escape leaves full screen, the focus on a visible control")
    time.sleep(2)
    wid = s.x.find_window("Lumiquot – Präsentation", timeout=5)
    x, y, w, h = s.x.geometry(wid)
    s.chk.expect(x >= 0 and y >= 0 and x + w <= 1280 and y + h <= 1024,
                 "[4] after full screen the window fits the screen (%d, %d, %d x %d)"
                 % (x, y, w, h))
    said = s.press("Escape", settle=1.5)
    s.expect_said(said, [r"Lumiquot %s" % re.escape(version)], "[4] Escape closes the window")
    s.chk.expect(s.x.window_gone("Lumiquot – Präsentation"), "[4] the window is gone")
    s.press("F11", settle=1.5)
    said = s.press("ctrl+w", settle=1.5)
    s.expect_said(said, [r"Lumiquot %s" % re.escape(version)], "[4] Ctrl+W closes it")
    s.chk.expect(s.x.window_gone("Lumiquot – Präsentation"), "[4] the window is gone")

    print("\nTranscript (what Orca said):")
    for keys, lines in s.transcript:
        print("  %-12s %s" % (keys, " | ".join(lines)))


if __name__ == "__main__":
    sys.exit(main())
