#!/usr/bin/python3
"""End-to-end test of "Hilfe -> Erläuterung" on a real X server.

A fake `xdg-open` first on PATH records what the program asks it to open, as the
desktop's opener would be called. The program is started in several set-ups and
the menu is used as a person would (a click on "Hilfe", the last entry of the
menu bar, then Down and Return):

- from a foreign current directory: it opens the guide beside the program;
- from a directory with its own lumiquot.pdf: it opens that one;
- with no guide anywhere (the program copied to a folder without one): the
  error box "Fehler" comes, and nothing is opened;
- with the guide beside it but an opener that finds no viewer (exit status 3):
  the opener is asked, then the error box "Fehler" comes.

Standard library only; needs Xvfb, xdotool and ImageMagick's import.
Exit status 0 on success, 1 on failure, 77 when a tool is missing (skipped).
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from xsession import (X, Failure, Processes, program_env, scaled, start_xvfb,  # noqa: E402
                      wait_for, end_on_signals, write_opener)

SKIP = 77


def menu_words(shot, win):
    """Column ranges of the words in the menu bar (dark text on its light band)."""
    wx, wy, ww, _ = win
    cols = []
    for x in range(wx, wx + ww):
        if any(sum(shot.px(x, y) or (255, 255, 255)) < 200 for y in range(wy + 2, wy + 18)):
            cols.append(x)
    words = []
    for x in cols:
        if words and x - words[-1][1] <= 6:
            words[-1][1] = x
        else:
            words.append([x, x])
    return words


def open_guide(x, win):
    """Clicks "Hilfe" (the last menu of the bar) and chooses its first item."""
    words = wait_for("the menu bar's words", lambda: menu_words(x.shot(), win))
    left, right = words[-1]
    # The menu drops below its title: the band under the bar changes.
    below = (left, win[1] + 24, max(40, right - left), 40)
    closed = x.shot().region(*below)
    x.click((left + right) // 2, win[1] + 10)
    wait_for("the menu Hilfe to open", lambda: x.shot().region(*below) != closed)
    x.key("Down", "Return")


def children_named(pid, name):
    """The child processes of `pid` called `name` (a finished one not yet
    reaped included)."""
    found = []
    for task in os.listdir("/proc/%d/task" % pid) if os.path.isdir("/proc/%d" % pid) else []:
        try:
            with open("/proc/%d/task/%s/children" % (pid, task)) as f:
                kids = f.read().split()
        except OSError:
            continue
        for kid in kids:
            try:
                with open("/proc/%s/comm" % kid) as f:
                    if f.read().strip() == name:
                        found.append(kid)
            except OSError:
                pass
    return found


def read_lines(path):
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return [l.rstrip("\n") for l in f if l.strip()]


class Case:
    def __init__(self, name, program, cwd, expect_opened, expect_box, opener_status=0):
        self.name = name
        self.program = program
        self.cwd = cwd
        self.expect_opened = expect_opened  # the path asked for, or None
        self.expect_box = expect_box
        self.opener_status = opener_status


def run_case(case, env_base, tmp, title, faults):
    procs = Processes()
    log = os.path.join(tmp, case.name + ".opened")
    fake = os.path.join(tmp, case.name + "-bin")
    write_opener(fake, log, case.opener_status)
    env = dict(env_base)
    env["PATH"] = fake + os.pathsep + env.get("PATH", "/usr/bin:/bin")
    try:
        env["DISPLAY"] = start_xvfb(procs, env)
        x = X(env)
        app = procs.start([case.program], cwd=case.cwd, env=env,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        win = x.geometry(x.find_window(title, timeout=20))
        open_guide(x, win)
        if case.expect_opened:
            wait_for("the opener to be asked", lambda: read_lines(log), timeout=10)
        if case.expect_box:
            x.find_window("Fehler", timeout=10)
        else:
            # Nothing to wait for but the absence of the box: the program has
            # heard the opener's status once it has reaped it; then a box
            # would show within a moment.
            wait_for("the program to take the opener's status",
                     lambda: not children_named(app.pid, "xdg-open"))
            deadline = time.monotonic() + scaled(1.0)
            while time.monotonic() < deadline and x.window_gone("Fehler"):
                time.sleep(0.1)
            if not x.window_gone("Fehler"):
                faults.append("%s: an error box appeared" % case.name)
        opened = read_lines(log)
        want = [case.expect_opened] if case.expect_opened else []
        ok = opened == want
        print(("ok    " if ok else "FAULT ") + "%s: opener asked for %s, expected %s"
              % (case.name, opened, want), flush=True)
        if not ok:
            faults.append(case.name)
        if case.expect_box:
            print("ok    %s: the error box came" % case.name, flush=True)
    except Failure as e:
        print("FAULT %s: %s" % (case.name, e), flush=True)
        faults.append(case.name)
    finally:
        procs.end_all()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--title", required=True)
    args = ap.parse_args()

    for tool in ("Xvfb", "xdotool", "import"):
        if not shutil.which(tool):
            print("skipped: %s is not installed (scripts/install-deps installs it)" % tool)
            return SKIP

    end_on_signals()

    program = os.path.abspath(args.program)
    beside = os.path.join(os.path.dirname(program), "lumiquot.pdf")
    if not os.path.isfile(beside):
        print("FAULT: the build left no guide beside the program: " + beside)
        return 1
    faults = []
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="lumiquot-help-") as tmp:
        env = program_env(tmp)

        foreign = os.path.join(tmp, "foreign")
        own = os.path.join(tmp, "own")
        lonely = os.path.join(tmp, "lonely")
        for d in (foreign, own, lonely):
            os.makedirs(d)
        shutil.copy(beside, os.path.join(own, "lumiquot.pdf"))
        # The program alone in a folder: no guide beside it (and none installed,
        # unless this machine has one in the documentation folder).
        alone = os.path.join(lonely, os.path.basename(program))
        shutil.copy(program, alone)

        cases = [
            Case("foreign-cwd", program, foreign, beside, False),
            Case("own-cwd", program, own, os.path.join(own, "lumiquot.pdf"), False),
            Case("nowhere", alone, foreign, None, True),
            Case("no-viewer", program, foreign, beside, True, opener_status=3),
        ]
        installed = [p for p in ("/usr/local/share/doc/lumiquot/lumiquot.pdf",
                                 "/usr/share/doc/lumiquot/lumiquot.pdf") if os.path.exists(p)]
        for case in cases:
            if case.name == "nowhere" and installed:
                print("skipped nowhere: a guide is installed at " + installed[0])
                continue
            run_case(case, env, tmp, args.title, faults)
    print("%s help: %.1f s, %d faults" % (args.title, time.monotonic() - started, len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
