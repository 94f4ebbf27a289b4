#!/usr/bin/python3
"""Starts an installed program as a desktop menu would: from the folder "/",
on an X server of its own, with the install tree's data folder in
XDG_DATA_DIRS. Checks that its window's WM_CLASS matches the desktop entry's
StartupWMClass, that the window shows the theme icon (sizes beyond the
built-in 32 x 32), and that "Hilfe -> Erläuterung" hands the installed help
document to the desktop's opener: a fake xdg-open on PATH records what it was
asked to open. Without a help document in the build it checks that the error
box "Fehler" comes instead.

Usage: check_desktop_session.py --root DIR --program NAME --title TITLE --guide 0|1
Standard library only; exit 0 on success, 1 on a fault, 77 when Xvfb,
xdotool, xprop or ImageMagick's import is missing.
"""

import argparse
import configparser
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import urllib.parse

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tests/e2e"))
from xsession import X, Failure, Processes, scaled, start_xvfb, wait_for  # noqa: E402

SKIP = 77
DOC = "usr/share/doc/lumiquot/lumiquot.pdf"

faults = []


def expect(ok, what):
    print(("ok    " if ok else "FAULT ") + what)
    if not ok:
        faults.append(what)


def icon_sizes(x, wid):
    out = x.run("xprop", "-id", wid, "-notype", "32c", "_NET_WM_ICON").stdout.decode()
    if "=" not in out:
        return []
    numbers = [int(n) for n in re.findall(r"-?\d+", out.split("=", 1)[1])]
    sizes, i = [], 0
    while i + 1 < len(numbers):
        w, h = numbers[i], numbers[i + 1]
        sizes.append((w, h))
        i += 2 + w * h
    return sizes


def wm_class(x, wid):
    out = x.run("xprop", "-id", wid, "WM_CLASS").stdout.decode()
    return re.findall(r'"([^"]*)"', out)


def menu_bar_last_item(x, win):
    """The place of the menu bar's last title ("Hilfe"): the right end of the
    dark text in the strip at the top of the client area."""
    shot = x.shot()
    left, top, width, _ = win
    dark = [(col, row) for row in range(top + 2, top + 20) for col in range(left, left + width)
            if (p := shot.px(col, row)) is not None and max(p) < 90]
    if not dark:
        raise Failure("no menu bar text at the top of the window")
    right = max(c for c, _ in dark)
    rows = [r for c, r in dark if c >= right - 20]
    return right - 4, (min(rows) + max(rows)) // 2


def run(x, procs, args, env, record):
    program = os.path.join(args.root, "usr/bin", args.program)
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(os.path.join(args.root, "usr/share/applications",
                            "io.github.lumiquot.%s.desktop" % args.program), encoding="utf-8")
    wm_class_wanted = entry["Desktop Entry"].get("StartupWMClass")

    app = procs.start([program], cwd="/", env=env, stdout=subprocess.DEVNULL,
                      stderr=subprocess.DEVNULL)
    wid = x.find_window(args.title, timeout=20)
    win = x.geometry(wid)
    cls = wm_class(x, wid)
    expect(wm_class_wanted in cls,
           "WM_CLASS %s holds the desktop entry's StartupWMClass %r" % (cls, wm_class_wanted))
    sizes = wait_for("the window icon", lambda: icon_sizes(x, wid), timeout=5)
    expect(any(w > 32 for w, _ in sizes),
           "the window shows the theme icon: _NET_WM_ICON sizes %s" % sizes)

    # Hilfe -> Erläuterung: open the last menu with the mouse, then its first
    # item with the keyboard.
    col, row = menu_bar_last_item(x, win)
    # The menu drops below its title: the band under the bar changes.
    below = (max(win[0], col - 30), row + 14, 60, 40)
    closed = x.shot().region(*below)
    x.click(col, row)
    wait_for("the menu Hilfe to open", lambda: x.shot().region(*below) != closed)
    x.key("Down", "Return")

    def outcome():
        if os.path.exists(record) and os.path.getsize(record) > 0:
            return "opened"
        if not x.window_gone("Fehler"):
            return "error box"
        return None

    result = wait_for("the opener or an error box", outcome, timeout=10)
    if args.guide == "1":
        wanted = os.path.join(args.root, DOC)
        asked = open(record, encoding="utf-8").read().strip() if result == "opened" else result
        # The opener is given the absolute path, or a file URL where Qt's
        # desktop services call it.
        url = urllib.parse.urlparse(asked)
        path = urllib.parse.unquote(url.path) if url.scheme == "file" else asked
        expect(os.path.isabs(path) and os.path.exists(path) and os.path.samefile(path, wanted),
               "Erläuterung from / opens the installed document: asked %r, expected the file %s"
               % (asked, wanted))
    else:
        expect(result == "error box",
               "Erläuterung without a help document shows the error box (got: %s)" % result)
        print("NOTE: the build makes no help document (no target lumiquot_guide): "
              "finding the installed document is not checked")
    app.terminate()
    app.wait(scaled(10))


def run_without_theme(x, procs, args, env):
    """Without the tree's data folder the theme has no such icon: the window
    keeps the built-in 32 x 32 picture."""
    env = dict(env, XDG_DATA_DIRS="/nonexistent")
    procs.start([os.path.join(args.root, "usr/bin", args.program)], cwd="/", env=env,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wid = x.find_window(args.title, timeout=20)
    sizes = wait_for("the window icon", lambda: icon_sizes(x, wid), timeout=5)
    expect(sizes == [(32, 32)],
           "without the icon in the theme the window shows the built-in picture: sizes %s" % sizes)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True)
    ap.add_argument("--program", required=True)
    ap.add_argument("--title", required=True)
    ap.add_argument("--guide", required=True, choices=("0", "1"))
    args = ap.parse_args()
    missing = [t for t in ("Xvfb", "xdotool", "xprop", "import") if shutil.which(t) is None]
    if missing:
        print("SKIP: missing", " ".join(missing))
        return SKIP

    def on_signal(signum, _frame):
        raise SystemExit(128 + signum)

    for s in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(s, on_signal)

    procs = Processes()
    with tempfile.TemporaryDirectory(prefix="lumiquot-session-") as tmp:
        fake = os.path.join(tmp, "bin")
        os.mkdir(fake)
        record = os.path.join(tmp, "opened")
        with open(os.path.join(fake, "xdg-open"), "w") as f:
            f.write('#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\n' % record)
        os.chmod(os.path.join(fake, "xdg-open"), 0o755)
        env = {k: v for k, v in os.environ.items()
               if k not in ("WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORM",
                            "SESSION_MANAGER", "DESKTOP_SESSION", "LC_ALL", "LC_NUMERIC")}
        env["XDG_RUNTIME_DIR"] = tmp
        env["LANG"] = "de_DE.UTF-8"
        env["PATH"] = fake + os.pathsep + env.get("PATH", "/usr/bin:/bin")
        env["XDG_DATA_DIRS"] = os.path.join(args.root, "usr/share") + os.pathsep + "/usr/share"
        try:
            env["DISPLAY"] = start_xvfb(procs, env)
            x = X(env)
            run(x, procs, args, env, record)
            run_without_theme(x, procs, args, env)
        except Failure as e:
            expect(False, str(e))
        finally:
            procs.end_all()
    print("%s installed: %d faults" % (args.program, len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
