#!/usr/bin/env python3
"""The command-line export seen from outside, with no display at all: each
format and drawing writes a valid file and exits 0; each bad argument prints
one line naming the problem, exits 2 and writes nothing.

Usage: export_cli.py PROGRAM VERSION
"""
import os
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

program = os.path.abspath(sys.argv[1])
# The program's own version, as its title bar and About box say.
version = sys.argv[2]
name = os.path.basename(program)
faults = []

env = {k: v for k, v in os.environ.items()
       if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}


def run(args, cwd):
    p = subprocess.run([program] + args, cwd=cwd, env=env, capture_output=True,
                       text=True, timeout=60)
    return p.returncode, p.stdout, p.stderr


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def fault(what):
    faults.append(what)
    print("FAULT %s: %s" % (name, what))


# (arguments, check of the written file)
GOOD = [
    (["--export", "f.svg", "--v", "0.5", "--T", "2", "--show", "zeichne"], "svg"),
    (["--export", "f.pdf", "--v", "0,5", "--T", "2,0"], "pdf"),
    (["--export", "f.png"], ("png", 952, None)),
    (["--export", "f.png", "--scale", "1", "--no-caption"], ("png", 476, "axes")),
    (["--export", "f.png", "--scale", "4", "--no-caption", "--show", "ks2"], ("png", 1904, "axes")),
    (["--export", "F.PNG", "--k", "2", "--show", "go"], ("png", 952, None)),
    (["--export=f.svg", "--show=gz", "--v=0.99"], "svg"),
    (["--export", "f.svg", "--show", "ks"], "svg"),
    (["--export", "f.svg", "--show", "w2", "-platform", "offscreen"], "svg"),
    (["--worksheet", "f.pdf", "--v", "0.5", "--T", "2"], "pdf"),
    (["--worksheet", "f.pdf", "--k", "2", "--kind", "ks2"], "pdf"),
    (["--worksheet", "f.pdf", "--v", "0.6", "--T", "3", "--kind", "zwillinge"], "pdf"),
    (["--worksheet", "f.pdf", "--v", "0.6", "--u", "0.6", "--kind", "addition"], "pdf"),
    (["--worksheet", "f.pdf", "--v", "0.6", "--T", "3", "--kind", "zwillinge", "--variant", "B",
      "--hints"], "pdf"),
    (["--worksheet", "f.pdf", "--variant=a", "--kind", "ks2"], "pdf"),
    (["--export", "f.svg", "--v", "0.6", "--T", "3", "--show", "zwillinge"], "svg"),
    (["--export", "f.png", "--v", "0.6", "--T", "2", "--show", "addition", "--u", "0.6"],
     ("png", 952, None)),
]

for args, check in GOOD:
    with tempfile.TemporaryDirectory() as work:
        status, out, err = run(args, work)
        # The file is the value of --export.
        given = next(a for a in args if a.startswith("--export") or a.startswith("--worksheet"))
        target = os.path.join(work, given.split("=")[1] if "=" in given
                              else args[args.index(given) + 1])
        if status != 0:
            fault("%s: status %d, stderr %r" % (args, status, err))
            continue
        if err.strip():
            fault("%s: stderr %r" % (args, err))
        if not os.path.exists(target):
            fault("%s: no file" % args)
            continue
        if check == "svg":
            try:
                root = ET.parse(target).getroot()
                if not root.tag.endswith("svg"):
                    fault("%s: not an svg" % args)
            except ET.ParseError as e:
                fault("%s: svg does not parse: %s" % (args, e))
        elif check == "pdf":
            with open(target, "rb") as f:
                if not f.read(5) == b"%PDF-":
                    fault("%s: not a pdf" % args)
        else:
            size = png_size(target)
            if size is None:
                fault("%s: not a png" % args)
            else:
                if size[0] != check[1]:
                    fault("%s: width %d, expected %d" % (args, size[0], check[1]))
                scale = check[1] // 476
                if check[2] == "axes" and not 476 * scale < size[1] < 536 * scale:
                    fault("%s: height %d, expected the picture and its axis names only"
                          % (args, size[1]))
                if check[2] is None and size[1] <= 536 * scale:
                    fault("%s: no caption under the picture" % args)
        print("ok %s %s" % (name, " ".join(args)))



def texts_of(path):
    """The words a file shows: pdftotext's for a PDF, the SVG's text runs for
    an SVG (a line set in several runs joined up again); blanks collapsed."""
    if path.endswith(".pdf"):
        p = subprocess.run(["pdftotext", path, "-"], capture_output=True, text=True, timeout=60)
        text = p.stdout
    else:
        text = "".join(ET.parse(path).getroot().itertext())
    return " ".join(text.split())


def addition_caption(v, u):
    """The addition's results line for v and u, computed here: w from the
    relativistic sum; k3 = k * k2 from the k and k2 fields as they show them
    (four decimals each), as the window computes it."""
    w = (v + u) / (1 + v * u)
    field = lambda s: round(((1 + s) / (1 - s)) ** 0.5, 4)
    k3 = field(v) * field(u)
    return "u = %.4f w = %.4f k\u2083 = %.4f" % (u, w, k3)


# What the written figure says: (arguments, texts it holds, texts it must not
# hold). A PDF is a page: with its footnote; an image has none.
TEXTS = [
    (["--export", "f.pdf", "--v", "0.5", "--T", "2"],
     ["v = 0.5000 k = 1.7321 T = 2.0000 s", "Ls = Lichtsekunde"], []),
    (["--export", "f.pdf", "--k", "2", "--show", "ks2", "--no-caption"],
     ["x in Ls"], ["Lichtsekunde", "k = "]),
    (["--export", "f.svg", "--v", "0.5", "--T", "2"],
     ["v = 0.5000 k = 1.7321 T = 2.0000 s"], ["Lichtsekunde"]),
] + [
    # --u sets Dreistein's speed: u, w and k3 follow it.
    (["--export", "f." + ext, "--v", "0.6", "--T", "2", "--show", "addition", "--u", u],
     ["v = 0.6000 k = 2.0000 T = 2.0000 s", addition_caption(0.6, float(u.replace(",", "."))),
      "Dreistein"], [])
    for ext in ("pdf", "svg") for u in ("0.3", "0.6", "0,85")
]
for args, holds, lacks in TEXTS:
    with tempfile.TemporaryDirectory() as work:
        status, out, err = run(args, work)
        path = os.path.join(work, args[1])
        if status != 0 or not os.path.exists(path):
            fault("%s: status %d, stderr %r" % (args, status, err))
            continue
        text = texts_of(path)
        if path.endswith(".pdf"):
            # A page is printed matter: its numbers have the decimal comma.
            holds = [re.sub(r"(\d)\.(\d)", r"\1,\2", t) for t in holds]
        missing = [t for t in holds if t not in text]
        extra = [t for t in lacks if t in text]
        if missing or extra:
            fault("%s: lacks %r, holds %r, in %r" % (args, missing, extra, text))
        else:
            print("ok %s %s says %s" % (name, " ".join(args), holds))

# Two values of u give two pictures.
pictures = []
for u in ("0.3", "0.6"):
    with tempfile.TemporaryDirectory() as work:
        status, out, err = run(["--export", "f.png", "--v", "0.6", "--show", "addition",
                                "--u", u, "--no-caption"], work)
        with open(os.path.join(work, "f.png"), "rb") as f:
            pictures.append(f.read())
if pictures[0] == pictures[1]:
    fault("--show addition: the same picture for --u 0.3 and --u 0.6")
else:
    print("ok %s --show addition draws another picture for another --u" % name)

# A warning "Zeichne" would show goes to stderr; the figure is still written.
with tempfile.TemporaryDirectory() as work:
    status, out, err = run(["--export", "w.png", "--v", "0.9", "--T", "9"], work)
    if status != 0 or not os.path.exists(os.path.join(work, "w.png")):
        fault("warning case: status %d" % status)
    if "Warnung: Lichtblitz wird von Zweistein nicht innerhalb des Diagramms empfangen!" not in err:
        fault("warning case: stderr %r" % err)

# A worksheet whose construction leaves the diagram is refused: one German
# line naming the reason, status 2, nothing written. In the lessons an event
# at exactly t = 20 s is inside; the construction counts its bound as outside.
REFUSED = [
    (["--v", "0.9", "--T", "9"], "Zweistein empfängt den Lichtblitz nicht"),
    (["--v", "0.5", "--T", "10"], "Zweistein empfängt den Lichtblitz nicht"),
    (["--v", "0.5", "--T", "7"], "Einstein empfängt den reflektierten Lichtblitz nicht"),
    (["--v", "0.8", "--T", "2.1", "--kind", "zwillinge"], "Zweistein trifft Einstein nicht"),
    (["--v", "0.6", "--u", "0.8", "--T", "3", "--kind", "addition"],
     "Dreistein empfängt den Lichtblitz nicht"),
    (["--v", "0.9", "--kind", "ks2"], "keine drei Kreuzungen"),
]
for args, reason in REFUSED:
    with tempfile.TemporaryDirectory() as work:
        status, out, err = run(["--worksheet", "w.pdf"] + args, work)
        lines = err.splitlines()
        if status != 2:
            fault("refused %s: status %d, expected 2" % (args, status))
        if len(lines) != 1 or not lines[0].startswith(
                name + ": Das Arbeitsblatt wird nicht geschrieben: ") or reason not in lines[0]:
            fault("refused %s: stderr %r" % (args, err))
        if os.listdir(work):
            fault("refused %s: wrote %r" % (args, os.listdir(work)))
        print("ok %s refuses the worksheet %s" % (name, " ".join(args)))

# The meeting at exactly t = 20 s (v = 0.8, T = 2) is inside: the sheet is
# written, without a warning.
with tempfile.TemporaryDirectory() as work:
    status, out, err = run(["--worksheet", "w.pdf", "--kind", "zwillinge", "--v", "0.8",
                            "--T", "2"], work)
    if status != 0 or err.strip() or not os.path.exists(os.path.join(work, "w.pdf")):
        fault("meeting at t = 20: status %d, stderr %r" % (status, err))

# Bad arguments: one line naming the problem, status 2, nothing written.
BAD = [
    (["--bogus"], "--bogus"),
    (["--v", "0.5"], "--export"),
    (["--export", "x.gif"], ".png, .svg, .pdf"),
    (["--export", "x.png", "--v", "0.505"], "0.01 bis 0.99"),
    (["--export", "x.png", "--k", "0.5"], "1.01 bis 5.00"),
    (["--export", "x.png", "--T", "11"], "1.0 bis 10.0"),
    (["--export", "x.png", "--v", "0.5", "--k", "2"], "--k"),
    (["--export", "x.png", "--show", "alles"], "ks, w2, zeichne, gz, go, ks2"),
    (["--export", "x.png", "--u", "0.6"], "--show addition"),
    (["--export", "x.png", "--scale", "3"], "1, 2 oder 4"),
    (["--export", "x.pdf", "--scale", "2"], "--scale"),
    (["--export", "fehlt/x.png"], "fehlt/x.png"),
    (["--export", "ordner.svg"], "ordner.svg"),
    (["stray"], "stray"),
    (["--worksheet", "w.png"], "w.png"),
    (["--worksheet", "w.pdf", "--kind", "alles"], "zeichne, ks2"),
    (["--worksheet", "w.pdf", "--scale", "2"], "--scale"),
    (["--worksheet", "w.pdf", "--T", "0"], "1.0 bis 10.0"),
    (["--worksheet", "fehlt/w.pdf"], "fehlt/w.pdf"),
    (["--worksheet", "w.pdf", "--v", "0.5", "--k", "2"], "--k"),
    (["--worksheet", "w.pdf", "--variant", "C"], "A oder B"),
    (["--worksheet", "w.pdf", "--hints=ja"], "--hints"),
    (["--export", "x.png", "--hints"], "--worksheet"),
    (["--export", "x.png", "--variant", "B"], "--worksheet"),
]
for args, names in BAD:
    with tempfile.TemporaryDirectory() as work:
        os.mkdir(os.path.join(work, "ordner.svg"))
        status, out, err = run(args, work)
        lines = err.splitlines()
        if status != 2:
            fault("%s: status %d, expected 2" % (args, status))
        if len(lines) != 1:
            fault("%s: %d lines on stderr: %r" % (args, len(lines), err))
        elif names not in lines[0] or not lines[0].startswith(name + ": "):
            fault("%s: %r does not name %r" % (args, lines[0], names))
        left = sorted(os.listdir(work))
        if left != ["ordner.svg"] or os.listdir(os.path.join(work, "ordner.svg")):
            fault("%s: wrote %r" % (args, left))
        print("ok %s refuses %s" % (name, " ".join(args)))

# --help lists the options, --version answers; neither needs a display.
with tempfile.TemporaryDirectory() as work:
    status, out, err = run(["--help"], work)
    if status != 0 or "--export DATEI" not in out or "--no-caption" not in out:
        fault("--help: status %d, %r" % (status, out))
    status, out, err = run(["--version"], work)
    if status != 0 or out != "%s %s\n" % (name, version):
        fault("--version: status %d, %r" % (status, out))

if faults:
    print("%d fault(s)" % len(faults))
    sys.exit(1)
print("all good")
