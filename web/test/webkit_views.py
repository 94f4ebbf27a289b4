#!/usr/bin/python3
"""Opens the page in a WebKitGTK web view (run under Xvfb), runs ACT once the
page is ready and writes as JSON what READ gives once it gives more than null
(READ is a JavaScript expression whose value is a JSON text or null), with the
engine's name. Waits for the page's own states, never for a delay; gives up
after a minute.
    webkit_views.py URL OUT.json ACT READ"""
import sys

from webkit_page import WAIT, done, drive, run

READY = 'document.body.dataset.ready === "true" ? "true" : "null"'


def main():
    url, out, act, read = sys.argv[1:5]
    acted = []

    def step(state):
        if state is None:
            return WAIT
        if not acted:
            acted.append(True)
            return run(act + "; 0", read)
        return done(state)

    return drive(url, out, READY, step, "the page did not get to the state asked for within a minute")


if __name__ == "__main__":
    sys.exit(main())
