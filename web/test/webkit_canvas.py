#!/usr/bin/python3
"""Opens the page in a WebKitGTK web view (run under Xvfb) and writes what its
diagram shows as JSON: the canvas as a PNG data URL, its label cells, its
device pixel ratio, the engine's user agent and the text fields' texts. Waits
for the page's own "ready" state, never for a delay; gives up after a minute.
With SCRIPT, runs it once the page is ready (a menu command, a button) and
reads the diagram once it has drawn once more.
    webkit_canvas.py URL OUT.json [SCRIPT]"""
import sys

from webkit_page import WAIT, done, drive, run

READ = """JSON.stringify(document.body.dataset.ready === "true" ? {
  url: document.getElementById("MinKS").toDataURL("image/png"),
  cells: window.lumiquot.textCells(), ratio: window.lumiquot.ratio(),
  ua: navigator.userAgent, errors: window.lumiquot.errors,
  drawings: Number(document.body.dataset.drawings || 0),
  fields: Object.fromEntries([...document.querySelectorAll("input[type=text]")].map((e) => [e.id, e.value])) } : null)"""


def main():
    url, out = sys.argv[1], sys.argv[2]
    script = sys.argv[3] if len(sys.argv) > 3 else None
    before = []

    def step(state):
        if state is None or (before and state["drawings"] <= before[0]):
            return WAIT
        if script and not before:
            # Ready: the script now, then the diagram once it has drawn.
            before.append(state["drawings"])
            return run(script, READ)
        return done(state)

    return drive(url, out, READ, step, "the page did not get ready within a minute")


if __name__ == "__main__":
    sys.exit(main())
