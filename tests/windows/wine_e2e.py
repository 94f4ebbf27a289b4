#!/usr/bin/python3
"""The Windows programs end to end under Wine, compared with the Linux build.

The portable folder is unpacked into a folder of its own, as onto a USB stick.
On Xvfb with openbox as window manager, each program (Windows platform plugin)
opens at its stored size, draws "Zeichne" at v = 0.5, T = 2 with the four
result fields as the Linux build computes them (read through the clipboard),
and every line pixel of its diagram equals the Linux build's. lumiquot1's
"Erläuterung" (F1) hands the guide beside the program to the program Windows
associates with PDF (a fake one that records its argument) and, without one,
names the guide's full path in its error box. --export writes PNG, SVG and PDF
with the Linux build's line pixels and caption texts; bad arguments exit with 2
and write nothing; --help and --version answer as on Linux. Every PDF written
under Wine (--export, --worksheet) passes pdfinfo without a complaint and has
the Linux build's Title. The console companions lumiquot1.com and lumiquot2.com
wait for their program and return its status, pass its output on in UTF-8 to
a pipe and as text to a console (a terminal through Wine's console), leave the
console's code page as it was, and take a path with umlauts. "Drucken" without
a printer says so in German. In a prefix without font replacements the stored
fonts fall back to Arial's substitutes. The portable folder is unchanged afterwards, and
the programs add nothing to the registry but Qt's file dialog key. Last, the
MSI installs silently, its lumiquot1.exe answers --version, a rebuilt MSI of
the same version replaces it (one entry in the Uninstall keys, naming the
folder and the publisher), and removing it leaves nothing behind.

The programs run with Qt's GDI font engine (-platform windows:fontengine=gdi):
Qt's default one, DirectWrite, does not see the font replacements of the Wine
prefix (Arial, MS Sans Serif -> Liberation Sans) and falls back to a serif font.

Needs Wine with WINEPREFIX set (scripts/test-windows), Xvfb, openbox, xdotool,
xclip, ImageMagick, Poppler's pdftotext. Exit status 0 on success, 1 on a fault.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
from xsession import (X, Checker, Failure, Processes, end_on_signals, start_xvfb,  # noqa: E402
                      wait_for)
from drive_window import (BLUE, GRAY, LIME, MINKS_SIZE, PAGE_CONTROL, RED, VSCROLL,  # noqa: E402
                          TSCROLL_ON_SHEET, ZEICHNE_ON_SHEET, find_diagram)

# The stored client sizes (app/Form1.ui; lumiquot2: app/horizontal/WindowSettings12.cpp).
STORED_CLIENT = {"lumiquot1": (818, 580), "lumiquot2": (819, 584)}
# The four result fields on the sheet "Lumiquot" (left, top, width, height).
FIELDS = {
    "t_Zweistein": (16, 152, 81, 24),
    "xEinsteinEdit": (40, 240, 65, 24),
    "tEinsteinEdit": (168, 240, 57, 24),
    "T_R_Edit": (16, 312, 73, 24),
}
# The same numbers in the Linux build's caption.
CAPTION = {
    "t_Zweistein": r"Zweistein empfängt[^:]*:\s*(-?[0-9.]+)",
    "xEinsteinEdit": r"\bx = (-?[0-9.]+)",
    "tEinsteinEdit": r"\bt = (-?[0-9.]+)",
    "T_R_Edit": r"\bEinstein empfängt[^:]*:\s*(-?[0-9.]+)",
}
PLOT = (50, 30, 446, 446)  # columns and rows of the plot area, inclusive


GDI = ("-platform", "windows:fontengine=gdi")
# Bounds of waits grow on a slow, busy machine.
SCALE = float(os.environ.get("LUMIQUOT_TEST_TIME_SCALE", "1") or 1)
PUBLISHER = "Die Lumiquot-Entwickler"


def wine(*args, env, cwd=None, timeout=60):
    return subprocess.run(["wine", *args], env=env, cwd=cwd, capture_output=True,
                          timeout=timeout * SCALE)


def find_window(x, title, timeout):
    """The one visible window titled `title`, once it is there. A search may
    fail while another window goes away (X's BadWindow): it is tried again."""
    pattern = "^" + title.replace(".", "\\.") + "$"

    def one():
        out = x.run("xdotool", "search", "--onlyvisible", "--name", pattern)
        ids = out.stdout.decode().split()
        return ids[0] if out.returncode == 0 and len(ids) == 1 else None

    return wait_for("the window %r" % title, one, timeout=timeout * SCALE)


def activate(x, wid):
    """Gives the window `wid` the focus and waits until the window manager says
    it is the active one: keys sent before go to the window that had it."""
    x.xdotool("windowactivate", "--sync", wid)
    wait_for("window %s to be active" % wid,
             lambda: x.run("xdotool", "getactivewindow").stdout.decode().strip() == wid,
             timeout=10 * SCALE)


def reg(env, *args):
    return wine("reg", *args, env=env).returncode


def read_ppm_or_png(path):
    """Pixels of an image file as (width, height, rgb bytes), through ImageMagick."""
    out = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True,
                         check=True).stdout
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                          text=True, check=True).stdout.split()
    return int(size[0]), int(size[1]), out


def line_pixels(get, width, height):
    """The places of each line colour: world lines and light paths anywhere,
    the gray grid inside the plot (the scale labels outside it are text)."""
    found = {RED: set(), LIME: set(), BLUE: set(), GRAY: set()}
    for row in range(height):
        for col in range(width):
            p = get(col, row)
            if p in (RED, LIME, BLUE):
                found[p].add((col, row))
            elif p == GRAY and PLOT[0] <= col <= PLOT[2] and PLOT[1] <= row <= PLOT[3]:
                found[GRAY].add((col, row))
    return found


def image_getter(width, data, scale=1):
    def get(col, row):
        i = ((row * scale) * width + col * scale) * 3
        return tuple(data[i:i + 3])
    return get


def compare_lines(chk, what, got, want):
    for colour, name in ((RED, "light paths"), (LIME, "Einstein"), (BLUE, "Zweistein"),
                         (GRAY, "grid")):
        a, b = got[colour], want[colour]
        chk.expect(a == b and a, "%s: %s, %d pixels as on Linux (%d only here, %d only there)"
                   % (what, name, len(b), len(a - b), len(b - a)))


def linux(host, program, *args, cwd):
    return subprocess.run([os.path.join(host, "app", program), *args], cwd=cwd,
                          capture_output=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))


def absolute_geometry(x, wid):
    """The window's place and size on the screen (xdotool's place counts
    openbox's frame twice)."""
    info = x.run("xwininfo", "-id", wid).stdout.decode()
    get = lambda key: int(re.search(key + r":\s+(-?\d+)", info).group(1))  # noqa: E731
    return (get("Absolute upper-left X"), get("Absolute upper-left Y"), get("Width"),
            get("Height"))


def clipboard(x):
    out = x.run("xclip", "-o", "-selection", "clipboard")
    return out.stdout.decode("utf-8", errors="replace") if out.returncode == 0 else ""


# ---- the window --------------------------------------------------------------

def drive_window(chk, x, procs, env, exe, program, title, host, tmp, shots, guide):
    cwd = os.path.join(tmp, "cwd-" + program)
    os.makedirs(cwd, exist_ok=True)
    log = open(os.path.join(tmp, program + ".log"), "wb")
    procs.start(["wine", exe, *GDI], cwd=cwd, env=env, stdout=log, stderr=subprocess.STDOUT)
    wid = find_window(x, title, timeout=60)
    win = absolute_geometry(x, wid)
    chk.expect(tuple(win[2:]) == STORED_CLIENT[program], "%s: the window's client area is "
               "%dx%d (stored %dx%d)" % (program, win[2], win[3], *STORED_CLIENT[program]))
    ox, oy = find_diagram(x, win)
    # The client area starts below the menu bar.
    cx, cy = ox - 18, oy - 32
    chk.expect(cx == win[0] and 10 <= cy - win[1] <= 40,
               "%s: the diagram at client (18, 32) below the menu bar (+%d+%d)"
               % (program, ox - win[0], oy - win[1]))

    def zeichne_caption():
        s = x.shot()
        reds = [(xx, yy) for yy in range(cy + PAGE_CONTROL[1] + 20, cy + PAGE_CONTROL[1] + 160)
                for xx in range(cx + PAGE_CONTROL[0], cx + PAGE_CONTROL[0] + 265)
                if s.px(xx, yy) == RED]
        return reds or None

    x.click(cx + PAGE_CONTROL[0] + 30, cy + PAGE_CONTROL[1] + 10)
    reds = wait_for("the sheet 'Lumiquot'", zeichne_caption)
    sx = round((min(p[0] for p in reds) + max(p[0] for p in reds)) / 2
               - (ZEICHNE_ON_SHEET[0] + ZEICHNE_ON_SHEET[2] / 2))
    sy = round((min(p[1] for p in reds) + max(p[1] for p in reds)) / 2
               - (ZEICHNE_ON_SHEET[1] + ZEICHNE_ON_SHEET[3] / 2))

    def right_arrow(bar, ox_, oy_):
        return ox_ + bar[0] + bar[2] - 6, oy_ + bar[1] + bar[3] // 2

    x.click(*right_arrow(VSCROLL, cx, cy), repeat=49)
    x.click(*right_arrow(TSCROLL_ON_SHEET, sx, sy), repeat=10)
    x.click(sx + ZEICHNE_ON_SHEET[0] + ZEICHNE_ON_SHEET[2] // 2,
            sy + ZEICHNE_ON_SHEET[1] + ZEICHNE_ON_SHEET[3] // 2)
    def light_paths():
        s = x.shot()
        return any(s.px(ox + c, oy + r) == RED for r in range(0, MINKS_SIZE, 2)
                   for c in range(0, 120))

    wait_for("the light paths", light_paths, timeout=15)
    time.sleep(0.5)
    shot = x.shot()

    # Every line pixel as in the Linux build's picture of the same state.
    ref = os.path.join(tmp, program + "-ref.png")
    linux(host, program, "--export", ref, "--v", "0.5", "--T", "2", "--show", "zeichne",
          "--no-caption", "--scale", "1", cwd=tmp)
    w, h, data = read_ppm_or_png(ref)
    # The figure has the axis names in a band above and one below the
    # picture, both of one height: the picture starts halfway down the extra.
    top = (h - MINKS_SIZE) // 2
    get = image_getter(w, data)
    want = line_pixels(lambda c, r: get(c, r + top), MINKS_SIZE, MINKS_SIZE)
    got = line_pixels(lambda c, r: shot.px(ox + c, oy + r), MINKS_SIZE, MINKS_SIZE)
    compare_lines(chk, program + " window", got, want)

    # The picture of the window, before a field is selected.
    if shots.get("folder"):
        out = os.path.join(shots["folder"], "windows-%s.png" % program)
        x.run("import", "-window", "root", "-crop", "%dx%d+%d+%d" % (win[2], win[3], win[0], win[1]),
              "+repage", out, timeout=20)
        print("screenshot:", out)

    # The four fields, through the clipboard, against the Linux caption.
    svg = os.path.join(tmp, program + "-ref.svg")
    linux(host, program, "--export", svg, "--v", "0.5", "--T", "2", "--show", "zeichne", cwd=tmp)
    with open(svg, encoding="utf-8") as f:
        desc = re.search(r"<desc>(.*?)</desc>", f.read(), re.S).group(1)
    for name, (fx, fy, fw, fh) in FIELDS.items():
        expected = re.search(CAPTION[name], desc).group(1)
        x.click(sx + fx + fw // 2, sy + fy + fh // 2)
        x.key("ctrl+a", "ctrl+c")
        text = wait_for("the field " + name + " on the clipboard",
                        lambda: clipboard(x).strip() or None, timeout=5)
        chk.expect(text == expected, "%s: %s reads %r (Linux: %r)" % (program, name, text,
                                                                      expected))
    if guide:
        check_help_document(chk, x, env, wid, win, guide, tmp)
        check_no_printer(chk, x, wid)
    activate(x, wid)
    x.key("alt+F4")
    wait_for(program + " to close", lambda: x.window_gone(title), timeout=30 * SCALE)


def check_help_document(chk, x, env, wid, win, guide, tmp):
    record = os.path.join(tmp, "opened.txt")
    classes = r"HKLM\Software\Classes"
    # A program for PDF that records what it was given.
    reg(env, "add", classes + r"\.pdf", "/ve", "/d", "LumiquotTest.Pdf", "/f")
    reg(env, "add", classes + r"\LumiquotTest.Pdf\shell\open\command", "/ve", "/d",
        r'C:\windows\system32\cmd.exe /c echo %1> Z:' + record.replace("/", "\\"), "/f")
    activate(x, wid)
    x.key("F1")
    try:
        opened = wait_for("the fake PDF program", lambda: os.path.exists(record) and
                          open(record, encoding="utf-8", errors="replace").read().strip(),
                          timeout=15)
    except Failure:
        opened = ""
    expected = "Z:" + guide.replace("/", "\\")
    chk.expect(opened.strip('"').lower() == expected.lower(),
               "Erläuterung hands the guide beside the program to the PDF program (%r)" % opened)
    chk.expect(x.window_gone("Fehler"), "and shows no error box")

    # No program for PDF: the box names the guide's full path.
    for root in (classes, r"HKCU\Software\Classes"):
        reg(env, "delete", root + r"\.pdf", "/f")
        reg(env, "delete", root + r"\LumiquotTest.Pdf", "/f")
    activate(x, wid)
    x.key("F1")
    box = find_window(x, "Fehler", timeout=15)
    activate(x, box)
    x.key("ctrl+c")
    text = wait_for("the box's text on the clipboard",
                    lambda: (lambda t: t if "Erläuterung" in t else None)(clipboard(x)),
                    timeout=5) or ""
    chk.expect(expected in text, "without a PDF program the error box names %s (%r)"
               % (expected, text[-120:]))
    x.key("Return")
    wait_for("the error box to close", lambda: x.window_gone("Fehler"), timeout=10 * SCALE)


def check_no_printer(chk, x, wid):
    """Strg+P in a prefix without a printer: a German box that says so and
    offers the PDF; Escape leaves it."""
    activate(x, wid)
    x.key("ctrl+p")
    try:
        box = find_window(x, "Drucken", timeout=15)
    except Failure as e:
        chk.expect(False, "Strg+P without a printer opens the box \"Drucken\" (%s)" % e)
        return
    activate(x, box)
    x.key("ctrl+c")
    text = wait_for("the box's text on the clipboard",
                    lambda: (lambda t: t if "Drucker" in t else None)(clipboard(x)),
                    timeout=5 * SCALE) or ""
    # The box's text as it copies it, with the buttons' "&".
    text = text.replace("&", "")
    chk.expect("Es ist kein Drucker eingerichtet." in text and "Als PDF speichern …" in text,
               "without a printer the box says so and offers \"Als PDF speichern …\" (%r)"
               % text[-160:])
    x.key("Escape")
    wait_for("the box \"Drucken\" to close", lambda: x.window_gone("Drucken"),
             timeout=10 * SCALE)


# ---- the command line --------------------------------------------------------

def pdf_info(path):
    """pdfinfo's status, its complaints and the Title it reads."""
    r = subprocess.run(["pdfinfo", path], capture_output=True)
    out = r.stdout.decode("utf-8", errors="replace")
    title = re.search(r"^Title:\s*(.*)$", out, re.M)
    return r.returncode, r.stderr.decode("utf-8", errors="replace").strip(), \
        title.group(1).strip() if title else ""

def check_command_line(chk, env, exe, host, tmp):
    cwd = os.path.join(tmp, "export")
    os.makedirs(cwd)
    nodisplay = {k: v for k, v in env.items() if k != "DISPLAY"}
    for ext in ("png", "svg", "pdf"):
        args = ["--v", "0.5", "--T", "2", "--show", "zeichne"]
        r = wine(exe, "--export", "win." + ext, *args, *GDI, env=nodisplay, cwd=cwd)
        linux(host, "lumiquot1", "--export", "lin." + ext, *args, cwd=cwd)
        chk.expect(r.returncode == 0 and os.path.exists(os.path.join(cwd, "win." + ext)),
                   "--export win.%s succeeds (status %d)" % (ext, r.returncode))
    # PNG: the diagram's line pixels (at the default scale of 2) as on Linux.
    (ww, wh, wd), (lw, lh, ld) = (read_ppm_or_png(os.path.join(cwd, n))
                                  for n in ("win.png", "lin.png"))
    # The caption's height follows the font's line height, which differs.
    chk.expect(ww == lw, "the PNG is %d wide as on Linux (%dx%d here, %dx%d there)"
               % (lw, ww, wh, lw, lh))
    compare_lines(chk, "--export PNG", line_pixels(image_getter(ww, wd, 2), MINKS_SIZE, MINKS_SIZE),
                  line_pixels(image_getter(lw, ld, 2), MINKS_SIZE, MINKS_SIZE))

    def svg_texts(name):
        with open(os.path.join(cwd, name), encoding="utf-8") as f:
            s = f.read()
        return (re.search(r"<desc>(.*?)</desc>", s, re.S).group(1),
                [t.strip() for t in re.findall(r"<text[^>]*>([^<]*)</text>", s)],
                re.findall(r'<polyline[^>]*points="([^"]*)"', s))

    win_svg, lin_svg = svg_texts("win.svg"), svg_texts("lin.svg")
    chk.expect(win_svg[0] == lin_svg[0] and win_svg[1] == lin_svg[1],
               "the SVG's caption and labels are the Linux build's (%d texts)" % len(lin_svg[1]))
    chk.expect(win_svg[2] == lin_svg[2] and win_svg[2],
               "the SVG's lines are the Linux build's (%d)" % len(lin_svg[2]))

    def pdf_words(name):
        out = subprocess.run(["pdftotext", os.path.join(cwd, name), "-"], capture_output=True,
                             text=True).stdout
        return out.split()

    chk.expect(pdf_words("win.pdf") == pdf_words("lin.pdf") and pdf_words("lin.pdf"),
               "the PDF's texts are the Linux build's (%d words)" % len(pdf_words("lin.pdf")))
    # Every PDF written under Wine: a worksheet too. pdfinfo reads it without a
    # complaint and finds the Linux build's Title (a broken Info dictionary
    # loses it).
    sheet = ["--v", "0.5", "--T", "2", "--kind", "ks2"]
    r = wine(exe, "--worksheet", "win-blatt.pdf", *sheet, *GDI, env=nodisplay, cwd=cwd)
    linux(host, "lumiquot1", "--worksheet", "lin-blatt.pdf", *sheet, cwd=cwd)
    chk.expect(r.returncode == 0, "--worksheet win-blatt.pdf succeeds (status %d)" % r.returncode)
    for win_pdf, lin_pdf in (("win.pdf", "lin.pdf"), ("win-blatt.pdf", "lin-blatt.pdf")):
        got, want = (pdf_info(os.path.join(cwd, n)) for n in (win_pdf, lin_pdf))
        chk.expect(got[0] == 0 and not got[1] and got[2] == want[2] and want[2],
                   "pdfinfo %s: no complaint, Title %r as on Linux (status %d, %r, %r)"
                   % (win_pdf, want[2], got[0], got[1][:120], got[2]))
    fonts = subprocess.run(["pdffonts", os.path.join(cwd, "win.pdf")], capture_output=True,
                           text=True).stdout
    # Through Wine's replacement the font keeps the name Arial; a sign that
    # font lacks (the narrow no-break space before a unit) comes from DejaVu Sans.
    faces = [line.split()[0] for line in fonts.splitlines()[2:] if line.strip()]
    chk.expect(faces and all(re.match(r"(Arial|LiberationSans|DejaVuSans)", f) for f in faces)
               and all(" yes " in line for line in fonts.splitlines()[2:] if line.strip()),
               "the PDF embeds Arial, Liberation Sans in Wine (%s)" % faces)

    # Bad arguments: status 2, one line, nothing written.
    bad = os.path.join(tmp, "bad")
    os.makedirs(bad)
    for args in (["--export", "x.png", "--v", "2"], ["--export", "x.bmp"], ["--bogus"],
                 ["--export", "x.svg", "--show", "nichts"], ["--export"]):
        r = wine(exe, *args, env=nodisplay, cwd=bad)
        chk.expect(r.returncode == 2 and r.stderr.strip() and not os.listdir(bad),
                   "%s: status 2, a message, nothing written (status %d, %r, %s)"
                   % (" ".join(args), r.returncode, r.stderr.decode(errors="replace").strip()[:80],
                      os.listdir(bad)))
    for option in ("--help", "--version"):
        r = wine(exe, option, env=nodisplay, cwd=bad)
        want = linux(host, "lumiquot1", option, cwd=bad).stdout
        chk.expect(r.returncode == 0 and r.stdout.replace(b"\r\n", b"\n") == want and want,
                   "%s answers as on Linux (%r)" % (option, r.stdout[:40]))


# ---- the console companions -------------------------------------------------------

def in_terminal(command, env, cwd):
    """Runs `command` (a shell line) with a terminal as its standard streams, as
    in a console window: Wine gives a program there a console of its own."""
    r = subprocess.run(["script", "-qec", command, "/dev/null"], env=env, cwd=cwd,
                       capture_output=True, timeout=60 * SCALE)
    return r.returncode, r.stdout.decode("utf-8", errors="replace")


def check_console(chk, env, folder, host, tmp):
    nodisplay = {k: v for k, v in env.items() if k != "DISPLAY"}
    cwd = os.path.join(tmp, "konsole")
    os.makedirs(cwd)
    com = os.path.join(folder, "lumiquot1.com")
    help_text = linux(host, "lumiquot1", "--help", cwd=cwd).stdout
    # Through a pipe: the program's status and its UTF-8 output, in order.
    for args, want_status, want_out, want_err in (
            (["--help"], 0, help_text, b""),
            (["/?"], 0, help_text, b""),
            (["--version"], 0, linux(host, "lumiquot1", "--version", cwd=cwd).stdout, b""),
            (["--bogus"], 2, b"", linux(host, "lumiquot1", "--bogus", cwd=cwd).stderr),
            (["--export", "x.bmp"], 2, b"",
             linux(host, "lumiquot1", "--export", "x.bmp", cwd=cwd).stderr)):
        r = wine(com, *args, env=nodisplay, cwd=cwd)
        out, err = (b.replace(b"\r\n", b"\n") for b in (r.stdout, r.stderr))
        chk.expect(r.returncode == want_status and out == want_out and err == want_err,
                   "lumiquot1.com %s: status %d and the Linux build's output (status %d, "
                   "%r, %r)" % (" ".join(args), want_status, r.returncode, out[:60], err[:100]))
    r = wine(os.path.join(folder, "lumiquot2.com"), "--version", env=nodisplay, cwd=cwd)
    chk.expect(r.returncode == 0 and r.stdout.startswith(b"lumiquot2 "),
               "lumiquot2.com --version answers (%r)" % r.stdout[:40])

    # Paths with umlauts, relative to a folder with umlauts and absolute.
    pictures = os.path.join(cwd, "Schöne Bilder")
    os.makedirs(pictures)
    absolute = "Z:" + os.path.join(pictures, "Maße.svg").replace("/", "\\")
    for args, name in ((["--export", "Größe.png"], "Größe.png"),
                       (["--export", absolute], "Maße.svg")):
        r = wine(com, *args, "--v", "0.5", *GDI, env=nodisplay, cwd=pictures)
        chk.expect(r.returncode == 0 and os.path.isfile(os.path.join(pictures, name)),
                   "lumiquot1.com %s writes Schöne Bilder/%s (status %d, %r)"
                   % (args[1], name, r.returncode, r.stderr[:100]))

    # In a console: the text itself, whatever its code page, which stays as
    # it was; the .exe started there answers in it too. UTF-8 bytes would show
    # as "â€ž" under code page 850.
    status, text = in_terminal('wine cmd /c "chcp 850 & lumiquot1.com --export x.bmp & chcp'
                               ' & lumiquot1.exe --export y.bmp & chcp & lumiquot1.com --help"',
                               nodisplay, folder)
    pages = re.findall(r"(\d{3,5})\s*$", text, re.M)
    for name in ("x.bmp", "y.bmp"):
        chk.expect("Die Endung von „%s“ ist" % name in text,
                   "in a console with code page 850 the error of %s reads right (%r)"
                   % ("lumiquot1.com" if name == "x.bmp" else "lumiquot1.exe",
                      text[text.find(name) - 20:][:60] if name in text else text[-300:]))
    chk.expect("Ohne Argumente öffnet es sein Fenster." in text,
               "and so does the help text with its umlauts")
    chk.expect(pages[:3] == ["850"] * 3, "the console's code page stays 850 (%s)" % pages)


# ---- a system without Windows's fonts ------------------------------------------------

def check_plain_prefix(chk, env, folder, build, tmp):
    """In a Wine prefix of its own without font replacements (no Arial, no MS
    Sans Serif), the stored fonts fall back to their substitutes, not to the
    system's serif: the exported PDF embeds Liberation Sans, Arimo or DejaVu
    Sans."""
    plain = dict({k: v for k, v in env.items() if k != "DISPLAY"},
                 WINEPREFIX=os.path.join(build, "wine-plain"))
    try:
        if not os.path.exists(os.path.join(plain["WINEPREFIX"], "system.reg")):
            subprocess.run(["wine", "wineboot", "-i"], env=plain, capture_output=True,
                           timeout=120 * SCALE)
        pdf = os.path.join(tmp, "ohne-arial.pdf")
        r = wine(os.path.join(folder, "lumiquot1.com"), "--export", pdf, "--v", "0.5",
                 env=plain)
        fonts = subprocess.run(["pdffonts", pdf], capture_output=True, text=True).stdout
        faces = [line.split()[0] for line in fonts.splitlines()[2:] if line.strip()]
        chk.expect(r.returncode == 0 and faces and all(
                       re.match(r"(liberationsans|arimo|dejavusans)", f, re.I) for f in faces),
                   "without Arial in the prefix the PDF's fonts are Arial's substitutes (%s)"
                   % faces)
    finally:
        subprocess.run(["wineserver", "-k"], env=plain, capture_output=True)


# ---- the installer -------------------------------------------------------------

UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"


def uninstall_entries(env):
    """The entries of "Apps & Features" named Lumiquot: {key: {value: data}}."""
    r = wine("reg", "query", UNINSTALL, "/s", env=env)
    entries, key = {}, None
    for line in r.stdout.decode("utf-8", errors="replace").splitlines():
        if line.startswith("HKEY_"):
            key = line.strip().rsplit("\\", 1)[-1]
            entries[key] = {}
        elif key and line.startswith("    "):
            parts = re.split(r"\s{4}", line.strip(), maxsplit=2)
            if len(parts) >= 2:
                entries[key][parts[0]] = parts[2] if len(parts) == 3 else ""
    return {k: v for k, v in entries.items() if v.get("DisplayName") == "Lumiquot"}


def product_code(msi):
    out = subprocess.run(["msiinfo", "export", msi, "Property"], capture_output=True,
                         text=True, check=True).stdout
    return re.search(r"^ProductCode\t(\S+)", out, re.M).group(1)


def rebuilt_msi(build, tmp):
    """The same package built again, as a later build of the same version is:
    wixl gives it a product code of its own."""
    out = os.path.join(tmp, "rebuilt.msi")
    package = os.path.join(build, "package")
    subprocess.run(["wixl", "--arch", "x64", "-o", out, "lumiquot.wxs", "files.wxs"],
                   cwd=package, check=True, capture_output=True)
    with open(os.path.join(package, "lumiquot.wxs"), encoding="utf-8") as f:
        version = re.search(r'Version="([0-9.]+)\.0"', f.read()).group(1)
    subprocess.run([sys.executable, os.path.join(HERE, "..", "..", "packaging", "windows",
                                                 "finish_msi.py"),
                    out, "Lumiquot " + version, PUBLISHER, "1031"], check=True)
    return out


def check_msi(chk, env, msi, folder, build, tmp):
    prefix = env["WINEPREFIX"]
    nodisplay = {k: v for k, v in env.items() if k != "DISPLAY"}
    installed = os.path.join(prefix, "drive_c", "Program Files", "Lumiquot")
    # Wine's msiexec puts a per-machine package's Start-menu entries into the
    # user's Start menu; Windows into the one of all users.
    menus = [os.path.join(prefix, "drive_c", base, "Microsoft", "Windows", "Start Menu",
                          "Programs", "Lumiquot")
             for base in ("ProgramData", os.path.join("users", os.environ.get("USER", "root"),
                                                      "AppData", "Roaming"))]
    r = wine("msiexec", "/i", msi, "/qn", env=nodisplay, timeout=180)
    chk.expect(r.returncode == 0, "msiexec /i … /qn installs (status %d)" % r.returncode)
    want = sorted(os.path.relpath(os.path.join(b, e), folder) for b, _d, es in os.walk(folder)
                  for e in es)

    def have():
        return sorted(os.path.relpath(os.path.join(b, e), installed)
                      for b, _d, es in os.walk(installed) for e in es)

    chk.expect(have() == want, "Program Files\\Lumiquot holds the portable folder's %d files "
               "(%d)" % (len(want), len(have())))
    menu = next((m for m in menus if os.path.isdir(m)), menus[0])
    links = sorted(os.listdir(menu)) if os.path.isdir(menu) else []
    chk.expect(links == sorted(["Erläuterung zu Lumiquot.lnk", "Lumiquot (Zeit nach oben).lnk",
                                "Lumiquot (Zeit nach rechts).lnk"]),
               "the Start menu's folder Lumiquot (%s): %s"
               % (os.path.relpath(menu, prefix), links))
    r = wine(os.path.join(installed, "lumiquot1.exe"), "--version", env=nodisplay)
    chk.expect(r.returncode == 0 and r.stdout.startswith(b"lumiquot1 "),
               "the installed lumiquot1.exe --version answers %r" % r.stdout.strip())
    entries = uninstall_entries(nodisplay)
    first = product_code(msi)
    chk.expect(list(entries) == [first], "one entry in the Uninstall keys, the package's %s (%s)"
               % (first, list(entries)))

    # A rebuilt package of the same version replaces it: still one entry, the
    # new one's, naming the folder and the publisher of the programs.
    second = rebuilt_msi(build, tmp)
    chk.expect(product_code(second) != first, "the rebuilt MSI has a product code of its own")
    r = wine("msiexec", "/i", second, "/qn", env=nodisplay, timeout=180)
    chk.expect(r.returncode == 0, "the rebuilt MSI installs over it (status %d)" % r.returncode)
    entries = uninstall_entries(nodisplay)
    entry = entries.get(product_code(second), {})
    chk.expect(list(entries) == [product_code(second)],
               "after the rebuilt MSI one entry remains, its own (%s)" % list(entries))
    chk.expect(entry.get("InstallLocation", "").rstrip("\\").lower()
               == r"c:\program files\lumiquot" and entry.get("Publisher") == PUBLISHER,
               "the entry names the folder and the publisher %r (%s)"
               % (PUBLISHER, {k: entry.get(k) for k in ("InstallLocation", "Publisher")}))
    chk.expect(have() == want, "and the folder holds the %d files still (%d)"
               % (len(want), len(have())))

    r = wine("msiexec", "/x", second, "/qn", env=nodisplay, timeout=180)
    chk.expect(r.returncode == 0, "msiexec /x … /qn removes it (status %d)" % r.returncode)
    left = [os.path.join(b, e) for b, _d, es in os.walk(installed) for e in es]
    chk.expect(not os.path.exists(installed) and not any(os.path.exists(m) for m in menus),
               "nothing is left behind (%s)" % left[:3])
    chk.expect(reg(nodisplay, "query", r"HKLM\Software\Lumiquot") != 0,
               "nor its registry key")
    chk.expect(not uninstall_entries(nodisplay), "nor an entry in the Uninstall keys")


def registry_keys(env):
    """The keys right under HKEY_CURRENT_USER\\Software."""
    r = wine("reg", "query", r"HKCU\Software", env=env)
    return {line.strip().rsplit("\\", 1)[-1] for line in
            r.stdout.decode("utf-8", errors="replace").splitlines()
            if line.startswith("HKEY_") and line.strip().count("\\") == 2}


def snapshot(folder):
    return sorted((os.path.relpath(os.path.join(b, e), folder),
                   os.stat(os.path.join(b, e)).st_mtime_ns)
                  for b, _d, es in os.walk(folder) for e in es)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True, help="the Windows build folder")
    ap.add_argument("--host", required=True, help="the Linux build folder")
    ap.add_argument("--screenshots", help="leave the windows' pictures here")
    args = ap.parse_args()
    with open(os.path.join(HERE, "..", "..", "CMakeLists.txt")) as f:
        version = re.search(r"set\(LUMIQUOT2_VERSION ([0-9.]+)\)", f.read()).group(1)
    zip_path = os.path.join(args.build, "lumiquot-%s-windows-x64.zip" % version)
    msi = os.path.abspath(os.path.join(args.build, "lumiquot-%s-x64.msi" % version))
    host = os.path.abspath(args.host)
    end_on_signals()
    chk = Checker()
    procs = Processes()
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="lumiquot-wine-") as tmp:
        stick = os.path.join(tmp, "stick")
        with zipfile.ZipFile(zip_path) as z:
            z.extractall(stick)
        folder = os.path.join(stick, "Lumiquot")
        before = snapshot(folder)
        env = {k: v for k, v in os.environ.items()
               if k not in ("WAYLAND_DISPLAY", "LC_ALL", "LC_NUMERIC", "XDG_CURRENT_DESKTOP",
                            "QT_QPA_PLATFORM", "SESSION_MANAGER", "WINEPATH", "QT_PLUGIN_PATH")}
        env["LANG"] = "de_DE.UTF-8"
        try:
            keys = registry_keys(env)
            check_command_line(chk, env, os.path.join(folder, "lumiquot1.exe"), host, tmp)
            check_console(chk, env, folder, host, tmp)
            check_plain_prefix(chk, env, folder, os.path.abspath(args.build), tmp)
            xenv = dict(env, HOME=tmp)
            xenv["DISPLAY"] = start_xvfb(procs, xenv)
            x = X(xenv)
            procs.start(["openbox"], env=xenv, stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
            time.sleep(1)
            shots = {"folder": os.path.abspath(args.screenshots) if args.screenshots else None}
            if shots["folder"]:
                os.makedirs(shots["folder"], exist_ok=True)
            for program, title in (("lumiquot1", "Lumiquot 1.1"), ("lumiquot2", "Lumiquot 1.2")):
                drive_window(chk, x, procs, xenv, os.path.join(folder, program + ".exe"),
                             program, title, host, tmp, shots,
                             os.path.join(folder, "lumiquot.pdf") if program == "lumiquot1"
                             else None)
            chk.expect(snapshot(folder) == before, "the portable folder is as it was unpacked")
            # What LIESMICH says: nothing in the registry but Qt's file dialog key.
            added = registry_keys(env) - keys - {"QtProject"}
            chk.expect(not added, "the programs add no key to HKCU\\Software but QtProject (%s)"
                       % sorted(added))
            check_msi(chk, env, msi, folder, os.path.abspath(args.build), tmp)
        except Failure as e:
            chk.expect(False, str(e))
            for log in ("lumiquot1.log", "lumiquot2.log"):
                path = os.path.join(tmp, log)
                if os.path.exists(path):
                    print(log + ":\n" + open(path, errors="replace").read()[-2000:])
        finally:
            procs.end_all()
    print("Windows end to end: %.0f s, %d faults" % (time.monotonic() - started, len(chk.faults)))
    return 1 if chk.faults else 0


if __name__ == "__main__":
    sys.exit(main())
