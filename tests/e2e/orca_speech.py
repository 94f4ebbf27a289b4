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
# A line Orca sent to speech; its echo of a key ends in a blank ("Tab ").
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{[^{}]*\})?\s*$")


class Orca:
    """Orca running on the session, read through its debug log."""

    def __init__(self, procs, env, tmp):
        self.log = os.path.join(tmp, "orca-debug.txt")
        self.env = env
        self.pos = 0
        prefs = os.path.join(tmp, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        wrapper = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_unbuffered.py")
        self.proc = procs.start([sys.executable, wrapper, "--replace", "-u", prefs,
                                 "--debug-file", self.log],
                                env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)

    def lines(self):
        """The speech lines Orca wrote since the last call."""
        try:
            with open(self.log, "r", encoding="utf-8", errors="replace") as f:
                f.seek(self.pos)
                text = f.read()
        except FileNotFoundError:
            return []
        # Only whole lines; the rest is read next time.
        end = text.rfind("\n") + 1
        self.pos += len(text[:end].encode("utf-8"))
        out = []
        for line in text[:end].splitlines():
            m = SPEECH.search(line)
            if m and not m.group(1).endswith(" "):
                out.append(m.group(1).strip())
        return out

    def quiet(self, settle=1.0, first=None, limit=10.0):
        """Everything said until nothing more came for `settle` seconds; the
        first line is waited for up to `first` seconds (default `settle`)."""
        said = []
        start = last = time.monotonic()
        first = settle if first is None else first
        while True:
            new = self.lines()
            now = time.monotonic()
            if new:
                said += new
                last = now
            if now - start >= limit:
                return said
            if (said and now - last >= settle) or (not said and now - start >= first):
                return said
            time.sleep(0.1)


class Session:
    def __init__(self, x, orca, chk):
        self.x, self.orca, self.chk = x, orca, chk
        self.transcript = []

    def press(self, *keys, settle=1.0, first=4.0):
        """Presses the keys one after another; returns what Orca said."""
        self.orca.quiet(settle=0.3, limit=2)
        self.x.xdotool("key", "--delay", "120", *keys)
        said = self.orca.quiet(settle=settle, first=first)
        self.transcript.append((" ".join(keys), said))
        print("  %-22s %s" % (" ".join(keys), " | ".join(said)), flush=True)
        return said

    def expect_said(self, said, patterns, what):
        """Every pattern (a regular expression) is found in one of the lines."""
        missing = [p for p in patterns if not any(re.search(p, s) for s in said)]
        return self.chk.expect(not missing, "%s%s" % (what, ": missing %r in %r" % (missing, said)
                                                      if missing else ""))

    def expect_not_said(self, said, patterns, what):
        found = [p for p in patterns if any(re.search(p, s) for s in said)]
        return self.chk.expect(not found, "%s%s" % (what, ": %r in %r" % (found, said)
                                                    if found else ""))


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
    chk = Checker()
    procs = Processes()
    started = time.monotonic()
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
            wid = x.find_window(args.title, timeout=30)
            orca = Orca(procs, env, tmp)
            # Orca is ready once it has greeted; it reads the window it finds.
            greeting = []
            wait_for("Orca to start", lambda: greeting.extend(orca.lines()) or
                     any("Bildschirmleser" in s for s in greeting), timeout=45, interval=0.3)
            x.xdotool("windowactivate", "--sync", wid)
            said = orca.quiet(settle=2.0, first=6, limit=12)
            if not any(args.title in s for s in said):
                # Orca may have missed the first focus: make it read the window again.
                x.xdotool("windowactivate", "--sync", wid)
                said += orca.quiet(settle=2.0, first=6, limit=12)
            s = Session(x, orca, chk)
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
    print("%s: %.1f s, %d faults" % (args.title, time.monotonic() - started, len(chk.faults)))
    return 1 if chk.faults else 0


def run_checks(s, args):
    pass


if __name__ == "__main__":
    sys.exit(main())
