#!/usr/bin/python3
"""End-to-end test: windows stay reachable on small screens.

For each screen (800 x 600 at scale 1, 1366 x 768 at 1.5, 1920 x 1080 at 2)
starts Xvfb with openbox as window manager and the program with
QT_SCALE_FACTOR, then checks, in device pixels, that

- the main window's frame (title bar included) lies inside the work area;
  where the window's stored size does not fit, it was made smaller (it
  scrolls its content then);
- the About box ("Info", opened with F10, Left, Up, Return: the last item of
  the last menu) and the error box of "Erläuterung" (F1, with a fake
  xdg-open first on PATH that finds no viewer, whatever this machine has
  installed) lie inside the work area, centred on it.

Screenshots of each screen are left in --artifacts.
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
from xsession import (Checker, X, Failure, Processes, program_env, scaled, start_xvfb,  # noqa: E402
                      still_shot, wait_for, end_on_signals, write_opener)

SKIP = 77
SCREENS = [((800, 600), "1"), ((1366, 768), "1.5"), ((1920, 1080), "2")]


def cardinals(x, wid, prop):
    args = ["xprop", "-root", prop] if wid is None else ["xprop", "-id", wid, prop]
    out = x.run(*args).stdout.decode()
    if "=" not in out:
        return None
    return [int(v) for v in out.split("=", 1)[1].replace(",", " ").split()]


def client_of(x, wid):
    """The client area's place and size on the screen, as xwininfo reports it
    (xdotool's position counts the frame's offset twice under openbox)."""
    vals = {}
    for line in x.run("xwininfo", "-id", wid).stdout.decode().splitlines():
        key, _, value = line.strip().partition(":")
        vals[key] = value.strip()
    return (int(vals["Absolute upper-left X"]), int(vals["Absolute upper-left Y"]),
            int(vals["Width"]), int(vals["Height"]))


def frame_of(x, wid):
    """The window's frame (title bar and borders included) as x, y, w, h."""
    cx, cy, cw, ch = client_of(x, wid)
    ext = wait_for("the window's frame extents",
                   lambda: cardinals(x, wid, "_NET_FRAME_EXTENTS"), timeout=10)
    left, right, top, bottom = ext[:4]
    return cx - left, cy - top, cw + left + right, ch + top + bottom, (cw, ch)


def settle(x, wid, seconds=2.0):
    """The frame once it has stopped changing (the program may correct it)."""
    seconds = scaled(seconds)
    last, since = None, time.monotonic()
    deadline = time.monotonic() + scaled(10)
    while time.monotonic() < deadline:
        now = frame_of(x, wid)
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= seconds:
            return now
        time.sleep(0.1)
    return last


def inside(frame, area):
    fx, fy, fw, fh = frame[:4]
    ax, ay, aw, ah = area
    return fx >= ax and fy >= ay and fx + fw <= ax + aw and fy + fh <= ay + ah


def check_screen(args, chk, size, scale, artifacts):
    procs = Processes()
    with tempfile.TemporaryDirectory(prefix="lumiquot-place-") as tmp:
        env = program_env(tmp)  # HOME in tmp: openbox's default configuration
        for k in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR"):
            env.pop(k, None)
        # The guide's opener finds no viewer: the error box comes.
        opener = write_opener(os.path.join(tmp, "bin"), os.path.join(tmp, "opened"), 3)
        env["PATH"] = opener + os.pathsep + env.get("PATH", "/usr/bin:/bin")
        try:
            env["DISPLAY"] = start_xvfb(procs, env, size)
            x = X(env)
            procs.start(["openbox"], env=env, stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
            area = wait_for("openbox's work area",
                            lambda: cardinals(x, None, "_NET_WORKAREA"), timeout=10)[:4]
            app_env = dict(env, QT_SCALE_FACTOR=scale)
            with open(os.path.join(tmp, "program.log"), "wb") as log:
                app = procs.start([os.path.abspath(args.program)], cwd=tmp, env=app_env,
                                  stdout=log, stderr=subprocess.STDOUT)
            tag = "%dx%d at %s:" % (size[0], size[1], scale)
            main = x.find_window(args.title, timeout=20)
            frame = settle(x, main)
            chk.expect(inside(frame, area), "%s main window frame %s inside the work area %s"
                       % (tag, frame[:4], area))
            stored = [int(v) for v in args.stored.split("x")]
            need = (round(stored[0] * float(scale)), round(stored[1] * float(scale)))
            client = frame[4]
            fits = frame[2] - client[0] + need[0] <= area[2] and \
                frame[3] - client[1] + need[1] <= area[3]
            if fits:
                chk.expect(client == need, "%s the window keeps its stored size %s (%s)"
                           % (tag, need, client))
            else:
                chk.expect(client[0] <= need[0] and client[1] <= need[1] and client != need,
                           "%s the window was made smaller than its stored size %s: %s"
                           % (tag, need, client))
            if not inside(frame, area):
                print("the window's own view:", x.run("xwininfo", "-id", main).stdout.decode())
            x.xdotool("windowactivate", "--sync", main)
            x.wait_focused(main, "the main window")
            still_shot(x, frame[:4]).save(
                os.path.join(artifacts, "placement-%dx%d-main.ppm" % size))

            for title, keys in (("Info", ("F10", "Left", "Up", "Return")),
                                ("Fehler", ("F1",))):
                x.wait_focused(main, "the main window")
                x.key(*keys)
                box = x.find_window(title, timeout=10)
                bf = settle(x, box, seconds=1.0)
                centre = (bf[0] + bf[2] / 2, bf[1] + bf[3] / 2)
                want = (area[0] + area[2] / 2, area[1] + area[3] / 2)
                ok = inside(bf, area) and abs(centre[0] - want[0]) <= 6 and \
                    abs(centre[1] - want[1]) <= 6
                chk.expect(ok, "%s box %r frame %s inside the work area, centred (%.0f, %.0f) "
                           "near (%.0f, %.0f)" % (tag, title, bf[:4], *centre, *want))
                x.xdotool("windowactivate", "--sync", box)
                x.wait_focused(box, "the box %r" % title)
                x.key("Return")
                wait_for("the box %r to close" % title, lambda t=title: x.window_gone(t),
                         timeout=10)
            with open(os.path.join(tmp, "opened")) as f:
                opened = f.read().split()
            chk.expect(len(opened) == 1 and opened[0].endswith("lumiquot.pdf"),
                       "%s F1 asked the opener for the guide once: %s" % (tag, opened))
            chk.expect(app.poll() is None, "%s the program is still running" % tag)
        finally:
            procs.end_all()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--title", required=True)
    ap.add_argument("--stored", default="818x580",
                    help="the main window's stored client size at scale 1")
    ap.add_argument("--artifacts", default=".")
    args = ap.parse_args()
    for tool in ("Xvfb", "xdotool", "xprop", "xwininfo", "openbox", "import"):
        if not shutil.which(tool):
            print("skipped: %s is not installed (scripts/install-deps installs it)" % tool)
            return SKIP

    end_on_signals()
    os.makedirs(args.artifacts, exist_ok=True)
    chk = Checker()
    started = time.monotonic()
    for size, scale in SCREENS:
        try:
            check_screen(args, chk, size, scale, args.artifacts)
        except Failure as e:
            chk.expect(False, "%dx%d at %s: %s" % (size[0], size[1], scale, e))
    print("%s: %.1f s, %d faults" % (args.title, time.monotonic() - started, len(chk.faults)))
    return 1 if chk.faults else 0


if __name__ == "__main__":
    sys.exit(main())
