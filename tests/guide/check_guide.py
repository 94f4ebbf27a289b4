#!/usr/bin/python3
"""Checks the built guide lumiquot.pdf from outside, with Poppler's tools.

- pdfinfo: a valid PDF, A4, 12 to 24 pages, its title;
- pdffonts: every font embedded, with a Unicode map (so its text can be searched);
- pdftotext: every heading of the Markdown source, numbered as the source's
  order gives it, on the page that the table of contents names; every non-ASCII
  character of the source's prose (umlauts, ß, k², ´, t₁, −, √ ...) correctly
  encoded; the program's own texts quoted in the guide; the formulas' parts;
- pdftotext -bbox: no word reaches into the side margins (no overfull line);
- the figures: images only for the PNG figures, at 300 ppi or more (pdfimages),
  and on each page with a figure caption the colours the program draws with
  (rendered by pdftoppm).

Usage: check_guide.py GUIDE.pdf SOURCE.md
Standard library only. Exit status 0 on success, 1 on failure, 77 when
poppler-utils is missing (skipped).
"""

import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
A4 = (595, 842)
MARGIN_PT = 24 / 25.4 * 72  # the builder's left and right margins


def run(*args):
    out = subprocess.run(args, capture_output=True, check=False)
    if out.returncode != 0:
        raise RuntimeError("%s: %s" % (" ".join(args), out.stderr.decode(errors="replace")))
    return out.stdout


def text_of(pdf, first=None, last=None, layout=False):
    args = ["pdftotext", "-enc", "UTF-8"] + (["-layout"] if layout else [])
    if first:
        args += ["-f", str(first), "-l", str(last or first)]
    return run(*args, pdf, "-").decode("utf-8")


def squeeze(s):
    return re.sub(r"\s+", " ", s)


class Checker:
    def __init__(self):
        self.faults = 0

    def expect(self, ok, what):
        print(("ok    " if ok else "FAULT ") + what, flush=True)
        if not ok:
            self.faults += 1
        return ok


def source_headings(md):
    """(number, title) of every '##'/'###' heading, numbered in order."""
    out, section, sub = [], 0, 0
    in_code = False
    for line in md.splitlines():
        if line.startswith("```"):
            in_code = not in_code
            continue
        if in_code:
            continue
        m = re.match(r"^(#{2,3}) (.+)$", line)
        if not m:
            continue
        if len(m.group(1)) == 2:
            section, sub = section + 1, 0
            number = str(section)
        else:
            sub += 1
            number = "%d.%d" % (section, sub)
        title = re.sub(r"[*`]", "", m.group(2)).strip()
        out.append((number, title))
    return out


def prose_characters(md):
    """Non-ASCII characters of the source outside code blocks and figure names."""
    chars, in_code = set(), False
    for line in md.splitlines():
        if line.startswith("```"):
            in_code = not in_code
            continue
        if in_code:
            continue
        line = re.sub(r"\]\([^)]*\)", "]", line)
        # Non-breaking spaces come out of the PDF as spaces; their effect is
        # checked below (no line ends or begins at "=").
        chars.update(c for c in line if ord(c) > 127 and not c.isspace())
    return chars


def main():
    pdf, source = sys.argv[1], sys.argv[2]
    for tool in ("pdfinfo", "pdffonts", "pdftotext", "pdfimages", "pdftoppm"):
        if not shutil.which(tool):
            print("skipped: %s is not installed (scripts/install-deps installs poppler-utils)"
                  % tool)
            return SKIP
    with open(source, encoding="utf-8") as f:
        md = f.read()
    chk = Checker()

    info = run("pdfinfo", pdf).decode("utf-8")
    fields = dict(l.split(":", 1) for l in info.splitlines() if ":" in l)
    pages = int(fields["Pages"].strip())
    chk.expect(12 <= pages <= 24, "%d pages (12 to 24 A4 pages)" % pages)
    size = re.findall(r"[\d.]+", fields["Page size"])
    chk.expect((round(float(size[0])), round(float(size[1]))) == A4,
               "page size %s is A4" % fields["Page size"].strip())
    chk.expect(fields.get("Title", "").strip() == "Lumiquot – Erläuterung",
               "title %r" % fields.get("Title", "").strip())

    fonts = run("pdffonts", pdf).decode("utf-8").splitlines()[2:]
    chk.expect(len(fonts) >= 3, "%d fonts" % len(fonts))
    for line in fonts:
        cols = line.split()
        # name type... encoding emb sub uni object ID: emb and uni count from the end
        emb, uni = cols[-5], cols[-3]
        chk.expect(emb == "yes" and uni == "yes", "font %s embedded (%s) with Unicode map (%s)"
                   % (cols[0], emb, uni))

    full = text_of(pdf)
    flat = squeeze(full)
    contents = [squeeze(l).strip() for l in text_of(pdf, 2, layout=True).splitlines()]
    chk.expect(contents[0] == "Inhalt", "page 2 holds the contents")
    for number, title in source_headings(md):
        line = re.compile(re.escape(number + " " + title) + r" (\d+)$")
        m = next((line.match(l) for l in contents if line.match(l)), None)
        if not chk.expect(m is not None, "contents list %s %s with a page" % (number, title)):
            continue
        page = int(m.group(1))
        on_page = [squeeze(l) for l in text_of(pdf, page).splitlines()]
        chk.expect((number + " " + title) in on_page,
                   "heading %s %s stands on page %d" % (number, title, page))

    missing = sorted(c for c in prose_characters(md) if c not in full)
    chk.expect(not missing, "every special character of the source is in the text%s"
               % (": missing " + " ".join("U+%04X" % ord(c) for c in missing) if missing else
                  " (%s)" % "".join(sorted(prose_characters(md)))))
    for phrase in ("Lichtblitz wird von Zweistein nicht innerhalb des Diagramms empfangen!",
                   "Reflektierter Lichtblitz wird von Einstein nicht innerhalb des Diagramms "
                   "empfangen!",
                   "Beachten Sie: Im Bondischen Lumiquot-Kalkül werden die Strecken in "
                   "Lichtsekunden angegeben; die Geschwindigkeit ist dann einheitenlos.",
                   "(t=10,00; x=5,00)", "(t´=8,66; x´=0,00)", "t = Hoch-Achse; x = Rechts-Achse",
                   "Linien gleicher Zeit (S' )", "S'-Koordinatensystem", "Strg+R", "Strg+B",
                   "F11", "--export"):
        chk.expect(phrase in flat, "text holds %r" % phrase)
    # The spaces around "=" in the text do not break: no line of prose ends or
    # begins at it (a displayed formula's pieces come out as short lines).
    broken = [l.strip() for l in full.splitlines() if len(l.split()) >= 4 and
              (l.rstrip().endswith(" =") or l.lstrip().startswith("= "))]
    chk.expect(not broken, "no line broken at \"=\"%s" % (": " + " | ".join(broken[:4])
                                                          if broken else ""))
    # A formula's pieces are set one by one: compare without blanks.
    bare = re.sub(r"\s", "", full)
    for formula in ("k²−1", "k²+1", "1+v", "1−v", "t´=", "x´=", "t1+t2", "t2−t1", "x−v·t",
                    "√"):
        chk.expect(formula in bare, "formulas hold %r" % formula)

    # No word outside the text area.
    bbox = run("pdftotext", "-bbox", pdf, "-").decode("utf-8")
    outside = []
    for m in re.finditer(r'<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)"[^>]*>([^<]*)<', bbox):
        x0, x1 = float(m.group(1)), float(m.group(2))
        if x0 < MARGIN_PT - 1 or x1 > A4[0] - MARGIN_PT + 1:
            outside.append(m.group(3))
    chk.expect(not outside, "no word in the side margins%s" % (": " + " ".join(outside[:8])
                                                              if outside else ""))

    # The contents' page numbers stand in one column, right-aligned.
    contents_bbox = run("pdftotext", "-bbox", "-f", "2", "-l", "2", pdf, "-").decode("utf-8")
    number_ends = [float(m.group(2)) for m in re.finditer(
        r'<word xMin="[\d.]+" yMin="([\d.]+)" xMax="([\d.]+)"[^>]*>(\d+)<', contents_bbox)
        if float(m.group(2)) > A4[0] / 2 and float(m.group(1)) < A4[1] * 0.9]  # not the footer
    chk.expect(len(number_ends) >= len(source_headings(md)) and
               max(number_ends) - min(number_ends) < 1.0,
               "the contents' %d page numbers end at one edge (%.1f to %.1f pt)"
               % (len(number_ends), min(number_ends or [0]), max(number_ends or [0])))

    # SVG figures become vectors; only the PNG figures may be images, at 300 dpi or more.
    images = run("pdfimages", "-list", pdf).decode("utf-8").splitlines()[2:]
    rasters = len(re.findall(r"\]\([^)]*\.png\)", md))
    chk.expect(len(images) == rasters, "%d raster images for %d PNG figures: the SVG figures "
               "are vectors" % (len(images), rasters))
    for line in images:
        cols = line.split()
        ppi = min(int(cols[12]), int(cols[13]))
        chk.expect(ppi >= 300, "image on page %s at %d ppi" % (cols[0], ppi))
    figure_pages = [p for p in range(1, pages + 1) if "Abbildung " in text_of(pdf, p)]
    chk.expect(len(figure_pages) >= 2, "figure captions on pages %s" % figure_pages)
    with tempfile.TemporaryDirectory() as tmp:
        for p in figure_pages:
            ppm = run("pdftoppm", "-r", "150", "-f", str(p), "-l", str(p), pdf)
            colours = colours_in(ppm)
            for name, test in (("blue world line", lambda c: c[2] > 200 and c[0] < 80 and c[1] < 80),
                               ("red light path or lime line",
                                lambda c: (c[0] > 200 and c[1] < 80 and c[2] < 80)
                                or (c[1] > 200 and c[0] < 80 and c[2] < 80))):
                chk.expect(any(test(c) for c in colours), "page %d: the figure's %s" % (p, name))
    print("%d faults" % chk.faults)
    return 1 if chk.faults else 0


def colours_in(ppm):
    """The set of colours of a binary PPM (P6)."""
    parts, pos = [], 0
    while len(parts) < 4:
        while ppm[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not ppm[end:end + 1].isspace():
            end += 1
        parts.append(ppm[pos:end])
        pos = end
    data = ppm[pos + 1:]
    return {tuple(data[i:i + 3]) for i in range(0, len(data) - 2, 3)}


if __name__ == "__main__":
    sys.exit(main())
