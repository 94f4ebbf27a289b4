#!/usr/bin/python3
"""Installs the build into a temporary DESTDIR and checks the tree as a desktop
would read it: the desktop entries and the metainfo pass their validators,
every file they name is there (programs, icons, desktop ids, manual pages,
screenshots in docs/), the icons have their sizes and show the built-in
picture, the manual pages render
without groff warnings, the help document is installed when the build makes
it, and the installed programs answer --version without a display.

Usage: check_install.py --build DIR --source DIR --root DIR --guide 0|1
The tree stays in --root for the tests that start the installed programs.
Standard library only; exit status 0 on success, 1 on a fault.
"""

import argparse
import configparser
import os
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
import zlib

PREFIX = "/usr"
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
SCREENSHOT_BASE = "https://raw.githubusercontent.com/lumiquot/lumiquot/main/docs/"

faults = []


def fault(text):
    print("FAULT:", text)
    faults.append(text)


def run(args, **kw):
    return subprocess.run(args, capture_output=True, text=True, **kw)


# The package's version, from the command line.
PACKAGE_VERSION = [None]


def install(build, root):
    shutil.rmtree(root, ignore_errors=True)
    env = dict(os.environ, DESTDIR=root)
    out = run(["cmake", "--install", build, "--prefix", PREFIX], env=env)
    if out.returncode != 0:
        print(out.stdout, out.stderr)
        raise SystemExit("FAULT: cmake --install failed")


def validator_complaints(output):
    """Lines of a validator's report that are errors or warnings (hints and
    notes are advice only)."""
    bad = []
    for line in output.splitlines():
        low = line.lower()
        if ": error:" in low or ": warning:" in low or line.startswith(("E:", "W:")):
            bad.append(line)
    return bad


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def png_pixels(path):
    """The RGB rows of an 8-bit, non-interlaced RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, head = 8, b"", None
    while pos < len(data):
        (n,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b"IHDR":
            head = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    width, height, depth, ctype, _, _, interlace = head
    if depth != 8 or ctype not in (2, 6) or interlace:
        raise ValueError("%s: PNG kind %s not read here" % (path, head))
    bpp = 4 if ctype == 6 else 3
    raw, stride, rows, prev, i = zlib.decompress(idat), width * bpp, [], bytearray(width * bpp), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b, c = prev[x], (prev[x - bpp] if x >= bpp else 0)
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[bpp * x:bpp * x + 3]) for x in range(width)])
        prev = line
    return rows


def xpm_pixels(path):
    """The RGB rows of an XPM with one character per pixel and #RRGGBB colours."""
    strings = [line.split('"')[1] for line in open(path) if line.strip().startswith('"')]
    width, height, ncolours, _ = map(int, strings[0].split())
    palette = {}
    for entry in strings[1:1 + ncolours]:
        rgb = entry.rsplit("#", 1)[1]
        palette[entry[0]] = tuple(int(rgb[i:i + 2], 16) for i in (0, 2, 4))
    return [[palette[ch] for ch in row[:width]] for row in strings[1 + ncolours:1 + ncolours + height]]


def check_icon_is_the_picture(png, xpm):
    """The 32 x 32 PNG rendered from the SVG shows the built-in picture: nearly
    every coloured pixel of the picture comes out in its own colour (the
    diagonal lines are smoothed, so not all), and little colour lands on its
    white."""
    want, got = xpm_pixels(xpm), png_pixels(png)
    palette = sorted({c for row in want for c in row})

    def nearest(c):
        return min(palette, key=lambda p: sum((a - b) ** 2 for a, b in zip(c, p)))

    white = (255, 255, 255)
    cells = [(want[y][x], nearest(got[y][x])) for y in range(32) for x in range(32)]
    coloured = [(w, g) for w, g in cells if w != white]
    same = sum(1 for w, g in coloured if w == g)
    stray = sum(1 for w, g in cells if w == white and g != white)
    print("icon 32x32 against %s: %d of %d coloured pixels alike, %d stray"
          % (os.path.basename(xpm), same, len(coloured), stray))
    if same < 0.9 * len(coloured) or stray > 0.02 * 32 * 32:
        fault("the 32x32 icon is not the program's picture: %d of %d coloured pixels alike, "
              "%d stray" % (same, len(coloured), stray))


def check_icon(usr, name):
    svg = os.path.join(usr, "share/icons/hicolor/scalable/apps", name + ".svg")
    if not os.path.isfile(svg):
        fault("icon %s: no scalable SVG at %s" % (name, svg))
    else:
        try:
            if not ET.parse(svg).getroot().tag.endswith("svg"):
                fault("icon %s: %s is no SVG document" % (name, svg))
        except ET.ParseError as e:
            fault("icon %s: %s does not parse: %s" % (name, svg, e))
    for size in ICON_SIZES:
        png = os.path.join(usr, "share/icons/hicolor/%dx%d/apps" % (size, size), name + ".png")
        if not os.path.isfile(png):
            fault("icon %s: missing %s" % (name, png))
        elif png_size(png) != (size, size):
            fault("icon %s: %s is %s, expected %dx%d" % (name, png, png_size(png), size, size))


def check_desktop_entries(usr):
    """Returns {desktop id: parsed entry}."""
    folder = os.path.join(usr, "share/applications")
    entries = {}
    for file in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        path = os.path.join(folder, file)
        out = run(["desktop-file-validate", path])
        print("desktop-file-validate %s: status %d" % (file, out.returncode))
        for line in (out.stdout + out.stderr).splitlines():
            print("   |", line)
        # Not even a hint: each one names something a menu shows wrongly
        # (a second main category puts the entry in two menus).
        if out.returncode != 0 or (out.stdout + out.stderr).strip():
            fault("%s: desktop-file-validate is not silent" % file)
        parser = configparser.ConfigParser(interpolation=None, strict=True)
        parser.optionxform = str
        parser.read(path, encoding="utf-8")
        entries[file] = parser["Desktop Entry"]
    if len(entries) != 2:
        fault("expected two desktop entries in %s, found %s" % (folder, sorted(entries)))
    for file, e in entries.items():
        program = e.get("Exec", "")
        if "/" in program or " " in program:
            fault("%s: Exec=%r is not a bare program name" % (file, program))
        binary = os.path.join(usr, "bin", program)
        if not (os.path.isfile(binary) and os.access(binary, os.X_OK)):
            fault("%s: Exec=%s is not an installed program" % (file, program))
        if file != "io.github.lumiquot.%s.desktop" % program:
            fault("%s: the desktop id does not name its program %s" % (file, program))
        if e.get("Categories") != "Education;Physics;":
            fault("%s: Categories=%r" % (file, e.get("Categories")))
        if e.get("StartupWMClass") != program:
            fault("%s: StartupWMClass=%r, the window's WM_CLASS instance is %r"
                  % (file, e.get("StartupWMClass"), program))
        for key in ("Name", "Name[de]", "Comment", "Comment[de]", "GenericName",
                    "GenericName[de]", "Keywords", "Keywords[de]", "Icon"):
            if not e.get(key):
                fault("%s: no %s" % (file, key))
        if e.get("Name") == e.get("Name[de]"):
            fault("%s: the German name is the English one" % file)
        check_icon(usr, e.get("Icon", ""))
    names = {e.get("Name[de]") for e in entries.values()}
    if len(names) != len(entries):
        fault("both menu entries are called the same: %s" % names)
    return entries


def check_metainfo(usr, root, source, entries):
    folder = os.path.join(usr, "share/metainfo")
    files = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
    if len(files) != 1:
        fault("expected one metainfo file in %s, found %s" % (folder, files))
        return
    path = os.path.join(folder, files[0])
    for args in (["appstreamcli", "validate", "--no-net", "--pedantic", path],
                 ["appstreamcli", "validate-tree", "--no-net", "--pedantic", root]):
        out = run(args)
        print("%s: status %d" % (" ".join(args[:2]), out.returncode))
        for line in (out.stdout + out.stderr).splitlines():
            print("   |", line)
        if out.returncode != 0 or validator_complaints(out.stdout + out.stderr):
            fault("%s does not pass %s" % (files[0], " ".join(args[:3])))
    comp = ET.parse(path).getroot()
    cid = comp.findtext("id")
    if files[0] != cid + ".metainfo.xml":
        fault("metainfo file %s does not carry its id %s" % (files[0], cid))
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    texts = {"summary": comp.findall("summary"), "description": list(comp.find("description"))}
    for tag, elements in texts.items():
        langs = {el.get(lang) for el in elements}
        if None not in langs or "de" not in langs:
            fault("metainfo %s: expected English and German, found %s" % (tag, langs))
    launchables = [el.text for el in comp.findall("launchable")]
    if sorted(launchables) != sorted(entries):
        fault("metainfo launchables %s are not the desktop entries %s"
              % (launchables, sorted(entries)))
    binaries = [el.text for el in comp.findall("provides/binary")]
    if sorted(binaries) != sorted(e.get("Exec") for e in entries.values()):
        fault("metainfo provides %s, the entries start %s" % (binaries, sorted(entries)))
    for b in binaries:
        if not os.path.isfile(os.path.join(usr, "bin", b)):
            fault("metainfo provides %s, which is not installed" % b)
    for icon in comp.findall("icon"):
        check_icon(usr, icon.text)
    images = comp.findall("screenshots/screenshot/image")
    if not images:
        fault("metainfo has no screenshots")
    for img in images:
        url = img.text or ""
        if not url.startswith(SCREENSHOT_BASE):
            fault("screenshot %s is not a picture of docs/" % url)
            continue
        picture = os.path.join(source, "docs", url[len(SCREENSHOT_BASE):])
        if not os.path.isfile(picture):
            fault("screenshot %s: no %s in the repository" % (url, picture))
        elif png_size(picture) != (int(img.get("width", 0)), int(img.get("height", 0))):
            fault("screenshot %s: the picture is %s, the metainfo says %sx%s"
                  % (url, png_size(picture), img.get("width"), img.get("height")))
    if comp.find("content_rating") is None or comp.find("releases/release") is None:
        fault("metainfo without content rating or release")
    elif comp.find("releases/release").get("version") != PACKAGE_VERSION[0]:
        fault("metainfo: the newest release is %r, the package's version %r"
              % (comp.find("releases/release").get("version"), PACKAGE_VERSION[0]))
    return binaries


def check_man_pages(usr, programs, versions):
    for p in programs:
        page = os.path.join(usr, "share/man/man1", p + ".1.gz")
        if not os.path.isfile(page):
            fault("no manual page %s" % page)
            continue
        out = run(["man", "--warnings", "-E", "UTF-8", "-l", page],
                  env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8", MAN_KEEP_FORMATTING=""))
        if out.returncode != 0 or out.stderr.strip():
            fault("manual page %s: status %d, %s" % (p, out.returncode, out.stderr.strip()))
        for section in ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILES", "ENVIRONMENT"):
            if "\n" + section + "\n" not in out.stdout:
                fault("manual page %s has no section %s" % (p, section))
        for word in ("--version", "--export", "QT_QPA_PLATFORM", "LC_NUMERIC", "lumiquot.pdf"):
            if word not in out.stdout:
                fault("manual page %s does not mention %s" % (p, word))
        # The footer names the program's own version, as --version prints it.
        footer = out.stdout.strip().splitlines()[-1] if out.stdout.strip() else ""
        if "%s %s" % (p, versions.get(p)) not in footer:
            fault("manual page %s: footer %r does not name version %s"
                  % (p, footer, versions.get(p)))


def check_programs(usr, programs, versions):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    for p in programs:
        out = run([os.path.join(usr, "bin", p), "--version"], cwd="/", env=env, timeout=30)
        expected = "%s %s" % (p, versions.get(p))
        if out.returncode != 0 or out.stdout.strip() != expected or out.stderr:
            fault("%s --version: status %d, %r, stderr %r (expected %r)"
                  % (p, out.returncode, out.stdout, out.stderr, expected))
        else:
            print("%s --version: %s" % (p, out.stdout.strip()))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--source", required=True)
    ap.add_argument("--root", required=True)
    ap.add_argument("--guide", required=True, choices=("0", "1"))
    ap.add_argument("--package-version", required=True)
    # Each program's version: lumiquot1=1.1,lumiquot2=1.2
    ap.add_argument("--versions", required=True)
    args = ap.parse_args()
    PACKAGE_VERSION[0] = args.package_version
    versions = dict(v.split("=", 1) for v in args.versions.split(","))
    missing = [t for t in ("desktop-file-validate", "appstreamcli", "man")
               if shutil.which(t) is None]
    if missing:
        print("FAULT: missing tools (scripts/install-deps brings them):", " ".join(missing))
        return 1

    install(args.build, args.root)
    usr = os.path.join(args.root, PREFIX.lstrip("/"))
    entries = check_desktop_entries(usr)
    programs = check_metainfo(usr, args.root, args.source, entries) or []
    check_man_pages(usr, programs, versions)
    check_programs(usr, programs, versions)
    for doc in ("copyright", "changelog.gz"):
        if not os.path.isfile(os.path.join(usr, "share/doc/lumiquot", doc)):
            fault("no %s in share/doc/lumiquot" % doc)
    check_icon_is_the_picture(
        os.path.join(usr, "share/icons/hicolor/32x32/apps/io.github.lumiquot.lumiquot.png"),
        os.path.join(args.source, "app/resources/lumiquot.xpm"))
    guide = os.path.join(usr, "share/doc/lumiquot/lumiquot.pdf")
    if args.guide == "1":
        if not os.path.isfile(guide):
            fault("the help document is not installed at %s" % guide)
    else:
        print("NOTE: the build makes no help document (no target lumiquot_guide): "
              "its install is not checked")
    print("install tree %s: %d faults" % (args.root, len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
