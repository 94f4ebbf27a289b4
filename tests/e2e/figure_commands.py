#!/usr/bin/env python3
"""The Datei commands as a user meets them on a real X server: Ctrl+S opens
the save dialog, a typed name and Return write the figure; Ctrl+P opens the
print dialog and Escape leaves it; F11 opens the presentation window; Ctrl+Q
ends the program with status 0.

Usage: figure_commands.py --program PATH --title TITLE
Standard library only; needs Xvfb and xdotool.
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import X, Failure, Processes, program_env, scaled, start_xvfb, wait_for  # noqa: E402

SKIP = 77


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--title", required=True)
    args = ap.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print("skipped: %s is not installed (scripts/install-deps installs it)" % tool)
            return SKIP
    signal.signal(signal.SIGTERM, lambda n, f: sys.exit(128 + n))
    faults = []

    def expect(ok, what):
        print(("ok   " if ok else "FAULT ") + what)
        if not ok:
            faults.append(what)

    procs = Processes()
    with tempfile.TemporaryDirectory(prefix="lumiquot-figures-") as tmp:
        env = program_env(tmp)
        try:
            env["DISPLAY"] = start_xvfb(procs, env)
            x = X(env)
            app = procs.start([os.path.abspath(args.program)], cwd=tmp, env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            main_win = x.find_window(args.title, timeout=20)
            x.focus(main_win, "the main window")

            # Ctrl+S, a name typed into the dialog, Return. Each key goes to a
            # dialog only once the dialog has taken the focus, which comes a
            # moment after its window.
            x.key("ctrl+s")
            dialog = x.find_window("Bild speichern unter", timeout=10)
            target = os.path.join(tmp, "bild.svg")
            x.wait_focused(dialog, "the save dialog")
            x.key("ctrl+a")
            x.xdotool("type", "--delay", "10", target)
            x.key("Return")
            wait_for("the saved file", lambda: os.path.exists(target), timeout=10)
            wait_for("the dialog to close", lambda: x.window_gone("Bild speichern unter"))
            root = ET.parse(target).getroot()
            box = root.get("viewBox", "").split()
            expect(len(box) == 4 and box[2] == "476" and int(box[3]) > 476,
                   "Ctrl+S saved an SVG of the diagram with its caption (viewBox %s)" % box)

            # Ctrl+P: the print dialog; Escape leaves it without printing.
            x.focus(main_win, "the main window")
            x.key("ctrl+p")
            printing = x.find_window("Drucken", timeout=10)
            x.wait_focused(printing, "the print dialog")
            x.key("Escape")
            wait_for("the print dialog to close", lambda: x.window_gone("Drucken"))
            expect(True, "Ctrl+P opened the print dialog, Escape closed it")

            # F11: the presentation window, beside the main window.
            x.focus(main_win, "the main window")
            x.key("F11")
            shown = x.find_window("Lumiquot – Präsentation", timeout=10)
            # It comes to the front with the focus; only then can the main
            # window take the focus back for good.
            x.wait_focused(shown, "the presentation window")
            expect(not x.window_gone(args.title), "F11 opened the presentation window")

            # Ctrl+Q in the main window ends the program.
            x.focus(main_win, "the main window")
            x.key("ctrl+q")
            try:
                status = app.wait(scaled(10))
            except subprocess.TimeoutExpired:
                status = None
            expect(status == 0, "Ctrl+Q ended the program with status %s" % status)
        except (Failure, ET.ParseError, OSError) as e:
            expect(False, str(e))
        finally:
            procs.end_all()
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
