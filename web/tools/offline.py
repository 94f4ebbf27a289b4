#!/usr/bin/env python3
"""Makes the page's folder installable and usable offline: the web app
manifest, the icons drawn from the program's SVG icon, the service worker
with the list of the folder's files and a cache named after the release, and
the links to them in index.html. The single file gets none of them: it works
from disk, where no service worker runs."""
import argparse
import hashlib
import json
import os
import subprocess
import tempfile

MANIFEST = "lumiquot.webmanifest"
LINKS = (
    '<link rel="manifest" href="%s">\n'
    '<link rel="icon" href="lumiquot.svg" type="image/svg+xml">\n'
    '<link rel="apple-touch-icon" href="lumiquot-180.png">\n'
    '<meta name="theme-color" content="#ffffff">\n' % MANIFEST
)


def write(path, data):
    # Atomically, as the page's other files.
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(path), prefix=".offline-")
    with os.fdopen(fd, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("utf-8"))
    os.chmod(tmp, 0o644)
    os.replace(tmp, path)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--folder", required=True)
    p.add_argument("--icon", required=True, help="the program's SVG icon")
    p.add_argument("--worker", required=True, help="the bundled service worker")
    p.add_argument("--release", required=True)
    a = p.parse_args()
    folder = a.folder

    with open(a.icon, "rb") as f:
        write(os.path.join(folder, "lumiquot.svg"), f.read())
    for size in (180, 192, 512):
        png = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), a.icon],
                             check=True, capture_output=True).stdout
        write(os.path.join(folder, "lumiquot-%d.png" % size), png)

    manifest = {
        "name": "Lumiquot – Raum-Zeit-Diagramme",
        "short_name": "Lumiquot",
        "description": "Raum-Zeit-Diagramme zu Bondis k-Kalkül für den Unterricht",
        "lang": "de",
        "dir": "ltr",
        "start_url": "index.html",
        "scope": "./",
        "display": "standalone",
        "background_color": "#ffffff",
        "theme_color": "#ffffff",
        "icons": [
            {"src": "lumiquot.svg", "sizes": "any", "type": "image/svg+xml"},
            {"src": "lumiquot-192.png", "sizes": "192x192", "type": "image/png"},
            {"src": "lumiquot-512.png", "sizes": "512x512", "type": "image/png"},
        ],
    }
    write(os.path.join(folder, MANIFEST), json.dumps(manifest, ensure_ascii=False, indent=2) + "\n")

    index = os.path.join(folder, "index.html")
    with open(index, encoding="utf-8") as f:
        page = f.read()
    if MANIFEST not in page:
        page = page.replace("</head>", LINKS + "</head>", 1)
        write(index, page)

    # Every file of the folder but the worker itself; the cache's name changes
    # with any of them, so that a new release brings a new cache.
    files = sorted(n for n in os.listdir(folder)
                   if os.path.isfile(os.path.join(folder, n)) and not n.startswith(".") and n != "sw.js")
    digest = hashlib.sha256()
    for n in files:
        digest.update(n.encode("utf-8") + b"\0")
        with open(os.path.join(folder, n), "rb") as f:
            digest.update(f.read())
    cache = "lumiquot-%s-%s" % (a.release, digest.hexdigest()[:12])
    with open(a.worker, encoding="utf-8") as f:
        worker = f.read()
    head = "const LUMIQUOT_CACHE = %s;\nconst LUMIQUOT_FILES = %s;\n" % (
        json.dumps(cache), json.dumps(files))
    write(os.path.join(folder, "sw.js"), head + worker)


if __name__ == "__main__":
    main()
