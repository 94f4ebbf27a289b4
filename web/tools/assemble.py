#!/usr/bin/env python3
"""Puts the page together: the folder lumiquot-web/ (index.html beside its
style, scripts and the guide) and the single file lumiquot.html, in which the
style, the layouts, the core and the script are inlined. Both hold the core's
wasm as base64 in a data block, which the HTML parser passes over without the
JavaScript parser, and start compiling it before anything else of the page
(file:// allows no request for a .wasm file). Both load nothing from the
network."""
import argparse
import base64
import html
import json
import os
import shutil
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def inline_script(code):
    # A script's text ends at the first "</script"; none may stand inside.
    return "<script>\n" + code.replace("</script", "<\\/script") + "\n</script>"


# Decodes the data block and compiles the core off the main thread; the core's
# script instantiates the module once the page's script asks for it (web/src/Core.ts).
COMPILE_CORE = """(function () {
  var block = document.getElementById("lumiquot-core-wasm"), text = block.textContent, bytes;
  block.remove();
  if (Uint8Array.fromBase64) bytes = Uint8Array.fromBase64(text);
  else {
    var s = atob(text);
    bytes = new Uint8Array(s.length);
    for (var i = 0; i < s.length; ++i) bytes[i] = s.charCodeAt(i);
  }
  window.LUMIQUOT_CORE = WebAssembly.compile(bytes);
})();"""


def page(layouts, style, scripts, title, wasm):
    data = "window.LUMIQUOT_LAYOUTS = " + json.dumps(layouts, ensure_ascii=False, sort_keys=True) + ";"
    # Base64 holds no "<", so the block cannot end early.
    core = '<script type="application/octet-stream" id="lumiquot-core-wasm">' + \
        base64.b64encode(wasm).decode("ascii") + "</script>"
    return "\n".join([
        "<!DOCTYPE html>",
        '<html lang="de">',
        "<head>",
        '<meta charset="utf-8">',
        '<meta name="viewport" content="width=device-width, initial-scale=1">',
        # Nothing from outside the page's folder: a school network may be closed.
        '<meta http-equiv="Content-Security-Policy" content="default-src \'self\' \'unsafe-inline\' data: blob:; '
        "script-src 'self' 'unsafe-inline' 'unsafe-eval' data: blob:; connect-src 'self' data: blob:\">",
        "<title>" + html.escape(title) + "</title>",
        # Before the style: a script after a style sheet waits for it.
        core,
        inline_script(COMPILE_CORE),
        style,
        "</head>",
        "<body>",
        '<div id="Seite" role="main"></div>',
        inline_script(data),
        *scripts,
        "</body>",
        "</html>",
        "",
    ])


def write(path, text):
    # Atomically: a half-written page is never left behind.
    folder = os.path.dirname(path) or "."
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".assemble-")
    with os.fdopen(fd, "w", encoding="utf-8") as f:
        f.write(text)
    os.chmod(tmp, 0o644)
    os.replace(tmp, path)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--gen", required=True)
    p.add_argument("--core", required=True)
    p.add_argument("--wasm", required=True)
    p.add_argument("--guide", required=True)
    p.add_argument("--folder", required=True)
    p.add_argument("--single", required=True)
    a = p.parse_args()

    layouts = {}
    for program in ("1", "2"):
        with open(os.path.join(a.gen, "layout%s.json" % program), encoding="utf-8") as f:
            layouts[program] = json.load(f)
    with open(os.path.join(HERE, "..", "src", "lumiquot.css"), encoding="utf-8") as f:
        css = f.read()
    with open(a.core, encoding="utf-8") as f:
        core = f.read()
    with open(a.wasm, "rb") as f:
        wasm = f.read()
    with open(os.path.join(a.gen, "lumiquot.js"), encoding="utf-8") as f:
        app = f.read()
    title = layouts["1"]["title"]

    os.makedirs(a.folder, exist_ok=True)
    write(os.path.join(a.folder, "lumiquot.css"), css)
    # The core's script and the page's in one file: one request fewer.
    write(os.path.join(a.folder, "lumiquot.js"), core + "\n" + app)
    stale = os.path.join(a.folder, "lumiquot-core.js")
    if os.path.exists(stale):
        os.remove(stale)
    shutil.copyfile(a.guide, os.path.join(a.folder, "lumiquot.pdf"))
    write(os.path.join(a.folder, "index.html"),
          page(layouts, '<link rel="stylesheet" href="lumiquot.css">', ['<script src="lumiquot.js"></script>'],
               title, wasm))
    write(a.single, page(layouts, "<style>\n" + css + "\n</style>", [inline_script(core), inline_script(app)],
                         title, wasm))


if __name__ == "__main__":
    main()
