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
    deadline = time.monotonic() + 15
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
                                 timeout=timeout, check=False)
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
    deadline = time.monotonic() + timeout
    while True:
        result = test()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(interval)
