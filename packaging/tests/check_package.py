#!/usr/bin/python3
"""Builds the Debian package with CPack into a temporary folder and checks it
with dpkg-deb and lintian: its name, its control fields (dependencies computed
from the shared libraries, section, priority), its file list against the
DESTDIR install of the same build, owners and modes, stripped programs, and a
lintian run without errors or warnings. The package is never installed.

Usage: check_package.py --build DIR --root DIR --version V
Standard library only; exit status 0 on success, 1 on a fault.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

faults = []


def expect(ok, what):
    print(("ok    " if ok else "FAULT ") + what)
    if not ok:
        faults.append(what)


def run(args, **kw):
    return subprocess.run(args, capture_output=True, text=True, **kw)


def tree_files(root):
    """Every file and folder below root, as dpkg-deb -c names them."""
    found = set()
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel != ".":
            found.add("./" + rel + "/")
        for f in files:
            found.add("./" + os.path.normpath(os.path.join(rel, f)))
    return found


def check_contents(deb, root):
    listing = run(["dpkg-deb", "-c", deb]).stdout
    print("dpkg-deb -c:\n" + listing)
    entries = {}
    for line in listing.splitlines():
        parts = line.split(None, 5)
        if len(parts) == 6:
            entries[parts[5].split(" -> ")[0]] = (parts[0], parts[1])
    wanted = tree_files(root)
    expect(set(entries) == wanted,
           "the package holds exactly the installed tree (missing %s, extra %s)"
           % (sorted(wanted - set(entries)), sorted(set(entries) - wanted)))
    for name, (mode, owner) in sorted(entries.items()):
        if owner != "root/root":
            expect(False, "%s is owned by %s" % (name, owner))
        if name.endswith("/") or name.startswith("./usr/bin/"):
            good = mode in ("drwxr-xr-x", "-rwxr-xr-x")
        else:
            good = mode == "-rw-r--r--"
        if not good:
            expect(False, "%s has mode %s" % (name, mode))
    return entries


def check_fields(deb, version, arch):
    fields = {}
    out = run(["dpkg-deb", "-f", deb]).stdout
    print("dpkg-deb -f:\n" + out)
    key = None
    for line in out.splitlines():
        if line[:1].isspace() and key:
            fields[key] += "\n" + line
        else:
            key, _, value = line.partition(":")
            fields[key] = value.strip()
    for k, v in (("Package", "lumiquot"), ("Version", version), ("Architecture", arch),
                 ("Section", "science"), ("Priority", "optional")):
        expect(fields.get(k) == v, "control field %s: %r (expected %r)" % (k, fields.get(k), v))
    depends = fields.get("Depends", "")
    for lib in ("libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libstdc++6"):
        expect(re.search(r"(^|, )%s \(>= [^)]+\)" % re.escape(lib), depends) is not None,
               "Depends names %s with a version, from the shared libraries" % lib)
    for k in ("Maintainer", "Description", "Homepage", "Installed-Size"):
        expect(bool(fields.get(k)), "control field %s is there" % k)
    expect("\n" in fields.get("Description", ""), "the description has a long part")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--root", required=True)
    ap.add_argument("--version", required=True)
    args = ap.parse_args()
    missing = [t for t in ("cpack", "dpkg-deb", "dpkg-shlibdeps", "lintian", "file")
               if shutil.which(t) is None]
    if missing:
        print("FAULT: missing tools (scripts/install-deps brings them):", " ".join(missing))
        return 1
    arch = run(["dpkg", "--print-architecture"]).stdout.strip()
    with tempfile.TemporaryDirectory(prefix="lumiquot-deb-") as out_dir:
        made = run(["cpack", "--config", os.path.join(args.build, "CPackConfig.cmake"),
                    "-G", "DEB", "-B", out_dir])
        print(made.stdout + made.stderr)
        expect(made.returncode == 0, "cpack made the package")
        name = "lumiquot_%s_%s.deb" % (args.version, arch)
        debs = sorted(f for f in os.listdir(out_dir) if f.endswith(".deb"))
        expect(debs == [name], "cpack made %s (found %s)" % (name, debs))
        if debs != [name]:
            return 1
        deb = os.path.join(out_dir, name)
        check_fields(deb, args.version, arch)
        check_contents(deb, os.path.join(args.root))
        unpacked = os.path.join(out_dir, "unpacked")
        run(["dpkg-deb", "-x", deb, unpacked])
        for program in ("lumiquot1", "lumiquot2"):
            desc = run(["file", "-b", os.path.join(unpacked, "usr/bin", program)]).stdout
            expect(", stripped" in desc, "%s is stripped: %s" % (program, desc.strip()))
        lint = run(["lintian", "--display-info", "--pedantic", deb])
        report = [line for line in (lint.stdout + lint.stderr).splitlines()
                  if not line.startswith("N:") and "root privileges" not in line]
        print("lintian (status %d):\n%s" % (lint.returncode, "\n".join(report)))
        bad = [line for line in report if line.startswith(("E:", "W:"))]
        expect(lint.returncode == 0 and not bad, "lintian reports no errors or warnings")
    print("package: %d faults" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
