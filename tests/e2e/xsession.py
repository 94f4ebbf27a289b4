"""An X server of our own for end-to-end tests: Xvfb on a free display, the
processes started on it (all ended on exit, also when the test is killed),
xdotool and ImageMagick's import, screenshots read as binary PPM.

Standard library only.
"""

import ctypes
import os
import select
import signal
import subprocess
import time


class Failure(Exception):
    """A step that could not be done (a window that did not come, a tool that failed)."""


def _time_scale():
    try:
        value = float(os.environ.get("LUMIQUOT_TEST_TIME_SCALE", "1"))
    except ValueError:
        return 1.0
    return value if value >= 1.0 else 1.0


# How much slower than an unloaded machine this one may be: every bound of the
# end-to-end tests (waits, tool runs, the start of Xvfb) grows by this factor,
# set with LUMIQUOT_TEST_TIME_SCALE (1 when unset; never less than 1).
TIME_SCALE = _time_scale()


def scaled(seconds):
    """A bound of `seconds` on an unloaded machine, on this one."""
    return seconds * TIME_SCALE


# ---- processes -------------------------------------------------------------

def _die_with_parent():
    # If this script is killed outright (a test timeout), its children follow.
    PR_SET_PDEATHSIG = 1
    try:
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)
    except Exception:
        pass


class Processes:
    """Every process this script starts; all of them are ended on exit."""

    def __init__(self):
        self.procs = []

    def start(self, args, **kw):
        p = subprocess.Popen(args, preexec_fn=_die_with_parent, **kw)
        self.procs.append(p)
        return p

    def end_all(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
        deadline = time.monotonic() + 5
        for p in reversed(self.procs):
            try:
                p.wait(max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()


def start_xvfb(procs, env, size=(1280, 1024)):
    """Starts Xvfb with one screen of `size` on a free display (it picks one
    itself); returns ':N'."""
    r, w = os.pipe()
    procs.start(["Xvfb", "-displayfd", str(w), "-screen", "0", "%dx%dx24" % size,
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(w,), env=env, stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL)
    os.close(w)
    data = b""
    deadline = time.monotonic() + scaled(15)
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([r], [], [], left)[0]:
            raise Failure("Xvfb did not report its display")
        chunk = os.read(r, 16)
        if not chunk:
            raise Failure("Xvfb ended before reporting its display")
        data += chunk
    os.close(r)
    return ":" + data.decode().strip()


def end_on_signals():
    """A termination signal ends the script through SystemExit, so that its
    processes are ended and its temporary folders removed."""
    def on_signal(signum, _frame):
        raise SystemExit(128 + signum)

    for s in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(s, on_signal)


# What of the calling session would reach the program and change what it
# does: another display, a desktop's theme, style and opener, the locale.
SESSION_VARIABLES = ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME",
                     "QT_STYLE_OVERRIDE", "SESSION_MANAGER", "XDG_CURRENT_DESKTOP",
                     "DESKTOP_SESSION", "LC_ALL", "LC_NUMERIC", "LANGUAGE", "BROWSER",
                     "DEFAULT_BROWSER")


def program_env(tmp):
    """The environment for a program under test: this session's without
    SESSION_VARIABLES, German, with its home, settings and runtime folders in
    `tmp` (nothing read from or written to the user's own)."""
    env = {k: v for k, v in os.environ.items() if k not in SESSION_VARIABLES}
    env.update(XDG_RUNTIME_DIR=tmp, HOME=tmp, LANG="de_DE.UTF-8",
               XDG_CONFIG_HOME=os.path.join(tmp, "config"),
               XDG_DATA_HOME=os.path.join(tmp, "data"),
               XDG_CACHE_HOME=os.path.join(tmp, "cache"))
    return env


class Checker:
    """Prints each check as ok or FAULT and keeps the faults."""

    def __init__(self):
        self.faults = []

    def expect(self, ok, what):
        print(("ok    " if ok else "FAULT ") + what, flush=True)
        if not ok:
            self.faults.append(what)
        return ok


# ---- X tools ---------------------------------------------------------------

class X:
    def __init__(self, env):
        self.env = env

    def run(self, *args, timeout=10):
        try:
            out = subprocess.run(args, env=self.env, capture_output=True,
                                 timeout=scaled(timeout), check=False)
        except subprocess.TimeoutExpired:
            raise Failure("timed out: " + " ".join(args))
        return out

    def xdotool(self, *args, timeout=10):
        out = self.run("xdotool", *args, timeout=timeout)
        if out.returncode != 0:
            raise Failure("xdotool %s: %s" % (" ".join(args),
                                              out.stderr.decode(errors="replace")))
        return out.stdout.decode()

    def find_window(self, title, timeout):
        """The visible window whose title is exactly `title`."""
        pattern = "^" + title.replace(".", "\\.") + "$"
        out = self.xdotool("search", "--sync", "--onlyvisible", "--name", pattern,
                           timeout=timeout)
        ids = out.split()
        if len(ids) != 1:
            raise Failure("expected one window titled %r, found %s" % (title, ids))
        return ids[0]

    def window_gone(self, title):
        pattern = "^" + title.replace(".", "\\.") + "$"
        out = self.run("xdotool", "search", "--onlyvisible", "--name", pattern)
        return out.returncode != 0 or not out.stdout.split()

    def focused(self):
        """The window that has the keyboard focus, as a decimal id like the
        ones find_window gives (None when no window has it)."""
        out = self.run("xdotool", "getwindowfocus")
        ids = out.stdout.split()
        return ids[0].decode() if out.returncode == 0 and ids else None

    def wait_focused(self, wid, what, timeout=10):
        """Waits until `wid` has the keyboard focus (given by the program
        itself: a new dialog takes it a moment after it appears)."""
        wait_for(what + " to have the keyboard focus", lambda: self.focused() == wid,
                 timeout=timeout, interval=0.05)

    def focus(self, wid, what):
        """Gives `wid` the keyboard focus and waits until it has it."""
        self.xdotool("windowfocus", "--sync", wid)
        self.wait_focused(wid, what)

    def geometry(self, wid):
        vals = {}
        for line in self.xdotool("getwindowgeometry", "--shell", wid).split():
            k, _, v = line.partition("=")
            vals[k] = int(v)
        return vals["X"], vals["Y"], vals["WIDTH"], vals["HEIGHT"]

    # mousemove --sync would wait forever when the pointer is already there;
    # the requests of consecutive xdotool runs reach the server in order anyway.
    def click(self, x, y, repeat=1):
        self.xdotool("mousemove", str(x), str(y))
        if repeat > 1:
            self.xdotool("click", "--repeat", str(repeat), "--delay", "40", "1",
                         timeout=5 + repeat)
        else:
            self.xdotool("click", "1")

    def move(self, x, y):
        self.xdotool("mousemove", str(x), str(y))

    def key(self, *keys):
        self.xdotool("key", "--delay", "30", *keys)

    def shot(self):
        out = self.run("import", "-window", "root", "-depth", "8", "ppm:-", timeout=20)
        if out.returncode != 0:
            raise Failure("import: " + out.stderr.decode(errors="replace"))
        return Shot(out.stdout)


class Shot:
    """A screenshot as read from a binary PPM."""

    def __init__(self, ppm):
        fields = []
        pos = 0
        while len(fields) < 4:
            while ppm[pos:pos + 1].isspace():
                pos += 1
            if ppm[pos:pos + 1] == b"#":
                pos = ppm.index(b"\n", pos) + 1
                continue
            end = pos
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[pos:end])
            pos = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise Failure("unexpected screenshot format %r" % fields)
        self.w, self.h = int(fields[1]), int(fields[2])
        self.data = ppm[pos + 1:pos + 1 + self.w * self.h * 3]
        self.ppm = ppm

    def px(self, x, y):
        if not (0 <= x < self.w and 0 <= y < self.h):
            return None
        i = (y * self.w + x) * 3
        return tuple(self.data[i:i + 3])

    def region(self, x, y, w, h):
        return [self.data[((y + r) * self.w + x) * 3:((y + r) * self.w + x + w) * 3]
                for r in range(h)]

    def save(self, path):
        with open(path, "wb") as f:
            f.write(self.ppm)


def wait_for(what, test, timeout=10, interval=0.1):
    """The first true result of test(), tried every `interval` seconds for at
    most `timeout` seconds (scaled by TIME_SCALE)."""
    deadline = time.monotonic() + scaled(timeout)
    while True:
        result = test()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(interval)


def shot_when(x, ok, timeout=10):
    """The first screenshot for which ok(shot) holds; when none does within
    the bound, the last one taken, so that the checks made on it say what is
    wrong."""
    shot = None
    deadline = time.monotonic() + scaled(timeout)
    while True:
        shot = x.shot()
        if ok(shot) or time.monotonic() > deadline:
            return shot
        time.sleep(0.1)


def still_shot(x, region, timeout=10):
    """A screenshot once `region` (x, y, w, h) shows the same pixels in two
    shots in a row: a repaint begun has ended."""
    last = [None]

    def same(shot):
        now = shot.region(*region)
        done = now == last[0]
        last[0] = now
        return done

    return shot_when(x, same, timeout)


def write_opener(folder, log, status):
    """A fake `xdg-open` in `folder` that appends its arguments, one per line,
    to `log` and ends with `status` (3: no viewer for the file). Put first on
    PATH, it is the only opener the program can find, whatever this machine
    has installed."""
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "xdg-open")
    with open(path, "w") as f:
        f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%%s\\n' \"$a\" >> '%s'; done\nexit %d\n"
                % (log, status))
    os.chmod(path, 0o755)
    return folder
