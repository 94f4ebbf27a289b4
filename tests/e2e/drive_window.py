#!/usr/bin/python3
"""End-to-end test of one Lumiquot program on a real X server.

Starts its own Xvfb and the program, finds the main window by its title and
drives it with xdotool as a person would: the sheet "Lumiquot", v = 0.5 and
T = 2 with clicks on the scroll bars' arrows, "Zeichne"; then checks the
screenshot pixel by pixel (grid, world lines, light paths). Then T = 10 with
the End key, "Zeichne" again: the warning box is moved over the diagram and
closed with Return, and the picture must still be there. Last, the pointer
moves over the diagram and the S readout field must change.

Standard library only; needs Xvfb, xdotool and ImageMagick's import.
Exit status 0 on success, 1 on failure, 77 when a tool is missing (skipped).
"""

import argparse
import math
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
from xsession import (X, Failure, Processes, program_env, shot_when, start_xvfb,  # noqa: E402
                      still_shot, wait_for)

SKIP = 77

# Places in the main window's client area (below the menu bar).
PANEL = (16, 30)
MINKS_IN_PANEL = (2, 2)
MINKS = (PANEL[0] + MINKS_IN_PANEL[0], PANEL[1] + MINKS_IN_PANEL[1])
MINKS_SIZE = 476
VSCROLL = (528, 48, 153, 25)
PAGE_CONTROL = (528, 160)
EREIGNIS_EDIT = (120, 520, 129, 24)
# On the sheet "Lumiquot": the interval bar and the button "Zeichne".
TSCROLL_ON_SHEET = (8, 32, 153, 25)
ZEICHNE_ON_SHEET = (8, 64, 241, 33)

RED = (255, 0, 0)
LIME = (0, 255, 0)
BLUE = (0, 0, 255)
GRAY = (128, 128, 128)
WHITE = (255, 255, 255)


# ---- the diagram's world -> pixel mapping ------------------------------------

def pixel_x(wx):
    # 476 wide: plot 396 wide from column 50 (margin 30 + label strip 20).
    return round(396 * ((wx - 0.00001) / 19.99999)) + 50


def pixel_y(wy):
    # 476 high: plot 416 high, bottom row 446.
    return 476 - (round(416 * ((wy - 0.00001) / 19.99999)) + 30)


class Diagram:
    """Pixels of MinKS in a screenshot, addressed in MinKS's own pixels."""

    def __init__(self, shot, origin, horizontal):
        self.shot = shot
        self.ox, self.oy = origin
        self.horizontal = horizontal

    def px(self, col, row):
        return self.shot.px(self.ox + col, self.oy + row)

    def event(self, place, time_):
        """The MinKS pixel of an event (place, time) in this build."""
        if self.horizontal:
            return pixel_x(time_), pixel_y(place)
        return pixel_x(place), pixel_y(time_)

    def pixels_of(self, colour):
        out = []
        for row in range(MINKS_SIZE):
            for col in range(MINKS_SIZE):
                if self.px(col, row) == colour:
                    out.append((col, row))
        return out

    def near(self, colour, col, row, radius=1):
        for dr in range(-radius, radius + 1):
            for dc in range(-radius, radius + 1):
                if self.px(col + dc, row + dr) == colour:
                    return True
        return False


def distance_to_segment(p, a, b):
    (px_, py_), (ax, ay), (bx, by) = p, a, b
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px_ - ax) * dx + (py_ - ay) * dy) / length2))
    return math.hypot(px_ - (ax + t * dx), py_ - (ay + t * dy))


# ---- checks ----------------------------------------------------------------

class Checker:
    def __init__(self, name):
        self.name = name
        self.faults = []

    def expect(self, ok, what):
        print(("ok    " if ok else "FAULT ") + what, flush=True)
        if not ok:
            self.faults.append(what)
        return ok


def check_line(chk, d, colour, name, a, b, samples):
    """Every pixel of `colour` lies on segment a-b (within 1.5 px) and the
    segment is drawn: the colour is found near each sample point along it."""
    pixels = d.pixels_of(colour)
    stray = [p for p in pixels if distance_to_segment(p, a, b) > 1.5]
    chk.expect(pixels and not stray,
               "%s: %d pixels, all on %s-%s (stray: %s)" % (name, len(pixels), a, b, stray[:5]))
    for s in samples:
        col = round(a[0] + s * (b[0] - a[0]))
        row = round(a[1] + s * (b[1] - a[1]))
        chk.expect(d.near(colour, col, row), "%s drawn at %.2f of its length (%d,%d)" % (name, s, col, row))
    return pixels


def check_dotted(chk, d, name, cells):
    """`cells` run along a grid line: gray on every other pixel, white between."""
    values = [d.px(c, r) for c, r in cells]
    gray = sum(1 for v in values if v == GRAY)
    other = [v for v in values if v not in (GRAY, WHITE)]
    adjacent = sum(1 for a, b in zip(values, values[1:]) if a == GRAY and b == GRAY)
    chk.expect(not other and adjacent == 0 and abs(gray - len(values) / 2) <= 2,
               "%s: gray dotted (%d of %d gray, %d adjacent pairs, other colours %s)"
               % (name, gray, len(values), adjacent, sorted(set(other))[:3]))


def best_line(d, cells_for):
    """Of three neighbouring grid positions the one with the most gray."""
    return max((cells_for(k) for k in (-1, 0, 1)),
               key=lambda cells: sum(1 for c, r in cells if d.px(c, r) == GRAY))


def check_grid(chk, d):
    # The grid lines at world 15 of each axis, between the crossings of the
    # lines at 10 and 15 of the other axis, where no world line runs in either
    # build at v = 0.5.
    row = pixel_y(15.0)
    cells = best_line(d, lambda k: [(c, row + k)
                                    for c in range(pixel_x(10.0) + 2, pixel_x(15.0) - 1)])
    check_dotted(chk, d, "horizontal grid line at 15", cells)
    col = pixel_x(15.0)
    cells = best_line(d, lambda k: [(col + k, r)
                                    for r in range(pixel_y(15.0) + 2, pixel_y(10.0) - 1)])
    check_dotted(chk, d, "vertical grid line at 15", cells)


def check_construction(chk, d, with_light):
    """Grid, both world lines at v = 0.5 and, with_light, the two light paths
    of T = 2 (the echo at k*k*T with k = 1.7321)."""
    check_grid(chk, d)
    origin = d.event(0, 0)
    for colour, name, end, samples in (
            (LIME, "Einstein's world line (lime)", d.event(0, 20), [0.1, 0.3, 0.5, 0.7, 0.95]),
            (BLUE, "Zweistein's world line (blue)", d.event(10, 20), [0.05, 0.4, 0.6, 0.8, 0.99])):
        pixels = check_line(chk, d, colour, name, origin, end, samples)
        # One pixel per step of the longer axis, end excluded; a few are
        # covered where other lines cross.
        steps = max(abs(end[0] - origin[0]), abs(end[1] - origin[1]))
        chk.expect(steps - 4 <= len(pixels) <= steps,
                   "%s is solid and one pixel wide (%d pixels for %d steps)"
                   % (name, len(pixels), steps))
    red = d.pixels_of(RED)
    if not with_light:
        chk.expect(not red, "no light path (%d red pixels)" % len(red))
        return
    echo = 1.7321 * 1.7321 * 2.0
    emission, reflection, back = d.event(0, 2), d.event(2, 4), d.event(0, echo)
    stray = [p for p in red
             if min(distance_to_segment(p, emission, reflection),
                    distance_to_segment(p, reflection, back)) > 1.5]
    chk.expect(red and not stray, "light paths (red): %d pixels, all on %s-%s-%s (stray: %s)"
               % (len(red), emission, reflection, back, stray[:5]))
    for name, a, b in (("outgoing light path", emission, reflection),
                       ("returning light path", reflection, back)):
        for s in (0.0, 0.25, 0.5, 0.75, 0.97):
            col = round(a[0] + s * (b[0] - a[0]))
            row = round(a[1] + s * (b[1] - a[1]))
            chk.expect(d.near(RED, col, row), "%s drawn at %.2f of its length (%d,%d)"
                       % (name, s, col, row))
    chk.expect(60 <= len(red) <= 100, "light paths are one pixel wide (%d pixels)" % len(red))


# ---- the run ---------------------------------------------------------------

def find_diagram(x, win):
    """The top-left pixel of the white diagram in the main window: the first
    white pixel below and right of the panel's lowered bevels."""
    wx, wy = win[0], win[1]

    def probe():
        s = x.shot()
        col = wx + MINKS[0] + MINKS_SIZE // 2
        top = next((y for y in range(wy, wy + 120)
                    if s.px(col, y) == WHITE and s.px(col, y - 1) != WHITE
                    and all(s.px(col, y + k) == WHITE for k in range(1, 40))), None)
        if top is None:
            return None
        row = top + MINKS_SIZE // 2
        left = next((xx for xx in range(wx, wx + 60)
                     if s.px(xx, row) == WHITE and s.px(xx - 1, row) != WHITE), None)
        if left is None:
            return None
        if not all(s.px(left + k, top + k) == WHITE for k in range(MINKS_SIZE)):
            return None
        return left, top

    return wait_for("the empty white diagram", probe)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--title", required=True)
    ap.add_argument("--horizontal", action="store_true",
                    help="time runs to the right (lumiquot2)")
    ap.add_argument("--artifacts", default=".",
                    help="where screenshots are left when a check fails")
    ap.add_argument("--keep-screenshots", action="store_true",
                    help="leave the screenshots also when every check passes")
    args = ap.parse_args()

    for tool in ("Xvfb", "xdotool", "import"):
        if not shutil.which(tool):
            print("skipped: %s is not installed (scripts/install-deps installs it)" % tool)
            return SKIP

    def on_signal(signum, _frame):
        raise SystemExit(128 + signum)

    for s in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(s, on_signal)

    chk = Checker(args.title)
    procs = Processes()
    shots = {}
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="lumiquot-e2e-") as tmp:
        env = program_env(tmp)
        log_path = None
        try:
            env["DISPLAY"] = start_xvfb(procs, env)
            x = X(env)
            log_path = os.path.join(tmp, "program.log")
            with open(log_path, "wb") as log:
                app = procs.start([os.path.abspath(args.program)], cwd=tmp, env=env,
                                  stdout=log, stderr=subprocess.STDOUT)
            run(x, app, args, chk, shots)
        except Failure as e:
            chk.expect(False, str(e))
            if "DISPLAY" in env:
                tree = X(env).run("xwininfo", "-root", "-tree").stdout.decode(errors="replace")
                print("windows:\n" + "\n".join(l for l in tree.splitlines() if '"' in l))
        finally:
            procs.end_all()
            if chk.faults and log_path and os.path.exists(log_path):
                with open(log_path, "rb") as f:
                    print("program output:\n" + f.read().decode(errors="replace"))
            if chk.faults or args.keep_screenshots:
                os.makedirs(args.artifacts, exist_ok=True)
                for name, shot in shots.items():
                    path = os.path.join(args.artifacts, name + ".ppm")
                    shot.save(path)
                    print("screenshot left in", path)
    print("%s: %.1f s, %d faults" % (args.title, time.monotonic() - started, len(chk.faults)))
    return 1 if chk.faults else 0


def run(x, app, args, chk, shots):
    win_id = x.find_window(args.title, timeout=20)
    # The keys below go to the main window: it gets the focus (no window
    # manager gives it).
    x.focus(win_id, "the main window")
    win = x.geometry(win_id)
    print("window %s at %s" % (win_id, win))
    ox, oy = find_diagram(x, win)
    # The client area starts below the menu bar; everything else is placed
    # relative to it.
    cx, cy = ox - MINKS[0], oy - MINKS[1]
    chk.expect(cx == win[0] and 10 <= cy - win[1] <= 40,
               "diagram at client (18, 32): client area at +%d+%d of the window"
               % (cx - win[0], cy - win[1]))

    def client(px_, py_):
        return cx + px_, cy + py_

    # The sheet's place: the red caption "Zeichne" centred on its button.
    def zeichne_caption():
        s = x.shot()
        reds = [(xx, yy) for yy in range(cy + PAGE_CONTROL[1] + 20, cy + PAGE_CONTROL[1] + 160)
                for xx in range(cx + PAGE_CONTROL[0], cx + PAGE_CONTROL[0] + 265)
                if s.px(xx, yy) == RED]
        return reds or None

    chk.expect(zeichne_caption() is None, "the window opens on the sheet \"S'-System\"")
    # The sheet "Lumiquot": its tab is the first one of the tab bar.
    x.click(*client(PAGE_CONTROL[0] + 30, PAGE_CONTROL[1] + 10))
    reds = wait_for("the sheet 'Lumiquot' with the button 'Zeichne'", zeichne_caption)
    mid_x = (min(p[0] for p in reds) + max(p[0] for p in reds)) / 2
    mid_y = (min(p[1] for p in reds) + max(p[1] for p in reds)) / 2
    sx = round(mid_x - (ZEICHNE_ON_SHEET[0] + ZEICHNE_ON_SHEET[2] / 2))
    sy = round(mid_y - (ZEICHNE_ON_SHEET[1] + ZEICHNE_ON_SHEET[3] / 2))
    print("sheet 'Lumiquot' at screen (%d, %d)" % (sx, sy))

    def right_arrow(bar, ox_, oy_):
        return ox_ + bar[0] + bar[2] - 6, oy_ + bar[1] + bar[3] // 2

    # v = 0.5: vScroll from 1 to 50, one click on its right arrow per step.
    x.click(*right_arrow(VSCROLL, cx, cy), repeat=49)
    # T = 2: TScroll from 10 to 20.
    x.click(*right_arrow(TSCROLL_ON_SHEET, sx, sy), repeat=10)
    zeichne = (sx + ZEICHNE_ON_SHEET[0] + ZEICHNE_ON_SHEET[2] // 2,
               sy + ZEICHNE_ON_SHEET[1] + ZEICHNE_ON_SHEET[3] // 2)
    x.click(*zeichne)

    def diagram():
        return Diagram(x.shot(), (ox, oy), args.horizontal)

    wait_for("the light paths", lambda: diagram().pixels_of(RED))
    picture = (ox, oy, MINKS_SIZE, MINKS_SIZE)
    shots["1-zeichne"] = shot = still_shot(x, picture)  # the repaint has ended
    print("-- after 'Zeichne' with v = 0.5, T = 2")
    check_construction(chk, Diagram(shot, (ox, oy), args.horizontal), with_light=True)

    # T = 10 with the keyboard (End: the bar's maximum, 100), after a click on
    # the bar has given it the focus. With v = 0.5 the flash reaches Zweistein
    # at t = 20: the first warning.
    x.click(*right_arrow(TSCROLL_ON_SHEET, sx, sy))
    x.key("End")
    x.click(*zeichne)
    box = x.find_window("Warnung", timeout=10)
    _, _, bw, bh = x.geometry(box)
    # Over the middle of the diagram, so that closing it uncovers the drawing.
    bx, by = ox + (MINKS_SIZE - bw) // 2, oy + (MINKS_SIZE - bh) // 2
    x.xdotool("windowmove", "--sync", box, str(bx), str(by))
    # The box drawn at its new place: most of the picture under it hidden.
    under = shot.region(bx, by, bw, bh)

    def box_drawn(s):
        now = s.region(bx, by, bw, bh)
        return sum(a != b for ra, rb in zip(now, under) for a, b in zip(ra, rb)) > bw * bh

    shot_when(x, box_drawn)
    shots["2-warning"] = covered = still_shot(x, (bx, by, bw, bh))
    chk.expect(bw < MINKS_SIZE and bh < MINKS_SIZE and x.geometry(box)[:2] == (bx, by),
               "the warning box (%dx%d) lies inside the diagram" % (bw, bh))
    x.key("Return")
    wait_for("the warning box to close", lambda: x.window_gone("Warnung"))

    # The picture repainted where the box was: there as before but for the
    # light paths (the checks below say which pixels are not).
    def repainted(s):
        before, now = Diagram(shot, (ox, oy), args.horizontal), Diagram(s, (ox, oy), args.horizontal)
        return all(before.px(c, r) == RED or before.px(c, r) == now.px(c, r)
                   for r in range(by - oy, by - oy + bh) for c in range(bx - ox, bx - ox + bw))

    shot_when(x, repainted)
    shots["3-after-warning"] = after = still_shot(x, picture)
    print("-- after the warning was closed over the diagram (T = 10)")
    da = Diagram(after, (ox, oy), args.horizontal)
    check_construction(chk, da, with_light=False)
    # Every pixel is as before, but for the light paths, which this
    # "Zeichne" did not draw.
    before = Diagram(shot, (ox, oy), args.horizontal)
    changed = [(c, r) for r in range(MINKS_SIZE) for c in range(MINKS_SIZE)
               if before.px(c, r) != RED and before.px(c, r) != da.px(c, r)]
    chk.expect(not changed, "the picture is intact where the box was (%d pixels differ: %s)"
               % (len(changed), changed[:5]))
    # ... and the box had covered it.
    dc = Diagram(covered, (ox, oy), args.horizontal)
    hidden = sum(1 for r in range(by - oy, by - oy + bh) for c in range(bx - ox, bx - ox + bw)
                 if dc.px(c, r) != da.px(c, r))
    chk.expect(hidden > bw * bh // 2, "the box had hidden the picture under it (%d of %d pixels)"
               % (hidden, bw * bh))

    # The S readout follows the pointer over the diagram.
    field = EREIGNIS_EDIT
    fx, fy = client(field[0], field[1])

    def field_pixels():
        return x.shot().region(fx, fy, field[2], field[3])

    seen = [field_pixels()]
    for col, row in ((120, 140), (330, 360)):
        x.move(ox + col, oy + row)
        try:
            now = wait_for("the S readout to change",
                           lambda: (lambda p: p if p != seen[-1] else None)(field_pixels()),
                           timeout=5)
        except Failure:
            now = None
        if chk.expect(now is not None,
                      "the S readout changes with the pointer at MinKS (%d, %d)" % (col, row)):
            seen.append(now)
    chk.expect(len(set(b"".join(s) for s in seen)) == 3,
               "three different readouts for the start and two pointer places")
    shots["4-readout"] = final = x.shot()
    # Reading the pointer draws nothing (a margin around the pointer aside).
    df = Diagram(final, (ox, oy), args.horizontal)
    moved = [(c, r) for r in range(MINKS_SIZE) for c in range(MINKS_SIZE)
             if da.px(c, r) != df.px(c, r) and not (abs(c - 330) < 24 and abs(r - 360) < 24)]
    chk.expect(not moved, "moving the pointer leaves the picture alone (%d pixels differ)"
               % len(moved))

    chk.expect(app.poll() is None, "the program is still running")


if __name__ == "__main__":
    sys.exit(main())
